"""Sea animals other than sharks and bony fish, each centred and about 200 across."""

from drawing import (FOAM, NAVY, WHITE, curve, darker, dots, flat, glow, inked, lighter, line,
                     mirrored, oval, place, taper, tube, vertical)
from faces import cheek, eye, smile


def _front_face(y, apart, size):
    """Two eyes and a smile, looking at the reader."""
    return [mirrored([eye(apart, y, size, (-0.1, 0.05)),
                      cheek(apart + size * 0.7, y + size * 1.5, 6)]),
            smile(0, y + size * 1.3, 18)]


def common_stingray():
    disc = ("M0 -86C20 -64 66 -52 88 -18C94 -4 60 30 24 42Q0 50 -24 42C-60 30 -94 -4 -88 -18"
            "C-66 -52 -20 -64 0 -86Z")
    tail = taper([(0, 30), (0, 62), (14, 88), (42, 96), (66, 82), (74, 62)], 8, 1)
    return [mirrored(inked(oval(16, 44, 12, 14), "#8C8468")),
            inked("M2 66L-10 100L10 78Z", FOAM, 2), inked(tail, "#7E7860"),
            inked(disc, vertical(-86, 50, "#B3A981", "#857F66")),
            flat(oval(0, -10, 30, 48), WHITE, 0.16),
            mirrored(line("M46 -36Q68 -26 76 -14M44 -14Q54 -8 58 2", "#DAD2AE", 2.5, 0.7)),
            dots([(0, y, 2.2) for y in (6, 16, 26, 36)], "#5D5846"), _front_face(-38, 16, 11)]


def angular_crab():
    shell = "#F29A4A"
    legs = [tube(f"M36 {y}l{reach} {lift}l14 {30 - index * 3}", "#F7B870", 6)
            for index, (y, reach, lift) in enumerate([(18, 44, -2), (26, 34, 8), (34, 22, 16),
                                                      (38, 6, 22)])]
    claw = [inked("M-9 4C-18 -20 -14 -44 -2 -62Q2 -48 0 -36Q8 -42 14 -56C20 -34 18 -14 9 4Z",
                  "#FFC98A"),
            flat("M-9 -48L-2 -61L0 -44ZM8 -44L14 -55L15 -40Z", "#6B3A2E")]
    return [mirrored([legs, tube("M40 6L86 -14L76 -34", shell, 10), place(claw, 77, -28, 1, -18),
                      tube("M12 -8L24 -40", "#F7B870", 5), eye(25, -46, 12, (-0.1, 0.1))]),
            inked("M-56 -16Q0 -24 56 -16L49 -5L53 0L38 42Q0 52 -38 42L-53 0L-49 -5Z",
                  vertical(-20, 48, "#E8693A", "#FFC57E")),
            line("M-34 -10Q0 -15 34 -10", WHITE, 3, 0.4), mirrored(cheek(27, 16, 8)),
            smile(0, 12, 28)]


def shrimp():
    paint = vertical(-22, 24, "#FF7F66", "#FFD0B8")
    plate = [inked("M14 -22Q-4 -27 -16 -19Q-22 0 -14 19Q0 25 14 19Z", paint),
             line("M-9 -15H8", WHITE, 3, 0.45)]
    fan = [place(inked(oval(22, 0, 22, 8), "#FF8F72"), -36, 66, 1, turn) for turn in (-24, 36, 6)]
    plates = [(-44, 60, 0.58, -140), (-59, 43, 0.7, -112), (-62, 20, 0.82, -82),
              (-52, -2, 0.94, -54),
              (-32, -18, 1.04, -28), (-8, -24, 1.1, -8)]
    return [tube("M72 -26C110 -60 60 -92 -30 -80", "#FF8F72", 1.5),
            tube("M74 -18C116 -10 104 44 62 66", "#FF8F72", 1.5),
            [tube(f"M{x} -4l9 24l-7 18", "#FFB49A", 2.5) for x in (4, 18, 32, 46)],
            tube("M-18 0l2 16M-32 6l8 14M-44 18l14 8", "#FFB49A", 2.5), fan,
            [place(plate, *where) for where in plates],
            place(inked("M-22 -26Q10 -34 34 -24l6 -7l3 6l7 -7l2 6L74 -32L54 -12Q54 18 20 24H-18"
                        "Q-28 0 -22 -26Z", paint), 24, -24),
            eye(54, -30, 12), cheek(44, -11, 7), line("M72 -18Q66 -8 57 -11", NAVY, 2.2)]


def common_squid():
    skin = "#F5A3B4"
    arms = [inked(taper([(x, 34), (x * 1.3, 54), (x * 1.9 + 3, 70), (x * 2.2, 86 - x / 2)], 6, 1.5),
                  skin, 2)
            for x in (19, 14, 9, 3)]
    tentacle = [tube("M14 38C44 44 58 62 56 88", skin, 3.5), inked(oval(55, 96, 7, 14), skin, 2),
                dots([(55, y, 2) for y in (89, 96, 103)], WHITE)]
    return [inked("M0 -116Q20 -92 50 -64Q34 -36 0 -14Q-34 -36 -50 -64Q-20 -92 0 -116Z", "#FBC9D2"),
            mirrored([tentacle, arms]), inked(oval(0, 22, 27, 24), skin),
            inked("M0 -114C18 -84 28 -40 26 4Q0 -4 -26 4C-28 -40 -18 -84 0 -114Z",
                  vertical(-114, 4, "#E56C8C", "#F9B8C4")),
            dots([(4, -78, 2.5), (-7, -62, 3), (10, -50, 3.5), (-12, -36, 2.5), (2, -30, 3),
                  (15, -18, 2.5), (-8, -15, 3)], "#B23A62", 0.6),
            mirrored(eye(15, 17, 11, (-0.1, 0))), smile(0, 32, 13)]


def common_octopus():
    skin = "#E0764F"
    spines = [[(24, 4), (54, 6), (78, -10), (82, -38), (94, -48), (102, -38)],
              [(22, 14), (50, 32), (78, 32), (96, 42), (94, 58), (82, 58)],
              [(16, 18), (34, 48), (44, 72), (62, 84), (74, 76)],
              [(8, 18), (12, 50), (12, 76), (22, 94), (36, 94)]]
    arms = [[inked(taper(spine, 14, 2.5), darker(skin, 0.12 - index * 0.04)),
             dots([(x, y + 1, 4.2 - step * 0.8) for step, (x, y) in enumerate(spine[1:-1])],
                  "#FFE0C4")]
            for index, spine in enumerate(spines)]
    head = "M-36 18C-38 0 -56 -20 -54 -50C-50 -106 50 -106 54 -50C56 -20 38 0 36 18"
    return [mirrored(arms),
            flat(head + "Q0 44 -36 18Z", vertical(-92, 20, lighter(skin, 0.25), skin)),
            line(head, darker(skin, 0.68)),
            dots([(18, -72, 6), (33, -58, 4), (2, -62, 3.5), (20, -52, 3)], "#A8452F", 0.45),
            line("M-42 -54Q-38 -76 -18 -82", WHITE, 5, 0.45), _front_face(-20, 19, 14)]


def turtle():
    skin = "#8FD178"
    flipper = inked("M10 -8C18 24 -10 62 -52 68C-42 44 -32 14 -14 -8Z", skin)
    return [place(flipper, 56, 14, 0.8, -55), place(flipper, -62, 14, 0.55, 35),
            inked("M44 -8C60 -14 62 -48 94 -48C128 -48 138 -6 108 4C90 10 76 14 52 22Z", skin),
            inked("M-78 12Q-10 56 60 14Z", "#FFEBB0"),
            inked("M-82 10C-70 -74 50 -78 64 8Q-10 28 -82 10Z",
                  vertical(-54, 20, "#C98A3E", "#8A5A2B")),
            line("M-30 -32H8L22 -10L6 14M-30 -32L-44 -10L-28 14M-30 -32L-36 -44M8 -32L16 -46"
                 "M22 -10L54 -14M-44 -10L-70 -12", "#F3CE82", 3),
            tube("M-82 10Q-10 28 64 8", "#E8B765", 7), place(flipper, 30, 32),
            dots([(20, 48, 4), (6, 64, 3.5), (24, 34, 2.5), (76, -24, 3), (68, -8, 2.5)],
                 "#4E9A55"),
            eye(100, -27, 11), cheek(90, -9, 7), line("M122 -12Q113 -2 102 -7", NAVY)]


def orca():
    black = "#23344F"
    body = ("M116 8C114 -34 60 -54 10 -50C-46 -46 -84 -14 -112 22L-102 32C-70 22 -40 42 14 46"
            "C70 50 118 38 116 8Z")
    return [inked("M22 -46Q6 -88 -26 -104Q-18 -70 -30 -40Z", black),
            inked("M-102 18Q-128 4 -154 22Q-136 34 -120 36Q-122 54 -108 70Q-94 50 -98 26Z", black),
            flat(body, vertical(-50, 40, lighter(black, 0.2), black)),
            flat("M116 12C90 20 60 12 36 26C10 36 -14 8 -48 10C-44 22 -30 26 -36 37Q-10 45 14 46"
                 "C70 50 114 38 116 12Z", FOAM),
            flat("M-22 -44Q-20 -26 -40 -24Q-54 -22 -58 -26Q-42 -40 -22 -44Z", "#9FB0C4"),
            place(flat(oval(0, 0, 19, 9), FOAM), 48, -20, 1, 12), line(body, NAVY),
            inked("M40 26C44 54 22 76 2 74C-2 56 8 36 18 26Z", black),
            eye(82, -6, 10), cheek(70, 24, 8), line("M112 20Q96 34 82 24", NAVY)]


def jellyfish(colour):
    threads = "".join(curve([(x, 0), (x + 5, 22), (x - 4, 46), (x + 4, 76 - abs(x))])
                      for x in (-22, -11, 0, 11, 22))
    return [glow(0, 0, 90, colour, 0.5), line(threads, lighter(colour, 0.4), 3, 0.8),
            flat("M-36 4C-40 -52 40 -52 36 4q-9 10 -18 2q-9 9 -18 0q-9 9 -18 0q-9 8 -18 -2Z",
                 vertical(-38, 10, lighter(colour, 0.7), colour)),
            dots([(-12, -12, 3.5), (12, -12, 3.5)], NAVY), smile(0, -7, 10)]


def minnow(colour):
    """A far-off fish, about 30 long."""
    return flat("M16 0Q4 -11 -9 -1L-17 -7V7L-9 1Q4 11 16 0Z", colour)

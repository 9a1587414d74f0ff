"""Things that people make: boats, nets, litter and keepsakes. Each is centred on its origin."""

from drawing import (CORAL, FOAM, NAVY, SUN, TURQUOISE, WHITE, Shape, box, curve, dots, flat, inked,
                     line, oval, place, polar, polygon, tube, vertical)
from faces import eye, smile

STEEL, ROPE = "#C9D6E2", "#FF7A45"


def hull():
    """A boat from below; the surface is at y = 0."""
    return [inked("M-100 -4H104Q88 40 40 42H-84Z", vertical(0, 42, "#D9503F", "#8F2F35")),
            line("M-94 12H94", FOAM, 5), inked("M-90 28h-14v22h20Z", "#8F2F35"),
            line("M-130 8q12 -8 24 0M104 10q14 -10 30 0", WHITE, 4, 0.8)]


def net():
    """A trawl that billows out to the left."""
    def knot(u, v):
        return (-70 + 150 * u - 46 * (1 - (2 * v - 1) ** 2) * (1 - u * 0.6),
                (v * 2 - 1) * (62 + 30 * u))
    steps = [index / 7 for index in range(8)]
    across = [[knot(u, v) for u in steps] for v in steps]
    rim = across[0] + [row[-1] for row in across] + across[-1][::-1] + [row[0]
                                                                        for row in across[::-1]]
    mesh = "".join(curve(list(row)) for row in across + list(zip(*across)))
    return [flat(polygon(rim), CORAL, 0.2), line(mesh, "#B83A2E", 3.6), line(mesh, "#FFB48A", 1.4),
            tube(polygon(rim), ROPE, 4), [inked(oval(x, y, 9, 7), SUN) for x, y in across[0][::2]],
            [inked(oval(x, y, 6), "#6C7C90") for x, y in across[-1][::2]]]


def hook(drop):
    """A hook at the end of a line that goes `drop` straight up."""
    return [line(f"M0 {-drop}V-6", FOAM, 1.6), tube("M0 4V34C0 58 -30 58 -30 32l8 8", STEEL, 4),
            inked(oval(0, -4, 8, 10), CORAL), flat(box(-6.5, -6, 13, 4), WHITE)]


def bottle(colour, contents=()):
    glass = "M-50 -20H14Q28 -20 36 -8H54V8H36Q28 20 14 20H-50Q-58 0 -50 -20Z"
    return [inked(box(48, -7, 17, 14, 3), "#C98A52", 2), flat(glass, colour, 0.8), contents,
            line(glass, "#1C5A70", 2), line("M-42 -14H12", WHITE, 3, 0.75)]


def scroll():
    return [inked(box(-44, -8, 66, 18, 4), "#FFF1D6", 1.2),
            inked(oval(21, 1, 4, 9), "#E8CFA0", 1.2),
            inked(box(-16, -9, 8, 20, 1), CORAL, 1.2)]


def can(colour):
    return [inked(box(-14, -20, 28, 42, 5), colour), dots([(0, 3, 8)], SUN),
            inked(oval(0, -19, 13, 4), STEEL, 2)]


def tyre():
    return [tube(oval(0, 0, 28), "#46505E", 18), line(oval(0, 0, 23), "#75808E", 2),
            line("".join(polygon([polar(32, turn), polar(37, turn)]) for turn in range(0, 360, 24)),
                 NAVY)]


def barrel():
    return [inked(box(-28, -38, 56, 76, 7), vertical(-38, 38, "#D9773A", "#A34A2A")),
            tube("M-28 -14H28M-28 14H28", "#E8955A", 3),
            dots([(12, 26, 6), (-14, -26, 4)], "#6B3A2E", 0.6)]


def litter():
    """A heap that stands on the origin."""
    return [flat(oval(0, 2, 92, 12), NAVY, 0.2), place(barrel(), 12, -40, 1, 12),
            place(tyre(), -42, -32, 0.9),
            place(can("#3DBB6C"), 58, -14, 0.8, 35), place(bottle("#B5EEF5"), 0, -6, 0.6, -8)]


def heart(colour=CORAL):
    return [inked("M0 20C-38 -6 -16 -32 0 -13C16 -32 38 -6 0 20Z", colour),
            line("M-15 -7Q-14 -13 -9 -13", WHITE, 2.5, 0.8)]


def mollusc():
    ribs = "".join(polygon([(0, 16), polar(18, turn)]) for turn in (-60, -22, 22, 60))
    return [inked("M-10 22L-6 10H6L10 22Z", "#F2A62B", 2),
            inked("M0 19L-23 0q-4 -11 6 -13q2 -10 11 -8q6 -6 12 0q9 -2 11 8q10 2 6 13Z",
                  vertical(-24, 20, "#FFE680", "#FFB92E"), 2), line(ribs, "#D9861F", 1.6)]


def sanctuary_sign():
    """A signpost with a heart; it stands on the origin."""
    return [tube("M0 0V-70", "#B9814A", 8), inked(oval(0, -92, 34), FOAM, 3),
            line(oval(0, -92, 28), "#3DBB6C", 5), place(heart(), 0, -91, 0.8)]


def camera():
    return [inked(box(-46, -54, 24, 14, 4), SUN), inked(box(-66, -44, 132, 92, 18), CORAL, 3),
            flat(box(-64.5, -16, 129, 40), FOAM), inked(box(34, -36, 22, 14, 4), SUN),
            inked(oval(0, 4, 34), STEEL, 3),
            inked(oval(0, 4, 24), vertical(-20, 28, NAVY, TURQUOISE)),
            dots([(-8, -5, 6), (9, 13, 3)], WHITE, 0.9)]


def snapshot(subject):
    return [flat(box(-52, -52, 110, 122, 5), NAVY, 0.2),
            inked(box(-55, -58, 110, 122, 5), WHITE, 2),
            flat(box(-47, -50, 94, 86), vertical(-50, 36, "#9BF2E6", TURQUOISE)),
            place(subject, 0, -7, 0.42), place(heart(), 34, 50, 0.4)]


def submarine():
    beam = polygon([(100, 22), (250, 40), (210, 150), (94, 38)])
    return [flat(beam, vertical(20, 150, ("#FFF6C2", 0.6), ("#FFF6C2", 0))),
            tube("M4 -70V-102H24", STEEL, 9), inked(box(-34, -80, 66, 40, 12), CORAL, 3),
            tube("M-96 0H-124", STEEL, 6),
            inked("M-124 0c-16 -44 16 -44 0 0c16 44 -16 44 0 0Z", STEEL),
            inked("M-66 -30L-100 -54L-104 54L-66 30Z", CORAL, 3),
            inked(oval(0, 0, 106, 58), vertical(-58, 58, "#FFE680", SUN, "#F2A62B"), 3),
            line("M-62 -34Q-30 -50 14 -48", WHITE, 5, 0.6), inked(oval(96, 28, 8, 11), FOAM),
            [Shape(oval(x, 0, radius), "#9BE6F2", "#C9772B", 6)
             for x, radius in [(-62, 12), (-20, 16), (46, 33)]],
            inked(oval(46, 5, 23, 22), "#B9774F", 2),
            inked("M23 0C22 -28 70 -28 69 0Q46 -14 23 0Z", CORAL, 2),
            eye(39, 5, 6), eye(56, 5, 6), smile(47, 16, 11)]


def ice(width):
    """A floe seen from below; the surface is at y = 0."""
    def facet(points):
        return polygon([(u * width, v * width) for u, v in points])
    return [flat(facet([(-0.5, 0), (0.5, 0), (0.4, 0.3), (0.14, 0.4), (-0.04, 0.62),
                        (-0.36, 0.36)]), "#E4F8FF"),
            flat(facet([(0.1, 0), (0.5, 0), (0.4, 0.3), (0.14, 0.4), (-0.04, 0.62)]), "#B4E4F7")]

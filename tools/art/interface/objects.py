"""Small coloured things that icons are made of. Each fills a box of 100 by 100."""

from .style import (CORAL, CREAM, FOAM, GREEN, NAVY, ORANGE, PINK, SAND, SEA, SHARK, SKY, STEEL,
                    TURQUOISE, WHITE, WOOD, YELLOW, darker, eye, glow, inked, shaded, shine)
from .svg import (arc, box, circle, dot, ellipse, fill, place, polar, polygon, polyline, rounded,
                  star, stroke, twinkle)

HEART = ("M50 86C20 66 10 50 10 35C10 11 42 7 50 30C58 7 90 11 90 35C90 50 80 66 50 86Z")
BOLT = rounded([(42, 8), (74, 8), (59, 38), (82, 38), (34, 93), (43, 56), (20, 56)], 3)
FISH = ("M90 50C78 24 44 22 28 44L12 30Q8 28 9 33Q15 50 9 67Q8 72 12 70L28 56C44 78 78 76 90 50Z")
FIN = "M18 70Q36 50 30 14C58 20 78 44 82 70Z"


def at(drawing, x, y, scale=1, turn=0, flip=False):
    """Places a drawing of 100 by 100 by its centre."""
    return place(drawing, x, y, scale, turn, flip, about=(50, 50))


def mollusc(colour=YELLOW):
    lobes = [polar(50, 54, 31, angle) for angle in (-72, -36, 0, 36, 72)]
    fan = polygon((50, 84), (13, 54), *lobes, (87, 54))
    ribs = " ".join(polyline(polar(50, 78, 10, angle / 2), polar(50, 54, 36, angle))
                    for angle in (-54, -18, 18, 54))
    return [inked((rounded([(34, 68), (66, 68), (72, 88), (28, 88)], 5), darker(colour, 0.4))),
            inked((fan, colour), *[(circle(x, y, 12), colour) for x, y in lobes],
                  drop=0, flat=True),
            stroke(ribs, darker(colour, 0.7), 3.5),
            shine("M49 20L49 36M30 27L35 38M16 44L22 50", 4.5, 0.8)]


def heart():
    return [inked((HEART, CORAL)), shine("M20 36Q20 23 32 22", 6)]


def bolt(colour=YELLOW):
    return [inked((BOLT, colour)), shine("M46 16L33 44")]


def gold_star(colour=YELLOW):
    facets = [polygon((50, 53), polar(50, 53, 40, angle), polar(50, 53, 22, angle + 36))
              for angle in range(0, 360, 72)]
    return [inked((star(50, 53, 47, 24, rounding=7), colour), edge=3.5),
            fill(" ".join(facets), darker(colour, 0.8), 0.22), shine("M48 20L41 37L22 41", 3.5)]


def clock(colour=CORAL):
    return [inked((box(40, 7, 20, 10, 4), colour), ("M74 26L80 20", colour, 9),
                  (circle(50, 54, 35), colour)),
            dot(50, 54, 28, NAVY), shaded(circle(50, 54, 25.5), FOAM),
            [dot(*polar(50, 54, 20, angle), 2, SEA) for angle in range(0, 360, 90)],
            stroke("M50 39L50 54L61 61", NAVY, 5)]


def lock():
    return [inked(("M32 46L32 32C32 8 68 8 68 32L68 46", STEEL, 10)),
            inked((box(18, 42, 64, 45, 11), YELLOW)), dot(50, 60, 7.5, NAVY),
            stroke("M50 62L50 74", NAVY, 7), shine("M26 62L26 52L34 50")]


def gift():
    bow = "M50 32C30 0 8 30 50 32C92 30 70 0 50 32Z"
    return [inked((bow, YELLOW, 7)), inked((box(19, 46, 62, 41, 6), CORAL)),
            inked((box(13, 33, 74, 18, 5), CORAL), drop=1), shaded(box(42, 33, 16, 54), YELLOW),
            shine("M20 39L34 39", 3)]


def shop():
    awning = [(rounded([(20 + i * 12, 14), (32 + i * 12, 14), (26 + i * 16, 38), (26 + i * 16, 50),
                        (10 + i * 16, 50), (10 + i * 16, 38)], 6), FOAM if i % 2 else CORAL)
              for i in range(5)]
    return [inked((box(18, 42, 64, 44, 5), TURQUOISE)), inked(*awning),
            inked((box(58, 63, 15, 22, 3), YELLOW), (box(27, 63, 20, 12, 3), FOAM), edge=3, drop=0)]


def arrow_up(colour=GREEN):
    outline = rounded([(50, 7), (90, 52), (67, 52), (67, 87), (33, 87), (33, 52), (10, 52)], 6)
    return [inked((outline, colour)), shine("M48 22L29 44")]


def fish(colour=ORANGE):
    return [inked(("M40 36Q46 16 68 32Z", darker(colour)), ("M44 66Q48 82 62 68Z", darker(colour)),
                  (FISH, colour)),
            stroke("M55 34Q48 50 55 66M41 41Q37 50 41 59", WHITE, 5, 0.8), eye(72, 46, 6.5)]


def album():
    return [inked((box(18, 14, 66, 74, 8), CREAM)),
            inked((box(16, 10, 68, 66, 8), TURQUOISE), drop=0),
            fill(box(16, 10, 11, 66, 5), SEA), at(fish(), 55, 43, 0.54),
            fill("M62 80L74 80L74 95L68 91L62 95Z", CORAL)]


def book():
    pages = "M50 26Q32 13 14 20L14 72Q32 66 50 78Q68 66 86 72L86 20Q68 13 50 26Z"
    return [inked((box(8, 27, 84, 55, 6), CORAL)), inked((pages, FOAM), edge=3, drop=0),
            stroke("M50 27L50 77", NAVY, 3), shaded(box(20, 28, 23, 17, 3), TURQUOISE),
            shaded(box(20, 49, 23, 14, 3), PINK), shaded(star(68, 45, 16, 9, 8, 1), YELLOW)]


def trophy():
    return [inked(("M28 22L13 22C11 42 22 50 36 52M72 22L87 22C89 42 78 50 64 52", ORANGE, 6)),
            inked((box(43, 56, 14, 20), ORANGE), (box(28, 74, 44, 14, 5), WOOD),
                  ("M26 12L74 12C76 46 66 62 50 62C34 62 24 46 26 12Z", YELLOW)),
            fill(star(51, 34, 14, 7, rounding=1.5), WHITE), shine("M33 19Q33 36 37 45", 3.5)]


def warning():
    return [inked((rounded([(50, 4), (98, 86), (2, 86)], 14), YELLOW)),
            stroke("M50 35L50 57", NAVY, 10), dot(50, 73, 6, NAVY)]


def bulb():
    return [inked((box(38, 66, 24, 22, 8), STEEL)),
            inked(("M38 68C38 56 22 52 22 36C22 0 78 0 78 36C78 52 62 56 62 68Z", YELLOW), drop=0),
            stroke("M40 40L46 46L50 40L54 46L60 40M50 50L50 66", darker(YELLOW, 0.9), 3.5),
            shine(arc(50, 37, 20, -80, -25), 5), stroke("M39 78L61 78", NAVY, 2.5)]


def net():
    sheet = "M12 22Q50 32 88 20Q82 50 91 80Q70 74 52 84Q30 74 10 82Q20 52 12 22Z"
    mesh = ("M15 44L48 82M16 24L70 78M40 27L88 76M64 26L86 50"
            "M36 27L16 50M60 26L13 78M84 22L32 78M86 46L54 82")
    return [inked((sheet, SEA), edge=5), at(fish(), 52, 54, 0.6), stroke(mesh, CREAM, 2.5),
            stroke(sheet, CREAM, 3.5),
            inked(*[(circle(x, y, 7), ORANGE) for x, y in ((14, 21), (50, 25), (86, 20))],
                  edge=3, drop=1)]


def hook():
    return [inked(("M62 28L62 62C62 92 24 92 24 60", STEEL, 9), (circle(62, 19, 8), STEEL, 6),
                  (rounded([(19, 64), (21, 36), (40, 61)], 2), STEEL), flat=True),
            shine("M60 36L60 60", 2.5)]


def hand():
    """Points up, with the fingertip at (42, 6)."""
    fingers = ("M42 15L42 58", "M56 43L56 60", "M68 47L68 62", "M79 53L79 64", "M21 53L38 74")
    return [inked(*[(finger, FOAM, 13) for finger in fingers],
                  ("M35 56L85 58C86 74 80 78 76 86L42 86C36 76 34 70 35 56Z", FOAM),
                  edge=3, drop=1.5, flat=True),
            stroke("M49 42L49 54M62 46L62 56M74 51L74 59", NAVY, 2.2, 0.75),
            inked((box(39, 83, 41, 10, 4), CORAL), edge=3, drop=1.5)]


def fin_in(colour, crest):
    """The hero's fin above water or sand."""
    return [inked((FIN, SHARK)), shine("M40 26Q56 34 64 48", 3.5), inked((crest, colour))]


def hidden_shark():
    mound = "M8 84C14 58 34 62 50 60C68 58 86 62 92 84Z"
    return [fin_in(SAND, mound), inked((circle(52, 60, 8), SHARK), (circle(72, 61, 7), SHARK),
                                       edge=2.5, drop=0),
            eye(52, 60, 7), eye(72, 61, 6),
            [dot(x, y, 1.8, WOOD) for x, y in ((24, 76), (34, 72), (46, 78), (66, 77), (80, 78))]]


def jaws():
    upper = [polygon((x - 8, 26 + d), (x + 8, 26 + d), (x, 44 + d))
             for x, d in ((27, 4), (42, -2), (58, -2), (73, 4))]
    lower = [polygon((x - 8, 74 - d), (x + 8, 74 - d), (x, 58 - d))
             for x, d in ((34, 2), (50, -3), (66, 2))]
    mouth = ellipse(50, 50, 37, 29)
    return [inked((mouth, "#8E2450"), edge=8), fill(" ".join(upper + lower), WHITE),
            stroke(mouth, FOAM, 8)]


def flag():
    return [inked(("M28 16C48 4 60 28 86 16L86 54C60 66 48 42 28 54Z", GREEN)),
            fill(star(56, 36, 13, 6, rounding=1), WHITE),
            inked(("M25 13L25 82", FOAM, 8), (ellipse(27, 84, 17, 6), SAND))]


def trash():
    return [inked(("M40 28L32 11L50 16L64 9L58 28C96 52 92 87 50 87C8 87 4 52 40 28Z", "#6E8794")),
            stroke("M39 29L59 29", YELLOW, 6), stroke("M54 40Q66 52 66 66", NAVY, 3, 0.5),
            shine("M36 44Q24 54 24 68", 4, 0.5),
            inked((star(73, 68, 22, 11, 8, 1), YELLOW), edge=3, drop=0), dot(73, 68, 6, CORAL)]


def chart():
    sheet = polygon((10, 28), (36, 20), (64, 28), (90, 20), (90, 78), (64, 86), (36, 78), (10, 86))
    return [inked((sheet, CREAM)), fill("M36 20L64 28L64 86L36 78Z", SAND),
            [dot(x, y, 2.8, SEA) for x, y in ((19, 72), (26, 63), (36, 62), (45, 68), (55, 68))],
            inked(("M65 64C40 36 50 12 65 12C80 12 90 36 65 64Z", CORAL), edge=3, drop=0),
            dot(65, 30, 6.5, WHITE)]


def plankton():
    drifter = [inked(("M46 26Q30 10 16 22M54 26Q70 10 84 22", GREEN, 4),
                     ("M50 62L50 78M50 78L41 88M50 78L59 88", GREEN, 6),
                     ("M38 44L26 50M39 56L29 64M62 44L74 50M61 56L71 64", GREEN, 4),
                     (ellipse(50, 45, 16, 23), GREEN), edge=3.5, flat=True),
               dot(50, 54, 8, "#E6FFC8"), eye(44, 37, 5), eye(56, 37, 5)]
    return [glow(50, 50, 50, "#B8FFB0", 0.7), at(drifter, 48, 50, 0.92, 20),
            inked(*[(circle(x, y, r), "#D8FF8A") for x, y, r in ((80, 78, 7), (13, 60, 5))],
                  edge=3, drop=1)]


def sticker():
    return [inked(("M88 56C96 -4 12 -6 11 48C11 72 30 90 58 87Z", FOAM)),
            dot(49, 48, 31, SKY), at(fish(), 49, 47, 0.62),
            inked(("M88 56Q56 54 58 87Z", STEEL), edge=2.5, drop=0)]


def diver():
    return [inked(("M56 80C86 86 86 64 86 14", YELLOW, 7)), inked((ellipse(45, 50, 32, 37), SEA)),
            shaded(ellipse(45, 59, 22, 23), "#F2B88C"),
            inked((box(17, 33, 56, 26, 12), CORAL), edge=3, drop=0),
            shaded(box(22, 38, 46, 16, 8), SKY), dot(36, 46, 3.5, NAVY), dot(54, 46, 3.5, NAVY),
            inked((circle(46, 76, 7), YELLOW), edge=3, drop=0)]


def hammerhead():
    grey = "#8FA6B4"
    body = [("M40 22C32 50 42 66 48 80L54 80C60 62 68 48 60 22Z", grey),
            ("M40 38L16 60L42 56Z M60 38L84 60L58 56Z M51 74L36 91L52 85L68 92Z", grey),
            ("M22 21Q50 10 78 21", grey, 16)]
    return [inked(*body, edge=3.5, flat=True), eye(21, 21, 6), eye(79, 21, 6),
            stroke("M50 38L50 56", darker(grey, 0.6), 4)]


def dolphin():
    body = ("M93 50Q92 44 84 42C78 18 40 12 22 42Q14 56 16 72L7 86L20 82L33 88L26 72"
            "C36 52 60 56 76 55Q90 56 93 50Z")
    return [inked(("M54 26Q44 10 28 12Q36 22 32 34Z", SKY), (body, SKY), edge=3.5),
            fill("M88 52C70 44 36 42 26 70C38 52 60 56 76 55Z", FOAM),
            inked(("M60 50Q56 66 44 69Q46 58 48 50Z", SKY), edge=2.5, drop=0), eye(72, 38, 4.5)]


def orca():
    black = "#2B3D58"
    body = ("M92 56C90 32 50 26 26 50L20 48L16 32L7 46L8 68L20 60C40 84 92 82 92 56Z")
    return [inked(("M62 38Q56 16 40 10Q44 28 38 44Z", black), (body, black), edge=3.5),
            fill("M91 61C74 66 56 58 40 71C58 80 86 78 91 61Z", WHITE),
            dot(66, 47, 9, WHITE, squash=0.55), eye(80, 53, 3.5),
            inked(("M60 66Q58 86 44 86Q44 74 48 66Z", black), edge=2.5, drop=0)]


def sparkle(x, y, radius):
    return fill(twinkle(x, y, radius), WHITE)

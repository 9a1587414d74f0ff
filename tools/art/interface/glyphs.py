"""White signs with a navy outline, for buttons of any colour. Each fills a box of 100 by 100."""

from .style import FOAM, NAVY, inked
from .svg import arc, box, circle, dot, polar, rounded, stroke

CROSS = "M27 26L73 72M73 26L27 72"
TICK = "M21 52L41 72L79 27"
NOTES = [("M39 70L39 26L76 17L76 62", 8), ("M41 30L74 22", 12),
         (circle(29, 72, 14), 0), (circle(66, 64, 14), 0)]
INFINITY = "M50 49C36 26 14 30 14 49C14 68 36 72 50 49C64 26 86 30 86 49C86 68 64 72 50 49Z"

_SPEAKER = rounded([(12, 36), (28, 36), (52, 14), (52, 84), (28, 62), (12, 62)], 5)


def sign(*parts, colour=FOAM):
    """Each part is an outline to fill, or (outline, width) for a line."""
    pairs = [(part, 0) if isinstance(part, str) else part for part in parts]
    return inked(*[(outline, colour, width) for outline, width in pairs], flat=True)


def _gear():
    teeth = [polar(50, 49, radius, tooth * 45 + offset) for tooth in range(8)
             for radius, offset in ((29, -16), (39, -10), (39, 10), (29, 16))]
    return [sign(rounded(teeth, 3)), dot(50, 49, 13, NAVY)]


def _lens(mark):
    return [sign(circle(42, 41, 29), ("M62 61L81 80", 14)), stroke(mark, NAVY, 8)]


def glyphs():
    """The drawings by name."""
    rows = (24, 49, 74)
    return {
        "close": sign((CROSS, 17)),
        "back": sign(("M47 21L19 49L47 77M22 49L80 49", 16)),
        "next": sign(("M53 21L81 49L53 77M78 49L20 49", 16)),
        "left": sign(("M62 20L33 49L62 78", 17)),
        "right": sign(("M38 20L67 49L38 78", 17)),
        "play": sign(rounded([(26, 9), (92, 49), (26, 89)], 12)),
        "pause": sign(box(21, 16, 21, 66, 7), box(58, 16, 21, 66, 7)),
        "retry": sign((arc(49, 52, 28, 105, 395), 14), rounded([(82, 12), (86, 50), (50, 42)], 5)),
        "home": sign(rounded([(50, 9), (94, 50), (79, 52), (79, 85), (60, 85), (60, 58), (40, 58),
                              (40, 85), (21, 85), (21, 52), (6, 50)], 5)),
        "settings": _gear(),
        "list": sign(*[circle(19, y, 7.5) for y in rows],
                     *[(f"M42 {y}L82 {y}", 13) for y in rows]),
        "plus": sign(("M50 20L50 78M21 49L79 49", 18)),
        "info": sign(circle(50, 19, 10), ("M41 44L51 44L51 78M38 79L64 79", 14)),
        "question": sign(("M31 32C31 10 70 10 70 32C70 46 50 44 50 58", 14), circle(50, 81, 8.5)),
        "sound": sign(_SPEAKER, (arc(50, 49, 18, 55, 125), 7), (arc(50, 49, 35, 48, 132), 7)),
        "sound_off": sign(_SPEAKER, ("M67 39L87 59M87 39L67 59", 8)),
        "music": sign(*NOTES),
        "vibration": [sign(box(32, 13, 36, 72, 8), ("M19 30L11 40L19 49L11 58L19 68", 5),
                           ("M81 30L89 40L81 49L89 58L81 68", 5)),
                      stroke(box(40, 23, 20, 43, 2), NAVY, 3.5), dot(50, 76, 3.5, NAVY)],
        "zoom_in": _lens("M28 41L56 41M42 27L42 55"),
        "zoom_out": _lens("M28 41L56 41"),
        "skip": sign(rounded([(10, 19), (48, 49), (10, 79)], 7),
                     rounded([(42, 19), (80, 49), (42, 79)], 7), ("M82 27L82 71", 11)),
        "link": sign(("M39 24L19 24L19 80L75 80L75 60", 10), ("M46 53L74 25", 12),
                     rounded([(53, 11), (88, 11), (88, 46)], 5)),
        "swap": sign(("M20 30L80 30M66 15L81 30L66 45", 10),
                     ("M80 68L20 68M34 53L19 68L34 83", 10)),
        "infinity": sign((INFINITY, 12)),
    }

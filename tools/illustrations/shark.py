"""Sandfin and her family: angel sharks seen from the front right, about 320 wide."""

from drawing import (CORAL, NAVY, WHITE, Shape, blend, darker, dots, flat, inked, lighter, line,
                     place, vertical)
from faces import cheek, eye

BLUE_GREY, CREAM = "#7AA6CE", "#FFF1D6"
_EYES = ((-6, -17, 18), (48, -20, 16))
_BODY = ("M82 4C82 -28 50 -48 8 -52C-30 -56 -70 -52 -100 -56C-118 -59 -130 -64 -138 -74"
         "C-138 -96 -148 -118 -166 -130C-172 -114 -170 -98 -166 -84C-178 -78 -188 -66 -194 -52"
         "C-178 -48 -162 -52 -149 -59C-138 -42 -120 -29 -98 -14C-80 -2 -70 12 -56 26"
         "C-38 44 -10 51 18 50C56 49 82 32 82 4Z")
_CHIN = ("M82 4C70 14 52 11 26 12C-6 13 -30 20 -66 15L-56 26C-38 44 -10 51 18 50"
         "C56 49 82 32 82 4Z")
_NEAR_WING = ("M-46 -4C-44 30 -70 68 -116 80C-132 84 -136 72 -136 56C-136 28 -124 -4 -96 -22"
              "C-80 -28 -56 -22 -46 -4Z")
_FAR_WING = "M70 -8C102 -14 132 -36 143 -62C147 -74 138 -78 124 -79C84 -82 34 -72 -6 -46Z"
_BROWS = {"worried": "M-24 -39Q-10 -40 0 -49M42 -50Q50 -41 63 -40",
          "bold": "M-22 -44Q-6 -42 11 -31M33 -33Q46 -43 62 -45"}


def _back_fins(skin):
    fin = darker(skin, 0.12)
    return [inked("M-92 -52Q-96 -74 -118 -84Q-114 -70 -120 -58Z", fin, 3),
            inked("M-30 -50Q-40 -88 -80 -100Q-70 -76 -80 -50Z", vertical(-100, -50, skin, fin), 3)]


def _wings(skin):
    return [inked("M-102 -24C-116 -4 -142 6 -160 2C-164 -14 -150 -36 -128 -48Z", darker(skin, 0.12),
                  3),
            inked(_FAR_WING, vertical(-80, -10, skin, darker(skin, 0.22)), 3),
            inked(_NEAR_WING, vertical(-20, 80, darker(skin, 0.2), lighter(skin, 0.15)), 3),
            line("M88 -22Q122 -36 135 -64M-66 38Q-86 64 -120 72", lighter(skin, 0.55), 4.5, 0.8),
            dots([(92, -58, 4), (110, -64, 3), (78, -64, 2.5), (-104, 26, 5), (-118, 48, 3.5),
                  (-96, 46, 3), (-116, 14, 2.5)], lighter(skin, 0.55), 0.7)]


def _mouth(mood):
    if mood == "worried":
        return Shape("M14 34Q14 21 27 21Q40 21 40 33Q27 30 14 34Z", "#7A2340", NAVY, 2.5)
    if mood in ("asleep", "bold"):
        return line("M-2 24Q28 41 56 20", NAVY, 3)
    return [Shape("M-6 21Q28 27 58 18Q52 42 27 43Q3 43 -6 21Z", "#7A2340", NAVY, 2.5),
            flat("M12 39Q26 29 42 38Q28 45 12 39Z", CORAL),
            flat("M3 23.4q4 7 8 1q4 6 8 .5q4 6 8 0q4 5.4 8 -.6q4 5 8 -1.2q4 4 8 -2Z", WHITE)]


def _eyes(mood, look, skin):
    if mood == "asleep":
        return [line(f"M{x - 13} {y + 2}q13 15 26 0", NAVY, 3.5) for x, y, _ in _EYES]
    brows = _BROWS.get(mood, "M-20 -42Q-8 -49 4 -43M40 -44Q51 -50 61 -42")
    return [[eye(*where, look, "#1B8FA6") for where in _EYES], line(brows, darker(skin, 0.75), 4)]


def shark(mood="happy", look=(0.15, 0.05), skin=BLUE_GREY):
    """The mood is "happy", "worried", "bold" or "asleep"."""
    return [_back_fins(skin), _wings(skin),
            flat(_BODY, vertical(-60, 30, lighter(skin, 0.22), skin, darker(skin, 0.06))),
            flat(_CHIN, vertical(14, 52, CREAM, CREAM, "#EBCFA6")),
            line(_BODY, darker(skin, 0.7), 3),
            dots([(-44, -38, 5), (-62, -42, 3.2), (-78, -38, 4.2), (-98, -43, 3), (-114, -47, 2.6),
                  (-60, -28, 2.6), (22, -42, 2.6)], lighter(skin, 0.65), 0.8),
            line("M-46 -12q-5 9 1 18M-56 -15q-5 8 1 17M-66 -18q-4 7 1 15", darker(skin, 0.45)),
            cheek(-24, 10, 11), cheek(69, 3, 8),
            dots([(20, 4, 1.8), (33, 3, 1.8)], darker(skin, 0.6)),
            _eyes(mood, look, skin), _mouth(mood)]


def buried_shark(sand, mood="happy", look=(0.25, -0.2)):
    """Sandfin tucked in under the sand, with her eyes and fins showing."""
    crest = ("M-190 30C-160 20 -156 -26 -124 -28C-100 -29 -86 -14 -62 -4C-36 8 -10 10 22 9"
             "C52 8 70 -6 88 -6C116 -6 124 22 156 32")
    skin, shade = blend(BLUE_GREY, sand, 0.15), blend(sand, "#8A5A2B", 0.35)
    drift = vertical(-30, 66, lighter(sand, 0.4), lighter(sand, 0.25), sand, sand, sand, (sand, 0))
    return [_back_fins(skin), flat(_BODY, vertical(-60, 30, lighter(skin, 0.22), skin)),
            line(_BODY, darker(skin, 0.7), 3),
            flat(crest + "C150 76 -180 76 -190 30Z", drift), line(crest, shade, 3),
            dots([(-108 + step * 7, -44 + step * 7 % 5 * 4 + step * 0.8, 2 + step % 3 * 0.7)
                  for step in range(11)], lighter(sand, 0.25)),
            line("M-140 14q20 -10 44 2M-50 32q24 8 52 2M56 26q24 -12 52 -2", shade, 3, 0.6),
            _eyes(mood, look, skin)]


def family(spots, mood="happy"):
    """Mother, father and little brother, each at its (x, y, scale, turn, flip)."""
    return [place(shark(mood, skin=skin), *spot)
            for skin, spot in zip(("#A495CC", "#5580A0", "#E3AE78"), spots)]

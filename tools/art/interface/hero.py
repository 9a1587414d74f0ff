"""The hero shark, the logo and the app icon."""

from .style import (CORAL, CREAM, NAVY, ORANGE, PINK, SAND, SEA, SHARK, TURQUOISE, WHITE,
                    YELLOW, bubble, darker, glow, inked, lighter, shaded, shine)
from .svg import Picture, box, dot, ellipse, fill, place, stroke, twinkle, vertical

SHARK_CENTRE = (350, 220)

_BODY = ("M565 245C565 170 490 120 395 122C320 124 270 158 215 163C170 167 140 150 114 114"
         "L88 138C110 200 160 250 230 288C280 325 340 352 420 350C510 348 565 310 565 245Z")
_BELLY = ("M565 250C562 313 508 348 420 350C340 352 280 325 230 288C190 266 158 241 134 212"
          "C200 256 262 270 322 260C352 255 400 266 450 266C500 266 530 240 565 250Z")
_TAIL = ("M126 150C134 100 118 55 86 24C78 17 71 21 70 30C67 62 68 90 72 114"
         "C48 128 28 152 18 180C15 190 22 195 31 193C68 187 100 174 126 150Z")
_DORSAL = "M362 134C350 92 318 58 274 46C263 43 259 50 262 59C273 92 270 128 252 168Z"
_SMALL_DORSAL = "M228 170C220 140 202 118 180 110C173 108 170 112 171 118C175 136 174 152 168 170Z"
_FAR_WING = ("M490 160C550 122 615 126 672 166C685 176 682 190 668 197"
             "C626 218 598 262 540 296Z")
_REAR_WING = "M200 226C186 268 152 296 108 304C96 306 92 298 96 288C108 258 120 226 146 196Z"
_WING_EDGE = ("M312 262C304 330 250 396 156 414C132 418 122 404 129 383"
              "C146 334 168 280 222 232")
_MOUTH = ("M366 258C412 280 490 280 536 250C530 302 490 327 450 327C410 327 374 302 366 258Z")
_SPOTS = ((300, 172, 9), (268, 192, 6), (330, 152, 5), (238, 186, 8), (200, 190, 5),
          (168, 184, 6), (136, 166, 4), (440, 142, 5), (458, 152, 3.5), (224, 322, 10),
          (190, 362, 7), (256, 292, 6), (232, 360, 5), (602, 172, 8), (634, 174, 5), (592, 204, 5))


def _eye(x, y, radius):
    return [dot(x, y, radius + 5, NAVY, squash=1.12),
            dot(x, y + 1, radius, vertical(y - radius, y, "#CFE4F4", WHITE), squash=1.12),
            dot(x + 4, y + 4, radius * 0.72, vertical(y - 10, y + radius, SEA, TURQUOISE), 1, 1.1),
            dot(x + 4, y + 2, radius * 0.52, NAVY, squash=1.1),
            dot(x + radius * 0.38, y - radius * 0.26, radius * 0.26, WHITE),
            dot(x - radius * 0.14, y + radius * 0.42, radius * 0.11, WHITE)]


def _face():
    teeth = ("M388 266L399 288L413 274Z M418 274L431 294L444 276Z "
             "M458 276L471 293L483 272Z M489 271L503 285L514 261Z")
    return [glow(346, 250, 30, PINK, 0.85, 0.65), glow(545, 232, 18, PINK, 0.8, 0.8),
            fill(_MOUTH, "#7A1F45"),
            shaded("M408 314C422 294 474 292 494 314C468 331 432 331 408 314Z", CORAL),
            fill(teeth, WHITE), stroke(teeth, WHITE, 3), stroke(_MOUTH, NAVY, 7),
            stroke("M356 264Q360 253 372 249", NAVY, 6),
            _eye(386, 194, 34), _eye(502, 188, 28),
            stroke("M360 143Q380 131 402 138", darker(SHARK, 0.7), 7),
            dot(448, 240, 4, NAVY, 0.7), dot(474, 238, 4, NAVY, 0.7)]


def shark():
    """The smiling hero, swimming to the right in a box of 700 by 440."""
    fin = darker(SHARK, 0.15)
    return [inked((_FAR_WING, fin), (_DORSAL, fin), (_SMALL_DORSAL, fin), (_REAR_WING, fin),
                  edge=7, drop=3),
            inked((_TAIL, SHARK), (_BODY, SHARK), edge=7, drop=3, flat=True),
            glow(430, 180, 110, lighter(SHARK, 0.6), 0.5, 0.5),
            fill(_BELLY, vertical(260, 350, "#FFFBEA", CREAM, darker(CREAM, 0.5))),
            stroke(_WING_EDGE, NAVY, 14),
            fill(_WING_EDGE + "Q280 216 312 262Z",
                 vertical(222, 410, darker(SHARK, 0.11), lighter(SHARK, 0.15), fin)),
            stroke("M296 290C280 342 232 390 156 404", CREAM, 9, 0.85),
            stroke("M664 186C628 204 604 232 582 254", CREAM, 7, 0.7),
            stroke("M322 196Q312 214 320 232 M302 200Q294 214 300 228", darker(SHARK, 0.65), 5),
            [dot(x, y, radius, CREAM, 0.55, 0.8) for x, y, radius in _SPOTS],
            shine("M282 62Q316 76 334 106 M84 42Q104 68 110 96 M560 148Q606 140 646 162", 7, 0.45),
            shine("M150 366Q166 314 196 276", 7, 0.35), _face()]


_LETTERS = (
    ("M146 76C120 48 56 52 56 94C56 138 148 120 148 168C148 212 78 214 48 184", -4),
    ("M284 122L284 200 M284 160C284 104 204 104 204 160C204 216 284 216 284 160", 2),
    ("M346 122L346 200 M346 160C346 106 418 106 418 156L418 200", -3),
    ("M556 58L556 200 M556 160C556 104 476 104 476 160C476 216 556 216 556 160", 2),
    ("M682 60C650 48 632 66 632 96L632 200 M610 124L670 124", -3),
    ("M726 128L726 200", 2),
    ("M788 122L788 200 M788 160C788 106 860 106 860 156L860 200", -2))
_LOGO_FIN = "M712 86Q728 66 724 30C752 36 774 60 778 88Q744 80 712 86Z"


def _logo():
    """The game's name in fat letters: "Sand" in sand, "fin" in water, a fin for the dot."""
    def layer(paint, width, down=0, count=slice(None)):
        return [place(stroke(letter, paint, width), y=bounce + down)
                for letter, bounce in _LETTERS[count]]

    sand, water = slice(4), slice(4, None)
    gleams = ("M52 82Q60 56 96 52 M200 150Q204 122 232 115 M341 116L341 130 M366 118Q382 110 398 "
              "114 M472 150Q476 122 504 115 M551 58L551 90 M627 88Q628 58 654 50 M721 128L721 150"
              " M783 117L783 131 M808 119Q824 111 840 115")
    grains = ((70, 196), (100, 203), (128, 192), (222, 196), (250, 204), (288, 190), (343, 184),
              (421, 178), (414, 196), (492, 194), (524, 204), (559, 186))
    return [layer(WHITE, 78, 12), layer(WHITE, 78), stroke(_LOGO_FIN, WHITE, 34),
            layer(NAVY, 62, 12), layer(NAVY, 62), stroke(_LOGO_FIN, NAVY, 18),
            dot(244, 166, 20, NAVY), dot(516, 166, 20, NAVY), fill(box(690, 84, 100, 40), NAVY),
            layer("#DD7414", 42, 9, sand), layer(SEA, 42, 9, water),
            layer(vertical(40, 220, "#FFF6B8", "#FFE266", YELLOW, ORANGE), 42, 0, sand),
            layer(vertical(40, 220, "#E4FFFF", "#8CF0F0", "#46D8E0", "#24A8DC"), 42, 0, water),
            shaded(_LOGO_FIN, "#A8D4F4"), shine("M734 44Q750 52 760 68", 5), shine(gleams, 8, 0.8),
            [dot(x, y, 3, "#D9700F", 0.6) for x, y in grains],
            bubble(850, 48, 18), bubble(886, 24, 10), fill(twinkle(196, 52, 20), WHITE)]


def _app_icon():
    bed = ("M0 400C120 360 300 430 512 380L512 412C512 467 467 512 412 512"
           "L100 512C45 512 0 467 0 412Z")
    return [fill(box(0, 0, 512, 512, 100), vertical(0, 460, "#6CEBE6", "#22A6D2", SEA)),
            glow(256, 210, 250, WHITE, 0.5), shaded(bed, SAND),
            fill(ellipse(280, 450, 160, 22), darker(SAND, 0.8), 0.4),
            place(shark(), 256, 250, 0.735, -6, about=SHARK_CENTRE),
            bubble(400, 84, 30), bubble(452, 124, 14), bubble(350, 48, 11)]


def pictures():
    yield Picture("backgrounds/hero_shark", 700, 440, shark())
    yield Picture("backgrounds/logo", 912, 264, _logo())
    yield Picture("app_icon", 512, 512, _app_icon())

"""The shop's pictures of trails (made for a dark card) and of mollusc packs."""

from . import hero, objects, particles
from .glyphs import NOTES, sign
from .objects import at, sparkle
from .style import (CORAL, FOAM, GREEN, NAVY, ORANGE, PINK, PURPLE, SAND, SKY, STEEL, TURQUOISE,
                    WOOD, YELLOW, bubble, darker, glow, inked, lighter, shaded, shine)
from .svg import Picture, arc, box, circle, dot, ellipse, fill, linear, place, star, stroke

_SIZE = 240
_WAKE = ("M150 70C60 50 10 100 14 170C18 216 70 232 150 226"
         "C96 214 72 190 76 158C80 124 110 104 160 108Z")
_TOKEN_SPOTS = ((52, 102, 0.42, -16), (48, 166, 0.6, -8), (112, 196, 0.68, 12),
                (178, 196, 0.44, 20))


def _token(outline, colour, detail=()):
    return [inked((outline, colour)), detail]


def _planet():
    ring = "M22 44C-14 70 30 78 60 62C96 46 112 20 74 30"
    return [_token(circle(50, 50, 29), PINK, shine(arc(50, 50, 20, -70, -20))),
            inked((ring, YELLOW, 5), edge=2.5, drop=0)]


def _trails():
    """Each trail's colour and the two tokens that alternate along it."""
    drop = _token(particles.DROP, SKY, shine("M34 66Q34 54 42 44", 6))
    flame = _token(particles.FLAME, CORAL,
                   at(shaded(particles.FLAME, YELLOW), 50, 66, 0.55))
    veins = stroke(particles.LEAF_VEINS, darker(GREEN, 0.7), 3.5)
    petals = [place(_token(circle(0, -22, 16), PINK), 50, 50, turn=a) for a in range(0, 360, 72)]
    facet = fill("M54 50L87 48L73 81L40 84Z", NAVY, 0.2)
    flake = particles.snowflake()
    return {
        "water": (SKY, bubble(50, 50, 40), drop),
        "electric": (YELLOW, objects.bolt(SKY), objects.bolt()),
        "purple": (PURPLE, _token(star(50, 50, 46, 16, 4), PINK),
                   _token(circle(50, 50, 34), PURPLE, shine(arc(50, 50, 23, -70, -15), 7))),
        "musical": (PINK, sign(*NOTES, colour=TURQUOISE), sign(*NOTES, colour=YELLOW)),
        "nature": (GREEN, [petals, _token(circle(50, 50, 11), YELLOW)],
                   _token(particles.LEAF, GREEN, veins)),
        "ice": ("#B8F0FF", sign((flake, 7), colour=SKY), sign((flake, 7))),
        "fire": (ORANGE, flame, flame),
        "earth": (SAND, _token(particles.PEBBLE, STEEL, facet),
                  _token(particles.PEBBLE, WOOD, facet)),
        "red": ("#FF4050", objects.heart(), objects.heart()),
        "cosmos": ("#7C6CFF", _planet(), objects.gold_star()),
    }


def _swimmer():
    return place(hero.shark(), 146, 76, 0.26, -8, about=hero.SHARK_CENTRE)


def _trail(colour, *tokens):
    wake = linear((60, 60), (130, 240), lighter(colour), (colour, 0.8), (colour, 0.15))
    return [glow(110, 136, 104, colour, 0.45), fill(_WAKE, wake),
            [at(tokens[index % 2], *spot) for index, spot in enumerate(_TOKEN_SPOTS)],
            _swimmer(), sparkle(150, 148, 10), sparkle(20, 62, 8), sparkle(214, 160, 7)]


def _no_trail():
    return [glow(120, 120, 104, SKY, 0.25), _swimmer(),
            inked((circle(92, 176, 36) + "M67 201L117 151", FOAM, 9))]


def _heap(*shells):
    return [at(objects.mollusc(), x, y, scale, (x - 120) * 0.35) for x, y, scale in shells]


def _packs():
    sack = "M66 100C20 150 30 212 120 212C210 212 220 150 174 100Z"
    lid = "M42 124L32 62Q120 14 208 62L198 124Z"
    small = _heap((120, 104, 1.05), (76, 156, 0.95), (164, 158, 0.95))
    medium = [inked((ellipse(120, 92, 62, 18), darker(CORAL, 0.8))),
              _heap((120, 58, 0.66), (88, 78, 0.6), (152, 78, 0.6)),
              inked((sack, CORAL), edge=5), inked(("M62 100Q120 122 178 100", SAND, 11)),
              shine("M62 138Q48 162 58 182", 7, 0.45), _heap((120, 164, 0.62), (196, 196, 0.5))]
    large = [inked((lid, WOOD), edge=5),
             fill("M54 124L46 70Q120 32 194 70L186 124Z", darker(WOOD, 0.9)),
             glow(120, 100, 84, YELLOW, 0.8),
             _heap((120, 78, 0.6), (86, 98, 0.56), (156, 98, 0.56), (62, 120, 0.5), (180, 120, 0.5),
                   (120, 116, 0.6)),
             inked((box(36, 130, 168, 78, 10), WOOD), edge=5),
             stroke("M38 158L202 158M38 184L202 184", darker(WOOD, 0.6), 3),
             inked(*[(box(x, 130, 16, 78, 3), YELLOW) for x in (54, 170)],
                   (box(104, 130, 32, 38, 9), YELLOW), edge=3, drop=0), dot(120, 148, 6, NAVY),
             _heap((32, 200, 0.5), (206, 202, 0.46))]
    return {"small": small, "medium": medium, "large": large}


def pictures():
    yield Picture("shop/trail_none", _SIZE, _SIZE, _no_trail())
    for name, look in _trails().items():
        yield Picture(f"shop/trail_{name}", _SIZE, _SIZE, _trail(*look))
    for name, pack in _packs().items():
        drawing = [glow(120, 124, 116, YELLOW, 0.55), glow(120, 208, 104, NAVY, 0.35, 0.18), pack,
                   sparkle(36, 44, 14), sparkle(208, 36, 10), sparkle(222, 128, 8)]
        yield Picture(f"shop/molluscs_{name}", _SIZE, _SIZE, drawing)

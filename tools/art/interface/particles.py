"""White particles, for effects to tint."""

from .glyphs import NOTES
from .objects import BOLT, HEART
from .style import WHITE, bubble, glow
from .svg import (Picture, box, circle, dot, fill, place, polar, polyline, radial, rounded, star,
                  stroke, twinkle, vertical)

_GREY = "#CFCFCF"  # Shading that survives the tint.

DROP = "M50 8C60 30 78 46 78 64C78 100 22 100 22 64C22 46 40 30 50 8Z"
LEAF = "M16 84C4 40 40 12 88 12C88 60 60 96 16 84Z"
LEAF_VEINS = "M18 82L68 32M36 64L34 44M36 64L56 66M52 48L51 32M52 48L68 49"
FLAME = ("M52 6C56 30 82 40 82 64C82 102 18 102 18 64C18 52 24 42 31 35C32 44 36 48 40 49"
         "C36 32 42 16 52 6Z")
PEBBLE = rounded([(12, 60), (28, 22), (66, 14), (90, 48), (74, 84), (32, 86)], 10)


def snowflake():
    """An outline to stroke."""
    arms = []
    for angle in range(0, 360, 60):
        fork = polar(50, 50, 24, angle)
        arms.append(polyline((50, 50), polar(50, 50, 42, angle)))
        arms += [polyline(fork, polar(*fork, 14, angle + side)) for side in (-50, 50)]
    return "".join(arms)


def _solid(outline):
    return fill(outline, vertical(10, 95, WHITE, WHITE, _GREY))


def pictures():
    puffs = [glow(*polar(50, 50, 19, angle), 30, WHITE, 0.7) for angle in range(0, 360, 72)]
    halo = radial(50, 50, 49, *[(WHITE, share) for share in (0, 0, 0, 0, 0, 0.1, 0.4, 1, 0)])
    drawings = {
        "soft_dot": glow(50, 50, 50, WHITE),
        "dot": dot(50, 50, 46, WHITE),
        "bubble": bubble(50, 50, 46),
        "sparkle": [glow(50, 50, 36, WHITE, 0.6), fill(twinkle(50, 50, 48), WHITE)],
        "star": _solid(star(50, 53, 50, 24, rounding=6)),
        "ring": stroke(circle(50, 50, 44), WHITE, 6),
        "shockwave": dot(50, 50, 49, halo),
        "sand_puff": [puffs, glow(50, 50, 34, WHITE, 0.8)],
        "splash_drop": _solid(DROP),
        "heart": _solid(HEART),
        "note": [stroke(path, WHITE, width) if width else fill(path, WHITE)
                 for path, width in NOTES],
        "leaf": [_solid(LEAF), stroke(LEAF_VEINS, "#B4B4B4", 3.5)],
        "flame": fill(FLAME, vertical(6, 95, (WHITE, 0.6), WHITE, WHITE)),
        "snowflake": stroke(snowflake(), WHITE, 7),
        "bolt": fill(BOLT, WHITE),
        "pebble": [_solid(PEBBLE), fill("M54 50L87 48L73 81L40 84Z", _GREY)],
        "confetti": _solid(box(28, 10, 44, 80, 8)),
        "streak": place(glow(0, 0, 50, WHITE, squash=0.16), 50, 50, turn=90),
    }
    for name, drawing in drawings.items():
        yield Picture(f"particles/{name}", 64, 64, place(drawing, scale=0.64))

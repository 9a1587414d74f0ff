"""The palette, and the outline, gloss and shadow that all the screens' pictures share."""

from .svg import arc, bounds, box, circle, dot, fill, mix, place, radial, stroke, vertical

NAVY = "#0B2A4A"
SEA = "#14679E"
TURQUOISE = "#2EC4C9"
FOAM = "#F4FBFF"
YELLOW = "#FFD23F"
CORAL = "#FF6B5A"
WHITE = "#FFFFFF"
ORANGE = "#FF9A2E"
GREEN = "#5FD068"
PURPLE = "#A56BF0"
PINK = "#FF8FB8"
SKY = "#6FD3FF"
STEEL = "#A5B8C8"
SAND = "#F6DDA0"
WOOD = "#B9793F"
CREAM = "#FFF3D6"
SHARK = "#6F9CC4"

# Shading with navy turns warm colours muddy, so they darken towards hues of their own.
_SHADES = {YELLOW: "#E86A00", ORANGE: "#C63A10", CORAL: "#A81840", PINK: "#C0287A",
           FOAM: "#7FB4D8", WHITE: "#7FB4D8", SAND: "#C07A38", CREAM: "#D8A868",
           GREEN: "#0A7048", TURQUOISE: "#08588C", SKY: "#1060C0", WOOD: "#5A2A14"}


def lighter(colour, share=0.35):
    return mix(colour, WHITE, share)


def darker(colour, share=0.35):
    return mix(colour, _SHADES.get(colour, NAVY), share)


def lit(outline, colour, margin=0):
    """The paint that lights an outline from above."""
    _, top, _, bottom = bounds(outline)
    return vertical(top - margin, bottom + margin, lighter(colour), colour, darker(colour))


def shaded(outline, colour, width=0, whole=None):
    """A shape, or a line of the given width, lit from above as part of the outline `whole`."""
    paint = lit(whole, colour) if whole else lit(outline, colour, width / 2)
    return stroke(outline, paint, width) if width else fill(outline, paint)


def inked(*parts, edge=4, drop=2.5, flat=False):
    """Shaded parts inside one shared outline that is heavier below.

    A part is (outline, colour) for a shape or (outline, colour, width) for a line. With `flat`
    the parts are lit as one piece, so that no seam shows where they overlap.
    """
    rim = [stroke(outline, NAVY, sum(width) + 2 * edge) for outline, _, *width in parts]
    whole = " ".join(part[0] for part in parts) if flat else None
    return [place(rim, y=drop) if drop else [], rim, [shaded(*part, whole=whole) for part in parts]]


def shine(outline, width=4, opacity=0.7):
    return stroke(outline, WHITE, width, opacity)


def glow(x, y, radius, colour, opacity=1, squash=1):
    """A spot of colour that fades to nothing."""
    stops = [(colour, share) for share in (1, 0.8, 0.42, 0.13, 0)]
    return place(dot(0, 0, radius, radial(0, 0, radius, *stops), opacity), x, y, squash=squash)


def soft_shadow(x, y, width, height, radius, spread=8):
    """The blurred shadow of a rounded box, as a stack of faint copies."""
    grown = [spread * step / 5 for step in range(6)]
    return [fill(box(x - g, y - g, width + 2 * g, height + 2 * g, radius + g), NAVY, 0.055)
            for g in grown]


def bubble(x, y, radius, colour=WHITE):
    film = radial(x, y, radius, (colour, 0.04), (colour, 0.06), (colour, 0.12), (colour, 0.45))
    return [dot(x, y, radius, film),
            stroke(circle(x, y, radius), colour, max(1, radius * 0.07), 0.75),
            shine(arc(x, y, radius * 0.7, -70, -25), radius * 0.16, 0.9),
            shine(arc(x, y, radius * 0.76, 115, 160), radius * 0.07, 0.5)]


def eye(x, y, radius):
    """A small friendly eye that looks to the right."""
    return [dot(x, y, radius, WHITE), dot(x + radius * 0.2, y, radius * 0.66, NAVY),
            dot(x + radius * 0.4, y - radius * 0.28, radius * 0.24, WHITE)]

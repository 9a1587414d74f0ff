"""A small vector vocabulary. A drawing is a Shape, or any nesting of lists of them."""

import math
from dataclasses import dataclass, replace

NAVY, SEA, TURQUOISE = "#0B2A4A", "#14679E", "#2EC4C9"
FOAM, SUN, CORAL, WHITE = "#F4FBFF", "#FFD23F", "#FF6B5A", "#FFFFFF"


@dataclass(frozen=True)
class Gradient:
    kind: str
    geometry: str
    stops: tuple  # (offset, colour, opacity)


@dataclass(frozen=True)
class Shape:
    outline: str
    fill: object = None
    stroke: str = None
    width: float = 0
    opacity: float = 1
    transform: str = ""


def blend(first, second, amount):
    channels = (int(first[i:i + 2], 16) * (1 - amount) + int(second[i:i + 2], 16) * amount
                for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def darker(colour, amount=0.25):
    return blend(colour, NAVY, amount)


def lighter(colour, amount=0.3):
    return blend(colour, WHITE, amount)


def vertical(top, bottom, *colours):
    """A top-to-bottom gradient of evenly spaced colours or (colour, opacity) pairs."""
    stops = tuple((index / (len(colours) - 1),
                   *((colour, 1) if isinstance(colour, str) else colour))
                  for index, colour in enumerate(colours))
    return Gradient("linear", f'x1="0" y1="{top:.0f}" x2="0" y2="{bottom:.0f}"', stops)


def _pair(point):
    return f"{point[0]:.1f} {point[1]:.1f}"


def polygon(points):
    return "M" + "L".join(map(_pair, points)) + "Z"


def curve(points, closed=False):
    """The outline of a smooth curve through the points."""
    ends = ([points[-1]], points[:2]) if closed else ([points[0]], [points[-1]])
    knots = [*ends[0], *points, *ends[1]]
    outline = "M" + _pair(points[0])
    for before, start, end, after in zip(knots, knots[1:], knots[2:], knots[3:]):
        leave = [s + (e - b) / 6 for b, s, e in zip(before, start, end)]
        arrive = [e - (a - s) / 6 for s, e, a in zip(start, end, after)]
        outline += f"C{_pair(leave)} {_pair(arrive)} {_pair(end)}"
    return outline + ("Z" if closed else "")


def taper(spine, start, end):
    """The outline of a limb along the spine, whose half-width runs from start to end."""
    sides = [], []
    for index, (x, y) in enumerate(spine):
        (x0, y0), (x1, y1) = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        reach = (start + (end - start) * index / (len(spine) - 1)) / math.hypot(x1 - x0, y1 - y0)
        sides[0].append((x - (y1 - y0) * reach, y + (x1 - x0) * reach))
        sides[1].insert(0, (x + (y1 - y0) * reach, y - (x1 - x0) * reach))
    return curve(sides[0] + sides[1], closed=True)


def oval(x, y, across, down=None):
    down = down or across
    arc = f"a{across:.1f} {down:.1f} 0 1 0"
    return f"M{x - across:.1f} {y:.1f}{arc} {2 * across:.1f} 0{arc} {-2 * across:.1f} 0Z"


def box(x, y, width, height, r=0):
    right, bottom = x + width, y + height
    return (f"M{x + r} {y}H{right - r}Q{right} {y} {right} {y + r}V{bottom - r}"
            f"Q{right} {bottom} {right - r} {bottom}H{x + r}Q{x} {bottom} {x} {bottom - r}"
            f"V{y + r}Q{x} {y} {x + r} {y}Z")


def polar(radius, degrees):
    """A point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def flat(outline, fill, opacity=1):
    return Shape(outline, fill, opacity=opacity)


def line(outline, colour, width=2.5, opacity=1):
    return Shape(outline, None, colour, width, opacity)


def inked(outline, fill, width=2.5):
    """A filled shape outlined in a deep tone of its own colour."""
    colour = fill if isinstance(fill, str) else fill.stops[0][1]
    return Shape(outline, fill, darker(colour, 0.68), width)


def tube(outline, colour, width):
    """A thick inked line."""
    return [line(outline, darker(colour, 0.68), width + 4), line(outline, colour, width)]


def dots(spots, colour, opacity=1):
    """Round spots given as (x, y, radius)."""
    return flat("".join(oval(*spot) for spot in spots), colour, opacity)


def glow(x, y, radius, colour, strength=0.7):
    stops = ((0, colour, strength), (0.45, colour, strength * 0.35), (1, colour, 0))
    halo = flat(oval(0, 0, 100), Gradient("radial", 'cx="0" cy="0" r="100"', stops))
    return place(halo, x, y, radius / 100)


def shapes(drawing):
    if isinstance(drawing, Shape):
        return [drawing]
    return [shape for part in drawing for shape in shapes(part)]


def place(drawing, x=0, y=0, scale=1, turn=0, flip=False):
    """Mirrors left to right if asked, then scales, turns clockwise and moves a drawing."""
    cos, sin = (scale * part(math.radians(turn)) for part in (math.cos, math.sin))
    side = -1 if flip else 1
    matrix = f"matrix({cos * side:.3f} {sin * side:.3f} {-sin:.3f} {cos:.3f} {x:.1f} {y:.1f})"
    return [replace(shape, transform=f"{matrix} {shape.transform}".strip())
            for shape in shapes(drawing)]


def mirrored(drawing):
    """The drawing together with its mirror image."""
    return [drawing, place(drawing, flip=True)]


def silhouette(drawing, colour, grow=0):
    """The solid parts of a drawing in one colour, made `grow` wider all round."""
    return [replace(shape, fill=shape.fill and colour, stroke=colour, width=shape.width + 2 * grow)
            for shape in shapes(drawing) if shape.opacity == 1]


def _gradient_element(gradient, name):
    stops = "".join(f'<stop offset="{offset:.2f}" stop-color="{colour}" '
                    f'stop-opacity="{alpha:.2f}"/>'
                    for offset, colour, alpha in gradient.stops)
    return (f'<{gradient.kind}Gradient id="{name}" gradientUnits="userSpaceOnUse" '
            f'{gradient.geometry}>{stops}</{gradient.kind}Gradient>')


def _path_element(shape, names):
    fill = f"url(#{names[shape.fill]})" if shape.fill in names else shape.fill or "none"
    text = f'<path d="{shape.outline}" fill="{fill}"'
    if shape.width:
        text += f' stroke="{shape.stroke}" stroke-width="{shape.width:.1f}"'
    if shape.opacity < 1:
        text += f' opacity="{shape.opacity:.2f}"'
    if shape.transform:
        text += f' transform="{shape.transform}"'
    return text + "/>"


def document(drawing, width, height):
    """The text of an SVG file, in the subset that the game's reader draws."""
    parts = shapes(drawing)
    gradients = dict.fromkeys(part.fill for part in parts if isinstance(part.fill, Gradient))
    names = {gradient: f"g{index}" for index, gradient in enumerate(gradients)}
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">',
        "<defs>", *(_gradient_element(*entry) for entry in names.items()), "</defs>",
        '<g stroke-linecap="round" stroke-linejoin="round">',
        *(_path_element(part, names) for part in parts), "</g>", "</svg>\n"])

"""Outlines, paints and documents in the subset of SVG that the game's reader understands.

An outline is path data made only of absolute M, L, Q, C and Z commands, so that its bounds can
be read from its numbers. A drawing is SVG markup, or any nesting of lists of markup.
"""

import hashlib
import math
import re
from dataclasses import dataclass

_NUMBER = re.compile(r"-?\d*\.?\d+")
_GRADIENT = re.compile(r"<(?:linear|radial)Gradient .*?Gradient>")
_KAPPA = 0.5523  # Handle length of the cubic curve closest to a quarter circle.


def number(value, digits=1):
    """The shortest text for a rounded number."""
    return f"{round(value, digits) + 0.0:g}"


def _pairs(*points):
    return " ".join(f"{number(x)} {number(y)}" for x, y in points)


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polyline(*points):
    return f"M{_pairs(points[0])}L{_pairs(*points[1:])}"


def polygon(*points):
    return polyline(*points) + "Z"


def ellipse(x, y, rx, ry):
    kx, ky = rx * _KAPPA, ry * _KAPPA
    curves = _pairs((x + kx, y - ry), (x + rx, y - ky), (x + rx, y),
                    (x + rx, y + ky), (x + kx, y + ry), (x, y + ry),
                    (x - kx, y + ry), (x - rx, y + ky), (x - rx, y),
                    (x - rx, y - ky), (x - kx, y - ry), (x, y - ry))
    return f"M{_pairs((x, y - ry))}C{curves}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    """A rectangle with round corners."""
    right, bottom = x + width, y + height
    corners = (x, y), (right, y), (right, bottom), (x, bottom)
    return rounded(corners, radius) if radius else polygon(*corners)


def _towards(start, end, distance):
    share = min(distance / math.dist(start, end), 0.5)
    return blend_points(start, end, share)


def blend_points(start, end, share):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def rounded(points, radius):
    """A polygon whose corners are rounded off."""
    data = ""
    for index, corner in enumerate(points):
        enter = _towards(corner, points[index - 1], radius)
        leave = _towards(corner, points[(index + 1) % len(points)], radius)
        handles = blend_points(enter, corner, _KAPPA), blend_points(leave, corner, _KAPPA)
        data += f"{'L' if data else 'M'}{_pairs(enter)}C{_pairs(*handles, leave)}"
    return data + "Z"


def spline_segments(points, closed=False):
    """The cubic segments (start, handle, handle, end) of a smooth curve through the points."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        yield (start,
               (start[0] + (end[0] - before[0]) / 6, start[1] + (end[1] - before[1]) / 6),
               (end[0] - (after[0] - start[0]) / 6, end[1] - (after[1] - start[1]) / 6),
               end)


def spline(points, closed=False):
    """A smooth curve through the points."""
    curves = " ".join(_pairs(*segment[1:]) for segment in spline_segments(points, closed))
    return f"M{_pairs(points[0])}C{curves}{'Z' if closed else ''}"


def spline_samples(points, per_segment):
    """Points along `spline(points)`."""
    for segment in spline_segments(points):
        for step in range(per_segment):
            hull = segment
            while len(hull) > 1:
                hull = [blend_points(a, b, step / per_segment) for a, b in zip(hull, hull[1:])]
            yield hull[0]


def arc(x, y, radius, start, end):
    """Part of a circle, between two angles as `polar` takes them."""
    steps = math.ceil(abs(end - start) / 45)
    sweep = (end - start) / steps
    handle = radius * 4 / 3 * math.tan(math.radians(sweep) / 4)
    points = []
    for step in range(steps):
        first, last = start + sweep * step, start + sweep * (step + 1)
        points += [polar(*polar(x, y, radius, first), handle, first + 90),
                   polar(*polar(x, y, radius, last), handle, last - 90),
                   polar(x, y, radius, last)]
    return f"M{_pairs(polar(x, y, radius, start))}C{_pairs(*points)}"


def star(x, y, outer, inner, tips=5, rounding=4):
    return rounded([polar(x, y, inner if index % 2 else outer, index * 180 / tips)
                    for index in range(tips * 2)], rounding)


def twinkle(x, y, radius):
    """A four-pointed sparkle with hollow sides."""
    curves = " ".join(_pairs(polar(x, y, radius * 0.16, angle - 45), polar(x, y, radius, angle))
                      for angle in (90, 180, 270, 360))
    return f"M{_pairs((x, y - radius))}Q{curves}Z"


def bounds(outline):
    """Left, top, right and bottom of an outline's control points."""
    values = [float(text) for text in _NUMBER.findall(outline)]
    return min(values[::2]), min(values[1::2]), max(values[::2]), max(values[1::2])


def mix(first, second, share):
    """The colour part of the way from one "#RRGGBB" to another."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


class Gradient:
    """A paint. Each stop is a colour or (colour, opacity); they are evenly spaced."""

    def __init__(self, kind, geometry, stops):
        body = ""
        for index, stop in enumerate(stops):
            colour, opacity = (stop, 1) if isinstance(stop, str) else stop
            body += (f'<stop offset="{number(index / (len(stops) - 1), 3)}" stop-color="{colour}"'
                     f'{_opacity("stop-opacity", opacity)}/>')
        self.id = "g" + hashlib.sha256((geometry + body).encode()).hexdigest()[:8]
        self.markup = (f'<{kind}Gradient id="{self.id}" gradientUnits="userSpaceOnUse" '
                       f"{geometry}>{body}</{kind}Gradient>")

    def __str__(self):
        return f"url(#{self.id})"


def linear(start, end, *stops):
    x1, y1, x2, y2 = map(number, (*start, *end))
    return Gradient("linear", f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"', stops)


def vertical(top, bottom, *stops):
    return linear((0, top), (0, bottom), *stops)


def radial(x, y, radius, *stops):
    return Gradient("radial", f'cx="{number(x)}" cy="{number(y)}" r="{number(radius)}"', stops)


def _opacity(name, value):
    return "" if value == 1 else f' {name}="{number(value, 3)}"'


def _definition(paint):
    return paint.markup if isinstance(paint, Gradient) else ""


def fill(outline, paint, opacity=1):
    return (f'{_definition(paint)}<path d="{outline}" fill="{paint}"'
            f'{_opacity("opacity", opacity)}/>')


def stroke(outline, paint, width, opacity=1, cap="round"):
    return (f'{_definition(paint)}<path d="{outline}" fill="none" stroke="{paint}" '
            f'stroke-width="{number(width)}" stroke-linecap="{cap}" stroke-linejoin="round"'
            f'{_opacity("opacity", opacity)}/>')


def dot(x, y, radius, paint, opacity=1, squash=1):
    return (f'{_definition(paint)}<ellipse cx="{number(x)}" cy="{number(y)}" '
            f'rx="{number(radius)}" ry="{number(radius * squash)}" fill="{paint}"'
            f'{_opacity("opacity", opacity)}/>')


def place(drawing, x=0, y=0, scale=1, turn=0, flip=False, about=(0, 0), squash=1):
    """Puts the drawing's point `about` at (x, y), scaled, mirrored and turned clockwise."""
    steps = [f"translate({_pairs((x, y))})"]
    if turn:
        steps.append(f"rotate({number(turn)})")
    if scale != 1 or flip or squash != 1:
        steps.append(f"scale({number(-scale if flip else scale, 3)} {number(scale * squash, 3)})")
    if about != (0, 0):
        steps.append(f"translate({_pairs((-about[0], -about[1]))})")
    return [f'<g transform="{" ".join(steps)}">', drawing, "</g>"]


def _flatten(drawing):
    if isinstance(drawing, str):
        yield drawing
    else:
        for part in drawing:
            yield from _flatten(part)


@dataclass
class Picture:
    """One file. `border` is the nine-slice border (left, top, right, bottom), if it has one."""

    name: str
    width: int
    height: int
    drawing: list
    border: tuple = ()

    def document(self):
        body = "\n".join(_flatten(self.drawing))
        gradients = dict.fromkeys(_GRADIENT.findall(body))
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                 f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">',
                 "<!-- Made by tools/art/make_interface.py; do not edit. -->"]
        if gradients:
            lines += ["<defs>", *gradients, "</defs>"]
        return "\n".join([*lines, _GRADIENT.sub("", body), "</svg>", ""])

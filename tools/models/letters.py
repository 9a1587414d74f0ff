"""A chunky alphabet, each letter a few strokes on a grid two wide and three high."""

import numpy as np

from mesh import join, ramp, unit
from shapes import arc, spline, tube

SHADES = {-0.1: "#8F4200", 0.1: "#E08A00", 0.3: "#FFD21F", 0.42: "#FFEE8A"}


def line(*points):
    """Straight strokes from each point to the next."""
    return [list(pair) for pair in zip(points, points[1:])]


def bowl(top, bottom, reach):
    """The loop of a B, a P or an R."""
    radius = (top - bottom) / 2
    return [[(0, top), *arc(reach - radius, bottom + radius, radius, radius, 90, -90, 5),
             (0, bottom)]]


STEM = line((0, 0), (0, 3))
RING = [arc(1, 1.5, 1.2, 1.5, 90, 450, 14)]
STROKES = {
    "A": line((-0.15, 0), (1, 3), (2.15, 0)) + line((0.25, 0.8), (1.75, 0.8)),
    "B": STEM + bowl(3, 1.58, 1.8) + bowl(1.58, 0, 2),
    "C": [arc(1.2, 1.5, 1.3, 1.5, 48, 312, 10)],
    "D": STEM + [[(0, 3), *arc(0.7, 1.5, 1.4, 1.5, 90, -90, 7), (0, 0)]],
    "E": line((1.9, 3), (0.1, 3), (0.1, 0), (1.9, 0)) + line((0.1, 1.5), (1.5, 1.5)),
    "F": line((1.9, 3), (0.1, 3), (0.1, 0)) + line((0.1, 1.5), (1.5, 1.5)),
    "G": [arc(1.1, 1.5, 1.25, 1.5, 52, 325, 10)] + line((2.12, 0.64), (2.15, 1.3), (1.25, 1.3)),
    "H": STEM + line((2, 0), (2, 3)) + line((0, 1.5), (2, 1.5)),
    "I": line((1, 0), (1, 3)) + line((0.3, 3), (1.7, 3)) + line((0.3, 0), (1.7, 0)),
    "J": [[(1.8, 3), *arc(0.95, 0.85, 0.85, 0.85, 0, -175, 6)]] + line((0.9, 3), (1.8, 3)),
    "K": STEM + line((1.9, 3), (0.1, 1.3)) + line((0.7, 1.8), (2, 0)),
    "L": line((0.2, 3), (0.2, 0), (1.9, 0)),
    "M": line((-0.3, 0), (-0.25, 3), (1, 1), (2.25, 3), (2.3, 0)),
    "N": line((0, 0), (0, 3), (2, 0), (2, 3)),
    "O": RING,
    "P": STEM + bowl(3, 1.25, 2),
    "Q": RING + line((1.25, 0.9), (2.25, -0.15)),
    "R": STEM + bowl(3, 1.35, 1.9) + line((0.9, 1.35), (2, 0)),
    "S": [spline([(1.85, 2.65), (1, 3), (0.15, 2.4), (0.6, 1.68), (1.45, 1.35), (1.9, 0.62),
                  (1, 0), (0.05, 0.42)], 15)],
    "T": line((1, 0), (1, 3)) + line((-0.1, 3), (2.1, 3)),
    "U": [[(0, 3), *arc(1, 1, 1, 1, 180, 360, 6), (2, 3)]],
    "V": line((-0.1, 3), (1, 0), (2.1, 3)),
    "W": line((-0.6, 3), (0.1, 0), (1, 2.1), (1.9, 0), (2.6, 3)),
    "X": line((0, 0), (2, 3)) + line((0, 3), (2, 0)),
    "Y": line((-0.05, 3), (1, 1.35), (2.05, 3)) + line((1, 1.35), (1, 0)),
    "Z": line((0, 3), (2, 3), (0, 0), (2, 0)),
}


def letter(name):
    """Lies flat with its top towards +z, readable from above; gold with darker sides."""
    strokes = [rounded([(1 - u, 0, v - 1.5) for u, v in stroke]) for stroke in STROKES[name]]
    return join(strokes).paint(lambda x, y, z: ramp(y, SHADES)).scale(0.4)


def rounded(path, radius=0.46):
    """A thick stroke with domed ends."""
    path = np.asarray(path, float)
    ends = [path[end] + unit(path[end] - path[inner]) * radius * 0.65
            for end, inner in ((0, 1), (-1, -2))]
    return tube([ends[0], *path, ends[1]], [radius * 0.72, *[radius] * len(path), radius * 0.72],
                8, cap=0.45)

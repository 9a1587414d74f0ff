"""The bony fish: side views facing right, about 200 long, built on one adjustable body."""

import math
from dataclasses import dataclass

import numpy as np

from drawing import (NAVY, WHITE, curve, darker, dots, flat, inked, line, oval, place,
                     polar, polygon, tube, vertical)
from faces import cheek, eye


@dataclass
class Body:
    """Points on it are (u, v): u from tail 0 to nose 1, v from back -1 to belly 1."""
    depth: float
    back: str
    side: str
    belly: str = "#FFF8EA"
    fullest: float = 0.6
    snout: float = 0.62  # 0.5 is round, 1 is pointed.
    wrist: float = 8

    def at(self, u, v):
        if u < self.fullest:
            swell = math.sin(math.pi / 2 * u / self.fullest) ** 1.4
            half = self.wrist + (self.depth - self.wrist) * swell
        else:
            half = self.depth * (1 - ((u - self.fullest) / (1 - self.fullest)) ** 2) ** self.snout
        return -68 + 168 * u, half * v

    def skin(self):
        steps = [0, 0.02, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.88, 0.94, 0.98]
        rim = [self.at(u, -1) for u in steps] + [(100, 0)] + [self.at(u, 1) for u in steps[::-1]]
        paint = vertical(-self.depth, self.depth * 0.8, self.back, self.side, self.belly)
        return [inked(curve(rim, closed=True), paint),
                self.stripe(-0.74, WHITE, 3, 0.35, 0.45, 0.78)]

    def stripe(self, v, colour, width, opacity, start=0.05, end=0.7):
        return line(curve([self.at(u, v) for u in np.linspace(start, end, 6)]), colour, width,
                    opacity)

    def spots(self, spots, colour, opacity=1):
        return dots([(*self.at(u, v), radius) for u, v, radius in spots], colour, opacity)

    def scales(self):
        places = (self.at(u + row % 2 * 0.04, v) for u in np.arange(0.2, 0.64, 0.08)
                  for row, v in enumerate((-0.45, -0.1, 0.25)))
        return line("".join(f"M{x:.1f} {y - 4:.1f}q-5 4 0 8" for x, y in places),
                    darker(self.back), 1.4, 0.35)

    def fin(self, start, end, heights, colour, spiny=False):
        """A fin along the back, or for negative heights along the belly; tail end first."""
        roots = [self.at(u, -0.9 * np.sign(heights[0]))
                 for u in np.linspace(start, end, len(heights))]
        tips = [(x - abs(height) * 0.55, y - height) for (x, y), height in zip(roots, heights)]
        edge = curve(tips)[1:]
        if spiny:
            edge = "{:.1f} {:.1f}".format(*tips[0]) + "".join(
                f"Q{(x0 + x1) / 2 + 5:.1f} {(y0 + y1) / 2 + 9:.1f} {x1:.1f} {y1:.1f}"
                for (x0, y0), (x1, y1) in zip(tips, tips[1:]))
        (x0, y0), (x1, y1) = roots[0], roots[-1]
        outline = f"M{x0:.1f} 0V{y0:.1f}L{edge}L{x1 + 4:.1f} {y1:.1f}V0Z"
        rays = "".join(polygon(ray) for ray in zip(roots, tips))
        return [inked(outline, colour), line(rays, darker(colour, 0.4), 1.3, 0.6)]

    def face(self, size=10):
        (x, top), (_, bottom) = self.at(0.74, -0.45), self.at(0.74, 0.7)
        return [line(f"M{x:.1f} {top:.1f}Q{x - 13:.1f} 4 {x + 2:.1f} {bottom:.1f}",
                     darker(self.back, 0.4), 2, 0.7),
                cheek(*self.at(0.82, 0.42), 6), eye(*self.at(0.85, -0.25), size),
                line("M97 4Q91 11 82 8", NAVY, 2.2)]


def _tail(colour, height=32, notch=14, lower=1):
    """The notch is how deeply it forks; a negative one makes it round."""
    low = height * lower
    return [inked(f"M-60 -6Q-78 {-height * 0.75} -102 {-height}Q{-100 + notch * 0.4} -12 "
                  f"{-102 + notch} 0Q{-100 + notch * 0.4} 12 {-102 * lower ** 0.3:.1f} {low}"
                  f"Q-78 {low * 0.75} -60 6Z", colour),
            line(f"M-68 -3L-92 {-height * 0.62:.1f}M-68 3L-92 {low * 0.62:.1f}M-68 0H{-96 + notch}",
                 darker(colour, 0.4), 1.3, 0.6)]


def _flipper(colour, x=46, y=10, scale=1, turn=-20):
    return place([inked("M0 -4Q-16 -12 -32 -4Q-28 10 0 4Z", colour, 2 / scale),
                  line("M-3 -1L-25 -4M-3 1L-21 3", darker(colour, 0.4), 1.2 / scale, 0.6)],
                 x, y, scale, turn)


def golden_redfish():
    body, fin = Body(42, "#E8401F", "#FF8A3C", "#FFDDA6"), "#FF6A3A"
    return [_tail(fin, 30, 7), body.fin(0.14, 0.3, [16, 25, 20], fin),
            body.fin(0.33, 0.72, [17, 22, 24, 25, 23, 16], fin, spiny=True),
            body.fin(0.18, 0.32, [-14, -24, -22], fin), body.fin(0.55, 0.64, [-14, -22], fin),
            body.skin(), body.scales(), _flipper("#FFB04A", scale=1.15), body.face(14)]


def annular_seabream():
    body, fin = Body(50, "#A9B063", "#E6E8CC", fullest=0.56, snout=0.78), "#D3D6A0"
    return [_tail(fin, 34, 20), body.fin(0.14, 0.7, [12, 15, 17, 20, 22, 22, 20, 13], fin, True),
            body.fin(0.15, 0.34, [-11, -16, -20], "#FFD23F"),
            body.fin(0.54, 0.64, [-14, -24], "#FFC21F"), body.skin(), body.scales(),
            flat(polygon([body.at(0.04, -1), body.at(0.11, -1), body.at(0.11, 1),
                          body.at(0.04, 1)]),
                 "#1D2533"), _flipper("#F3EBB8", scale=1.2), body.face(11)]


def european_flounder():
    body, fin = Body(47, "#8A7040", "#A88B52", "#937845", 0.52, 0.66), "#C7A96B"
    fringe = [9, 15, 20, 24, 23, 18, 13, 9, 6]
    return [_tail(fin, 23, -5), body.fin(0.1, 0.88, fringe, fin),
            body.fin(0.1, 0.72, [-height for height in fringe], fin), body.skin(),
            body.spots([(0.3, 0.1, 8), (0.5, -0.45, 9), (0.55, 0.55, 8), (0.14, 0, 5)], "#5C4A2A",
                       0.4),
            body.spots([(0.2, -0.4, 3.5), (0.36, -0.55, 4.5), (0.42, 0.5, 4.5), (0.46, -0.05, 4),
                        (0.62, -0.5, 4), (0.25, 0.55, 3), (0.68, 0.55, 3.5)], "#FF8A3C"),
            _flipper(fin, 46, 4, 0.8, 0), eye(62, -19, 10), eye(77, -5, 10), cheek(66, 14, 6),
            line("M96 6Q88 17 78 14", NAVY, 2.2)]


def european_bass():
    body, fin = Body(31, "#56738C", "#C4D5E0", snout=0.72, wrist=10), "#8AA3B8"
    return [_tail(fin, 30, 13), body.fin(0.16, 0.36, [10, 17, 22], fin),
            body.fin(0.42, 0.66, [11, 21, 28, 28, 20], fin, spiny=True),
            body.fin(0.17, 0.33, [-10, -16, -20], fin), body.fin(0.56, 0.64, [-11, -20], fin),
            body.skin(), body.scales(), body.stripe(-0.25, NAVY, 1.5, 0.5),
            body.spots([(0.72, -0.15, 5.5)], NAVY, 0.6), _flipper("#C9D8E2"), body.face()]


def bullet_tuna():
    body, fin = Body(29, "#173F8F", "#7FB5DE", fullest=0.56, snout=0.85, wrist=4), "#35589F"
    finlets = [body.fin(u, u + 0.04, [side * 7, side * 2], "#9FB8DA")
               for u in (0.07, 0.13, 0.19) for side in (1, -1)]
    waves = "".join("M{:.1f} {:.1f}q-6 3 -3 7t-4 7".format(*body.at(u, -0.92))
                    for u in np.arange(0.22, 0.56, 0.06))
    return [_tail(fin, 42, 25), finlets, body.fin(0.27, 0.33, [6, 17], fin),
            body.fin(0.52, 0.67, [6, 13, 28], fin), body.fin(0.25, 0.31, [-6, -16], fin),
            body.fin(0.6, 0.66, [-8, -14], fin), body.skin(), line(waves, NAVY, 2.6),
            _flipper(fin, y=5, scale=0.8, turn=0), body.face(9)]


def red_gurnard():
    body, fin = Body(32, "#D52B3A", "#FF6F66", "#FFE0D2", 0.74, 0.72, 6), "#F7564F"
    fan = "M0 0L" + curve([polar(50, angle) for angle in range(205, 290, 20)])[1:] + "Z"
    rays = "".join(polygon([(0, 0), polar(48, angle)]) for angle in range(221, 280, 16))
    return [_tail(fin, 24, 8), body.fin(0.1, 0.48, [9, 12, 15, 16, 17, 17], fin),
            body.fin(0.54, 0.72, [13, 26, 36, 38], fin, spiny=True),
            body.fin(0.1, 0.42, [-8, -11, -12, -13], "#FFB0A0"),
            [tube(f"M{x} 22q12 12 6 24l5 8", "#FF8F7A", 3) for x in (42, 53, 64)],
            body.skin(), body.stripe(-0.2, "#FFE0D2", 2, 0.7),
            place([inked(fan, "#FF9457"), line(rays, "#B5243A", 1.6)], 44, 8), body.face(11)]


def flathead_grey_mullet():
    body, fin = Body(29, "#5E7570", "#C2CCC8", snout=0.44, wrist=10), "#94A5A0"
    return [_tail(fin, 33, 18), body.fin(0.18, 0.3, [8, 13, 21], fin),
            body.fin(0.47, 0.58, [12, 21, 26, 24], fin, spiny=True),
            body.fin(0.18, 0.3, [-8, -13, -20], "#D8CE8E"), body.fin(0.52, 0.6, [-10, -18], fin),
            body.skin(), [body.stripe(v, "#3E524F", 2, 0.5) for v in (-0.5, -0.2, 0.1, 0.4)],
            _flipper(fin, y=0, turn=10), dots([(46, 0, 4)], "#2F5FB0"), body.face()]


def atlantic_salmon():
    body, fin = Body(29, "#2F7489", "#DDD3DA", fullest=0.54, snout=0.76), "#6C95A6"
    spots = [(0.16 + index * 0.038, -0.2 - index * 7 % 5 * 0.13, 1.9) for index in range(15)]
    return [_tail(fin, 28, 9), inked(oval(-42, -17, 7, 6), fin),
            body.fin(0.42, 0.58, [10, 18, 26], fin), body.fin(0.14, 0.25, [-8, -14, -19], fin),
            body.fin(0.42, 0.49, [-9, -17], fin), body.skin(),
            body.stripe(0.05, NAVY, 1.3, 0.35), body.spots(spots, NAVY),
            _flipper(fin, y=15, scale=0.9), body.face(9)]


def flying_fish():
    body, fin = Body(20, "#1F5FC0", "#8CC6F0", fullest=0.68, snout=0.56, wrist=5), "#5C9BE0"
    wing = [inked("M4 2C0 -40 -36 -72 -92 -80C-88 -44 -56 -6 -8 6Z",
                  vertical(-80, 0, "#7FD0F5", "#DDF5FF")),
            line("M0 0Q-24 -50 -80 -73M0 0L-80 -58M0 0L-68 -38M0 0L-48 -16", "#3D86CF", 1.5)]
    return [place(wing, 44, 4, 0.85, -78), _tail(fin, 22, 20, 1.6),
            body.fin(0.12, 0.26, [6, 10, 13], fin), _flipper("#B5E4FA", -8, 13, 1, -35),
            body.skin(), place(wing, 46, 0, 1, 4), body.face(10)]

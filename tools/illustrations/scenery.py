"""Water, seabed and what grows there. Growing things stand on their origin, about 100 high."""

import math
import random
from dataclasses import dataclass

from creatures import minnow
from drawing import (CORAL, FOAM, NAVY, SUN, WHITE, Shape, blend, box, curve, darker, dots, flat,
                     glow, lighter, line, oval, place, polar, polygon, taper, vertical)

CYAN, MAGENTA = "#5CF2F0", "#FF6FD8"


@dataclass(frozen=True)
class Waters:
    surface: str
    depths: str
    sand: str
    rock: str
    sunlight: float


SHALLOWS = Waters("#9BF2E6", "#1FA9C6", "#F7DCA0", "#8D9CB5", 0.5)
HARBOUR = Waters("#A6E6B0", "#16807F", "#DDB96C", "#6C8478", 0.4)
DEEP = Waters("#3F47B0", "#17154E", "#463C7E", "#2A2757", 0.1)
NIGHT = Waters("#3B68C0", "#1B2F70", "#B5A9B8", "#4C5590", 0.2)
OPEN_SEA = Waters("#7FDDF5", "#1775BA", "#F0D9A6", "#7189AD", 0.42)


def _ridge(width, y, rise, steps, seed):
    dice = random.Random(seed)
    return curve([(width * step / steps, y - dice.uniform(0, rise)) for step in range(steps + 1)])


def water(waters, width, height, horizon, seed):
    """Sunlit water with reefs fading into the distance."""
    dice = random.Random(seed)
    light = vertical(0, horizon, (WHITE, waters.sunlight), (WHITE, 0))
    tops = [width * (index + dice.uniform(0.1, 0.8)) / 4.6 for index in range(4)]
    shafts = [flat(polygon([(x, 0), (x + dice.uniform(14, 36), 0), (x + 20, horizon),
                            (x - 60, horizon)]), light) for x in tops]
    reefs = [flat(_ridge(width, horizon - lift, rise, steps, seed + steps) + f"V{height}H0Z",
                  darker(waters.depths, shade), 0.35)
             for lift, rise, steps, shade in [(30, 80, 6, 0.1), (4, 46, 9, 0.25)]]
    specks = [(dice.uniform(0, width), dice.uniform(0, horizon), dice.uniform(0.8, 2))
              for _ in range(30)]
    return [flat(box(0, 0, width, height), vertical(0, horizon, waters.surface, waters.depths)),
            shafts, reefs, dots(specks, WHITE, 0.4),
            flat(_ridge(width, 24, 16, 12, seed) + "V0H0Z", WHITE, waters.sunlight * 0.6)]


def seabed(waters, width, height, horizon, seed):
    """Rippled sand and pebbles from the horizon down."""
    dice = random.Random(seed)
    sand = waters.sand
    marks = [(dice.uniform(0, width), dice.uniform(horizon + 16, height)) for _ in range(34)]
    ripples = "".join(f"M{x - 20:.0f} {y:.0f}q11 -6 22 0t22 0" for x, y in marks[:14])
    return [flat(_ridge(width, horizon, 16, 4, seed) + f"V{height}H0Z",
                 vertical(horizon - 16, horizon + 60, blend(sand, waters.depths, 0.35), sand)),
            line(ripples, lighter(sand, 0.4), 2.5, 0.6),
            flat("".join(oval(x, y, dice.uniform(2, 4.5), 2) for x, y in marks[14:]), darker(sand),
                 0.4)]


def seagrass(colour="#3DBB6C"):
    blades = [(-16, 70, -20), (14, 82, 22), (-7, 104, -10), (20, 54, 24), (4, 92, 6),
              (-20, 46, -22)]
    return [flat(f"M{x - 4} 0Q{x - 8} {-tall / 2} {x + lean} {-tall}"
                 f"Q{x + 4} {-tall / 2} {x + 5} 0Z",
                 vertical(-100, 0, lighter(colour, 0.1 * (index % 4)),
                          darker(colour, 0.3 - index * 0.04)))
            for index, (x, tall, lean) in enumerate(blades)]


def kelp(height, colour, sway=0):
    spine = [(11 * math.sin(y / 48 + sway) - 11 * math.sin(sway), -y) for y in range(0, height, 26)]
    leaf = [flat("M0 0C-13 -14 -11 -34 3 -56C4 -36 17 -18 0 0Z",
                 vertical(-56, 0, lighter(colour, 0.2), colour)),
            dots([(0, -4, 4)], lighter(colour, 0.3))]
    return [line(curve(spine), darker(colour, 0.15), 4),
            [place(leaf, x, y, 1, -42 if index % 2 else 42, index % 2)
             for index, (x, y) in enumerate(spine[1:])], place(leaf, *spine[-1])]


def coral(colour=CORAL):
    branches = ("M0 0V-34Q2 -60 -4 -88M0 -22Q-32 -26 -34 -62M-28 -38Q-48 -38 -52 -52"
                "M0 -34Q30 -36 30 -76M26 -48Q46 -48 48 -64"
                "M-1 -58Q-18 -62 -20 -78M0 -62Q12 -70 13 -86")
    return [line(branches, darker(colour, 0.15), 12), place(line(branches, colour, 8), -1, -1),
            dots([(-5, -88, 3), (-35, -62, 3), (29, -76, 3), (47, -64, 3), (-21, -78, 3),
                  (12, -86, 3),
                  (-52, -52, 3)], lighter(colour, 0.6))]


def sponge(colour=SUN):
    def pipe(tall):
        return [flat(f"M-7 0Q-14 {-tall / 2} -12 {-tall}H12Q14 {-tall / 2} 7 0Z",
                     vertical(-tall, 0, colour, darker(colour, 0.3))),
                Shape(oval(0, -tall, 11, 4.5), darker(colour, 0.5), lighter(colour, 0.4), 3)]
    return [place(pipe(tall), x, 0, 1, x * 1.5) for x, tall in [(0, 72), (-12, 48), (12, 36)]]


def rock(colour):
    return [flat(oval(4, 1, 66, 9), NAVY, 0.16),
            flat("M-56 0Q-60 -24 -40 -44Q-20 -66 12 -60Q44 -54 54 -22Q60 2 44 3H-46Z",
                 vertical(-62, 4, lighter(colour, 0.18), darker(colour, 0.22))),
            flat("M-40 -36Q-20 -60 10 -55Q24 -52 30 -44Q-8 -48 -40 -36Z", WHITE, 0.2),
            dots([(22, -24, 5), (34, -14, 3), (-22, -16, 3.5)], NAVY, 0.16)]


def star(colour, points=5, waist=0.45):
    """A star of radius 20 with soft tips: a starfish, or with four points a sparkle."""
    return Shape(polygon([polar(20 * (waist if step % 2 else 1), step * 180 / points)
                          for step in range(points * 2)]), colour, colour, 10 * waist)


def starfish(x, y, colour=CORAL):
    return place([star(colour),
                  dots([(*polar(10, turn), 1.8) for turn in range(0, 360, 72)], FOAM)],
                 x, y, 0.7, x)


def sparkles(spots, colour=WHITE):
    return [place(star(colour, 4, 0.22), x, y, radius / 20) for x, y, radius in spots]


def bubbles(x, y, count=4):
    """A string of bubbles rising from (x, y)."""
    bubble = [flat(oval(0, 0, 10), WHITE, 0.2), line(oval(0, 0, 10), WHITE, 1.8, 0.75),
              line("M-6 -1Q-5 -5 -1 -6", WHITE, 2)]
    return [place(bubble, x + 9 * math.sin(step * 2.2), y - step * 21, 0.4 + step * 0.14)
            for step in range(count)]


def school(x, y, colour, flip=False):
    spots = [(0, 0), (-30, -16), (-26, 16), (-58, 0), (-64, -28), (-84, 18)]
    return place([place(minnow(colour), *spot, 0.75, -6) for spot in spots], x, y, flip=flip)


def plankton(trail, seed):
    """Glowing specks strewn about the points of a trail."""
    dice = random.Random(seed)
    specks = [(x + dice.gauss(0, 13), y + dice.gauss(0, 11), dice.uniform(1, 3))
              for x, y in trail for _ in range(7)]
    return [[glow(x, y, 46, CYAN, 0.55) for x, y in trail], dots(specks, "#D8FFFA"),
            sparkles([(x, y, 8) for x, y in trail[::2]])]


def volcano():
    return [glow(0, -150, 110, "#FF7A59", 0.8),
            dots([(-6, -172, 16), (12, -196, 21), (-8, -226, 27)], "#C59BE8", 0.25),
            flat("M-150 0Q-60 -50 -30 -146Q0 -136 30 -146Q60 -50 150 0Z",
                 vertical(-146, 0, "#A35BA8", "#5E449C", "#3A3180")),
            flat(oval(0, -146, 30, 7), "#FFB04A"),
            [flat(taper(flow, 5, 1), vertical(-146, -40, "#FFB04A", "#FF4F7B"))
             for flow in ([(-14, -142), (-20, -112), (-38, -86), (-42, -56)],
                          [(12, -142), (14, -118), (28, -92)])]]


def _flora(waters):
    """The tall plant, the bushy one and the small one of these waters."""
    if waters is HARBOUR:
        return kelp(270, "#7FA834"), seagrass("#C9A53A"), sponge("#E0763A")
    if waters is DEEP:
        return ([glow(0, -56, 100, MAGENTA, 0.5), coral(MAGENTA)], seagrass("#6F63DA"),
                [glow(0, -50, 80, CYAN, 0.55), sponge(CYAN)])
    if waters is NIGHT:
        return seagrass("#2F8F8F"), coral("#C277B8"), sponge("#8C9BE8")
    return place(seagrass(), scale=1.4), coral("#FF7D8C"), sponge()


def sea(waters, size, horizon, seed, distance=()):
    """A whole backdrop, framed by rocks and plants; `distance` stands behind the seabed."""
    width, height = size
    tall, bushy, small = _flora(waters)
    haze = blend(waters.depths, waters.surface, 0.14)
    forest = [place(kelp(210 + x * 7 % 90, haze, x), x, horizon, 0.85)
              for x in range(60, width, 72) if waters is HARBOUR]
    left = [place(tall, 30, 4), place(rock(waters.rock), 14, 26, 0.85), place(small, 62, 30, 0.62)]
    right = [place(tall, -12, 0, 0.9, flip=True), place(bushy, -48, 12, 0.8),
             place(rock(waters.rock), -14, 30, 0.7, flip=True)]
    if seed % 2:
        left, right = place(right, flip=True), place(left, flip=True)
    meadow = [place(seagrass(blend(waters.depths, "#3DBB6C", 0.45)), width * u, horizon + 2, scale)
              for u, scale in [(0.27, 0.4), (0.36, 0.28), (0.7, 0.36)] if waters is not DEEP]
    return [water(waters, width, height, horizon, seed), forest, distance,
            seabed(waters, width, height, horizon, seed), meadow,
            place(left, 0, horizon), place(right, width, horizon)]

"""The layers that every underwater scene is built from, and each region's colours and life."""

import math
from dataclasses import dataclass

from . import scenery
from .objects import FISH, at
from .style import CORAL, CREAM, GREEN, NAVY, ORANGE, PINK, PURPLE, WHITE, YELLOW, bubble, glow
from .svg import box, dot, fill, mix, place, polygon, rounded, spline, stroke, vertical

WIDTH, HEIGHT = 1680, 720
CYAN, MAGENTA = "#4DF0FF", "#FF5FD2"


@dataclass(frozen=True)
class Habitat:
    """Colours run from top to bottom. A kind of life is (scenery function, colours)."""

    water: tuple
    light: str
    ground: tuple
    trail: str
    stone: str
    turf: str
    tall: tuple
    low: tuple
    small: tuple
    canopy: int = 105  # How high the tall kinds grow.


SHALLOWS = Habitat(
    water=("#7DF0E8", "#2FC0DA", "#1E98CC"), light="#FFFFE0",
    ground=("#74D2D2", "#C4E4BC", "#F4DC9C", "#EDC47E"), trail="#FFF6DA", stone="#8C9CC0",
    turf="#58C98C",
    tall=((scenery.seagrass, (GREEN, "#35B88A", "#8FD64C")), (scenery.fan_coral, (PINK, PURPLE))),
    low=((scenery.branch_coral, (CORAL, PINK, ORANGE)), (scenery.sponge, (PURPLE, YELLOW, ORANGE)),
         (scenery.dome_coral, (PINK, YELLOW)), (scenery.anemone, (CORAL, "#C98BFF"))),
    small=((scenery.starfish, (CORAL, ORANGE, PURPLE)), (scenery.shell, (PINK, CREAM))))

HARBOUR = Habitat(
    water=("#8FDCB0", "#2FA592", "#187A7C"), light="#FBFFC8",
    ground=("#35988A", "#7FAA7C", "#C2AE68", "#B48C4A"), trail="#F3DFA6", stone="#66848A",
    turf="#4A8F52",
    tall=((scenery.kelp, ("#86B83C", "#C2AE38", "#3FA060")),),
    low=((scenery.barrel, (scenery.RUST, "#3F8FB0")), (scenery.tyre, ("#4A5A68",)),
         (scenery.seagrass, ("#4FB070", "#9CC044")), (scenery.sponge, (ORANGE,)),
         (scenery.seagrass, ("#2F9A7A",))),
    small=((scenery.bottle, ("#7FE0C0", "#9CD4F0")), (scenery.starfish, (ORANGE, CORAL)),
           (scenery.shell, (CREAM,))),
    canopy=190)

DEEP = Habitat(
    water=("#4A4CC0", "#2F2C8C", "#231E66"), light="#9FC4FF",
    ground=("#342E84", "#403A88", "#3A3272", "#28214F"), trail="#9C96DC", stone="#4A4884",
    turf="#6A3CB4",
    tall=((scenery.glow_stalks, (CYAN, MAGENTA)), (scenery.fan_coral, (MAGENTA, PURPLE))),
    low=((scenery.crystals, (CYAN, MAGENTA)), (scenery.branch_coral, (CYAN, MAGENTA)),
         (scenery.anemone, (CYAN, PURPLE)), (scenery.sponge, (PURPLE, "#5C8CFF"))),
    small=((scenery.starfish, (MAGENTA, CYAN)), (scenery.shell, (PURPLE,))))


def light_ray(x, width, slant, length, colour, opacity):
    """A shaft from the surface, softened by drawing it at three widths."""
    paint = vertical(0, length, colour, (colour, 0.45), (colour, 0))
    return [fill(polygon((x - half, 0), (x + half, 0), (x + slant + half * 2.2, length),
                         (x + slant - half * 2.2, length)), paint, opacity / 3)
            for half in (width * 0.5, width * 0.38, width * 0.24)]


def water(rng, habitat, depth):
    """Open water down to `depth`, with the sun and the ripples of the surface."""
    glints = [dot(rng.uniform(0, WIDTH), rng.uniform(0, 8) ** 2, rng.uniform(24, 80), habitat.light,
                  rng.uniform(0.08, 0.22), 0.06) for _ in range(60)]
    return [fill(box(0, 0, WIDTH, HEIGHT), vertical(0, depth, *habitat.water)),
            glow(760, -20, 620, habitat.light, 0.55, 0.55), glints]


def sunbeams(rng, habitat, opacity):
    return [light_ray(x + rng.uniform(-40, 40), rng.uniform(40, 110), (x - 700) * 0.36,
                      rng.uniform(480, 700), habitat.light, opacity * rng.uniform(0.6, 1))
            for x in range(240, 1500, 170)]


def skyline(rng, y, swell, step=140):
    """Points across the whole picture that rise and fall about a height."""
    return [(x, y + rng.uniform(-swell, swell)) for x in range(-step, WIDTH + 2 * step, step)]


def land(points, paint):
    """Everything below a skyline."""
    return fill(f"{spline(points)}L{points[-1][0]} {HEIGHT}L{points[0][0]} {HEIGHT}Z", paint)


def far_reef(rng, y, height, colour):
    """A hazy row of stacks and weed, highest towards the picture's sides."""
    shapes = [land(skyline(rng, y - 12, 14), colour)]
    for x in range(0, WIDTH + 1, 120):
        top = y - height * rng.uniform(0.3, 1) * (0.3 + 0.9 * abs(x / (WIDTH / 2) - 1))
        half, rise = rng.uniform(36, 66), y - top
        foot = half * 1.4 + rise * 0.3
        crag = [(x - foot, y + 30), (x - foot * 0.8, y - rise * 0.4),
                (x - half * 1.1, y - rise * 0.5),
                (x - half * 0.7, top), (x + half * 0.6, top - 8), (x + half, y - rise * 0.7),
                (x + foot * 0.7, y - rise * 0.62), (x + foot, y + 30)]
        shapes.append(fill(rounded(crag, 14), colour))
        tuft = [scenery.blade(slot * 7, rng.uniform(26, 34 + height * 0.14), slot * 12, 4, colour)
                for slot in range(-2, 3)]
        shapes.append(place(tuft, x + rng.uniform(-10, 10), top + 8))
    return shapes


def seabed(rng, habitat, horizon):
    """Dunes, ripples, pebbles and dappled light from the horizon down."""
    paint = vertical(horizon, HEIGHT, *habitat.ground)
    shapes = [land(skyline(rng, horizon, 10), paint)]
    for y in range(horizon + 60, HEIGHT, 105):
        crest = skyline(rng, y, 28, 240)
        shapes.append(land(crest, vertical(y - 30, y + 90, (WHITE, 0.13), (WHITE, 0))))
        shapes.append(stroke(spline(crest), NAVY, 4, 0.05))
    for _ in range((HEIGHT - horizon) // 4):
        x, y = rng.uniform(0, WIDTH), rng.uniform(horizon + 30, HEIGHT)
        size = y / HEIGHT * rng.uniform(0.7, 1.3)
        ripple = spline([(x + step * 20 * size, y + 3 * size * (-1) ** step) for step in range(4)])
        shapes += [stroke(ripple, *rng.choice(((WHITE, 3 * size, 0.2), (NAVY, 3 * size, 0.07)))),
                   dot(rng.uniform(0, WIDTH), y, rng.uniform(2, 6) * size, habitat.stone, 0.4, 0.6)]
    return shapes


def shoal(rng, x, y, count, colour, opacity, flip=False):
    fishes = [at(fill(FISH, colour, opacity), math.cos(index * 2.4) * 32 * index ** 0.5,
                 math.sin(index * 2.4) * 13 * index ** 0.5, rng.uniform(0.22, 0.34))
              for index in range(count)]
    return place(fishes, x, y, turn=rng.uniform(-10, 10), flip=flip)


def specks(rng, colours, count=70):
    return [dot(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(1, 2.6),
                rng.choice(colours), rng.uniform(0.25, 0.7)) for _ in range(count)]


def bubble_column(rng, x, y):
    return [bubble(x + rng.uniform(-16, 16), y - index * 34, 4 + index * rng.uniform(1, 2.2))
            for index in range(5)]


def standing(drawing, x, y, scale, spread=70):
    """A drawing on the seabed with its shadow."""
    return [glow(x, y + 2, spread * scale, NAVY, 0.32, 0.26), place(drawing, x, y, scale)]


def grow(rng, kinds):
    draw, colours = rng.choice(kinds)
    return draw(rng, rng.choice(colours))


def garden(rng, habitat, x, y, scale, turf=True):
    """A boulder on a patch of turf, with tall life behind it and low life in front."""
    patch = spline([(math.cos(step * math.pi / 5) * rng.uniform(115, 150),
                     math.sin(step * math.pi / 5) * rng.uniform(30, 42) + 8) for step in range(10)],
                   closed=True)
    side = rng.choice((-1, 1))
    parts = [fill(patch, habitat.turf, 0.45) if turf else [], glow(0, 14, 125, NAVY, 0.4, 0.26),
             [place(grow(rng, habitat.tall), dx + rng.uniform(-10, 10), -6, rng.uniform(0.85, 1.15))
              for dx in (-58, 54, 0)],
             place(scenery.rock(rng, habitat.stone), side * 14, 4, rng.uniform(0.8, 1)),
             place(grow(rng, habitat.low), -side * 58, 20, rng.uniform(0.72, 0.9)),
             place(grow(rng, habitat.low), side * 78, 22, rng.uniform(0.55, 0.7)),
             place(scenery.rock(rng, mix(habitat.stone, WHITE, 0.15)), side * 16, 30, 0.32)]
    return place(parts, x, y, scale)


def foreground(rng, colour):
    """Dark weed and stones along the bottom edge, close to the viewer."""
    shapes = []
    for x in range(0, WIDTH + 1, 60):
        size = max(0, abs(x / (WIDTH / 2) - 1) - 0.3) / 0.7
        if size:
            leaves = [scenery.blade(slot * 14, rng.uniform(50, 190) * size + 20, slot * 26, 8,
                                    colour)
                      for slot in (-1, 0, 1)]
            shapes.append(place([leaves, dot(0, 0, 58, colour, squash=0.2 + size * 0.7)], x,
                                HEIGHT + 6))
    return shapes

"""The regions' maps: a seabed with a trail that winds through five level spots."""

import math
from dataclasses import dataclass
from random import Random
from typing import Callable

from . import objects, scenery
from .seascape import (CYAN, DEEP, HARBOUR, HEIGHT, MAGENTA, SHALLOWS, WIDTH, Habitat,
                       bubble_column, far_reef, foreground, garden, grow, seabed, shoal, specks,
                       standing, sunbeams, water)
from .style import CORAL, NAVY, ORANGE, PINK, WHITE, YELLOW, darker, glow
from .svg import (Picture, dot, ellipse, mix, place, spline, spline_samples, stroke)

_HORIZON = 190


@dataclass(frozen=True)
class RegionMap:
    """Between its first two and last two points, the trail alternates level spots and bends.

    `landmarks` lists (x, y, half width, drawing) for what stands on the ground; `swimmers` draws
    what floats above it.
    """

    habitat: Habitat
    trail: tuple
    landmarks: Callable
    swimmers: Callable
    seed: int

    @property
    def spots(self):
        """Where the screen puts the level buttons."""
        return self.trail[2:-2:2]


def _shallows_landmarks(rng):
    return [(980, 410, 55, place(scenery.chest(), scale=0.85)),
            (660, 540, 45, scenery.crab(rng, CORAL))]


def _shallows_swimmers(rng):
    return [place(scenery.jellyfish(PINK), 900, 130, 0.65, 12),
            objects.at(objects.fish(), 480, 140, 0.46),
            objects.at(objects.fish(YELLOW), 432, 160, 0.34), bubble_column(rng, 1120, 190)]


def _harbour_landmarks(_):
    posts = [(x, y, 30, scenery.pier_post(y + 10))
             for x, y in ((90, 250), (230, 236), (370, 224), (1440, 230), (1590, 246))]
    return [(850, 290, 125, place(scenery.wreck(), scale=0.85)),
            (830, 680, 60, place(scenery.anchor(), scale=0.85)), *posts]


def _harbour_swimmers(rng):
    return [objects.at(objects.fish(ORANGE), 1090, 170, 0.5, flip=True),
            objects.at(objects.fish(YELLOW), 590, 180, 0.42), bubble_column(rng, 770, 170)]


def _deep_landmarks(_):
    volcanoes = ((770, 295, 0.95, CORAL), (1560, 240, 0.6, MAGENTA), (200, 236, 0.55, CORAL))
    return [(1364, 262, 50, place(scenery.chest(), scale=0.8)),
            *[(x, y, 165 * scale, place(scenery.volcano(lava), scale=scale))
              for x, y, scale, lava in volcanoes]]


def _deep_swimmers(_):
    return [place(scenery.jellyfish(colour), x, y, scale, turn) for colour, x, y, scale, turn in
            ((MAGENTA, 1030, 116, 0.7, 10), (CYAN, 500, 124, 0.6, -12), (CYAN, 1420, 100, 0.5, 8))]


MAPS = (
    RegionMap(SHALLOWS, ((-60, 600), (250, 590), (480, 540), (510, 410), (640, 320), (770, 370),
                         (840, 490), (940, 570), (1080, 550), (1130, 430), (1200, 300), (1420, 270),
                         (1740, 330)), _shallows_landmarks, _shallows_swimmers, 3),
    RegionMap(HARBOUR, ((-60, 370), (260, 350), (480, 320), (510, 450), (620, 560), (750, 530),
                        (840, 430), (930, 480), (1050, 570), (1170, 490), (1190, 330), (1420, 330),
                        (1740, 420)), _harbour_landmarks, _harbour_swimmers, 5),
    RegionMap(DEEP, ((-60, 470), (260, 430), (470, 400), (540, 510), (660, 570), (770, 520),
                     (850, 420), (950, 460), (1060, 560), (1190, 480), (1180, 310), (1270, 256),
                     (1364, 250)), _deep_landmarks, _deep_swimmers, 8))


def _trail(region):
    colour, outline = region.habitat.trail, spline(region.trail)
    rim = mix(region.habitat.ground[3], NAVY, 0.18)
    steps, last = [], region.trail[0]
    for point in spline_samples(region.trail, 60):
        if math.dist(point, last) > 26:
            steps.append(dot(*point, 5.5, rim, squash=0.85))
            last = point
    pads = [[glow(x, y + 34, 96, NAVY, 0.35, 0.55), dot(x, y + 28, 70, rim, squash=0.62),
             dot(x, y + 19, 68, colour, squash=0.6),
             stroke(ellipse(x, y + 19, 56, 32), rim, 2.5, 0.4)] for x, y in region.spots]
    return [stroke(outline, colour, 76, 0.18), place(stroke(outline, rim, 56), y=5),
            stroke(outline, darker(colour, 0.12), 52), stroke(outline, colour, 40), steps, pads]


def _room(region, taken):
    """A test of whether something of a given size can stand at a point without hiding anything."""
    path = list(spline_samples(region.trail, 8))

    def fits(x, y, half_width, height):
        def covers(px, py, margin):
            return abs(px - x) < half_width + margin and y - height - margin < py < y + 16 + margin

        return not (any(covers(*point, 20) for point in path)
                    or any(covers(*spot, 62) for spot in region.spots)
                    or any(math.hypot(x - px, (y - py) * 1.7) < half_width + radius
                           for px, py, radius in taken))

    return fits


def _seabed_life(rng, region):
    """The landmarks, and gardens, plants and shells wherever there is room, from back to front."""
    habitat = region.habitat
    landmarks = region.landmarks(rng)
    things = [(y, standing(drawing, x, y, 1, reach * 1.2)) for x, y, reach, drawing in landmarks]
    taken = [(x, y + below, reach) for x, y, reach, _ in landmarks for below in (-reach / 3, 30)]
    fits = _room(region, taken)
    passes = ((700, 118, habitat.canopy, lambda x, y, size: garden(rng, habitat, x, y, size)),
              (300, 42, 70, lambda x, y, size: standing(grow(rng, habitat.low), x, y, size * 0.7)),
              (130, 26, 20, lambda x, y, size: place(grow(rng, habitat.small), x, y, size * 0.8)))
    for attempts, half_width, height, draw in passes:
        for _ in range(attempts):
            x, y = rng.uniform(0, WIDTH), rng.uniform(_HORIZON + 16, HEIGHT + 10)
            size = (0.3 + 0.75 * y / HEIGHT) * rng.uniform(0.85, 1.1)
            if fits(x, y, half_width * size, height * size):
                taken.append((x, y, half_width * size * 1.1))
                things.append((y, draw(x, y, size)))
    return [drawing for _, drawing in sorted(things, key=lambda thing: thing[0])]


def _map(region):
    rng, habitat = Random(region.seed), region.habitat
    haze = habitat.water[2]
    return [water(rng, habitat, _HORIZON + 40),
            far_reef(rng, _HORIZON - 6, 150, mix(haze, habitat.water[1], 0.4)),
            shoal(rng, 620, 90, 12, NAVY, 0.2), shoal(rng, 1240, 100, 9, NAVY, 0.2, flip=True),
            far_reef(rng, _HORIZON + 6, 70, haze), seabed(rng, habitat, _HORIZON), _trail(region),
            _seabed_life(rng, region), sunbeams(rng, habitat, 0.2), region.swimmers(rng),
            specks(rng, (WHITE, habitat.light)), foreground(rng, mix(haze, NAVY, 0.6))]


def pictures():
    for number, region in enumerate(MAPS, 1):
        yield Picture(f"backgrounds/map_region_{number}", WIDTH, HEIGHT, _map(region))

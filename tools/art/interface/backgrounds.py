"""The scenes behind the front end, the regions' round thumbnails and pieces to animate."""

from random import Random

from . import objects, scenery
from .glyphs import INFINITY, sign
from .objects import FISH, at
from .seascape import (CYAN, DEEP, HARBOUR, HEIGHT, MAGENTA, SHALLOWS, WIDTH, bubble_column,
                       far_reef, foreground, garden, grow, light_ray, seabed, shoal, specks,
                       standing, sunbeams, water)
from .style import (CORAL, GREEN, NAVY, ORANGE, PINK, PURPLE, SEA, WHITE, YELLOW, bubble, glow,
                    shaded)
from .svg import Picture, arc, box, circle, dot, fill, linear, mix, place, polar, rounded, vertical


def _reef_wall(rng, habitat):
    """Overgrown ledges that step down from the left edge towards the middle."""
    shapes = []
    for x, top, haze in ((130, 250, 0.45), (290, 400, 0.25), (90, 500, 0)):
        stone = mix(mix(habitat.stone, SEA, 0.35), habitat.water[2], haze)
        for y in reversed(range(top + 12, 720, 62)):
            shapes.append(place(scenery.rock(rng, stone), x + rng.uniform(-14, 14), y + 36,
                                2.2 + (y - top) / 420, squash=0.7))
        shapes.append(garden(rng, habitat, x, top + 4, 0.9, turf=False))
    return shapes


def _open_water(rng, habitat, horizon):
    deep = habitat.water[2]
    return [water(rng, habitat, horizon),
            far_reef(rng, horizon - 20, 330, mix(deep, habitat.water[1], 0.3)),
            shoal(rng, 520, 330, 13, SEA, 0.3), shoal(rng, 1210, 200, 16, SEA, 0.28, flip=True),
            far_reef(rng, horizon, 170, mix(deep, SEA, 0.35)), seabed(rng, habitat, horizon),
            sunbeams(rng, habitat, 0.34)]


def _splash():
    rng = Random(4)
    return [_open_water(rng, SHALLOWS, 540), _reef_wall(rng, SHALLOWS),
            place(_reef_wall(rng, SHALLOWS), WIDTH, flip=True),
            garden(rng, SHALLOWS, 600, 566, 0.45), garden(rng, SHALLOWS, 1090, 570, 0.5),
            garden(rng, SHALLOWS, 390, 660, 1.3), garden(rng, SHALLOWS, 1320, 668, 1.3),
            standing(scenery.chest(), 1140, 676, 0.9),
            standing(scenery.crab(rng, CORAL), 590, 684, 1),
            place(scenery.starfish(rng, ORANGE), 1030, 694),
            place(scenery.shell(rng, PINK), 680, 640),
            at(objects.fish(), 440, 410, 0.6, -8), at(objects.fish(YELLOW), 490, 452, 0.42, -8),
            at(objects.fish(PINK), 1250, 380, 0.55, 6, flip=True),
            bubble_column(rng, 400, 320), bubble_column(rng, 1290, 320), specks(rng, (WHITE,)),
            foreground(rng, "#0F5580")]


def _loading():
    """Calm and dark, so that a tip and a bar stand out on it."""
    rng = Random(9)
    return [fill(box(0, 0, WIDTH, HEIGHT), vertical(0, HEIGHT, "#2BAED2", "#1A78B0", SEA)),
            glow(840, 0, 700, "#B8FFF4", 0.45, 0.6), far_reef(rng, 600, 380, "#12588E"),
            shoal(rng, 470, 190, 16, NAVY, 0.2), shoal(rng, 1230, 290, 12, NAVY, 0.2, flip=True),
            sunbeams(rng, SHALLOWS, 0.2), far_reef(rng, 660, 240, "#0E4474"),
            place(scenery.jellyfish(PINK), 1270, 130, 0.9, 12),
            place(scenery.jellyfish(CYAN), 400, 380, 0.7, -10),
            [garden(rng, SHALLOWS, x, y, scale) for x, y, scale in
             ((130, 660, 1.3), (1560, 660, 1.3), (400, 700, 1), (1290, 700, 1))],
            fill(box(0, 0, WIDTH, HEIGHT), vertical(380, HEIGHT, (NAVY, 0), (NAVY, 0.5))),
            bubble_column(rng, 250, 420), bubble_column(rng, 1420, 440), specks(rng, (WHITE,)),
            foreground(rng, NAVY)]


def _area_select():
    """A slope from the sunny shallows on the left to the deep on the right."""
    rng = Random(15)
    shade = linear((760, 0), (1560, 160), ("#1E78F0", 0), ("#2A54DC", 0.6), (DEEP.water[1], 0.94))
    dusk = fill(box(0, 0, WIDTH, HEIGHT), shade)
    return [_open_water(rng, SHALLOWS, 570), _reef_wall(rng, SHALLOWS), dusk,
            [standing(grow(rng, HARBOUR.tall), x, 610, scale, 30)
             for x, scale in ((715, 0.7), (765, 0.95), (975, 0.85), (1020, 0.6))],
            standing(scenery.wreck(), 870, 630, 0.55, 170),
            place(_reef_wall(rng, DEEP), WIDTH, flip=True),
            garden(rng, SHALLOWS, 420, 680, 1.1), garden(rng, SHALLOWS, 620, 640, 0.6),
            garden(rng, DEEP, 1120, 650, 0.65), garden(rng, DEEP, 1310, 686, 1.1),
            standing(scenery.crab(rng, CORAL), 720, 696, 0.8),
            place(scenery.jellyfish(MAGENTA), 1440, 110, 0.7, 10),
            bubble_column(rng, 380, 260), specks(rng, (WHITE, CYAN)), foreground(rng, "#123F70")]


def _thumbnail(habitat, things):
    """A round view. The things must stay inside the circle, as nothing can be clipped."""
    left = polar(128, 128, 126, 250)
    ground = arc(128, 128, 126, 110, 250) + f"C60 150 190 186 {256 - left[0]:.1f} {left[1]:.1f}Z"
    hills = arc(128, 128, 126, 92, 268) + "C40 96 70 150 120 146C170 140 200 100 253.9 132.4Z"
    return [dot(128, 128, 126, vertical(0, 190, *habitat.water)),
            glow(128, 70, 68, habitat.light, 0.5),
            fill(hills, mix(habitat.water[2], NAVY, 0.12), 0.7),
            fill(ground, vertical(140, 256, *habitat.ground[1:])), things]


def _thumbnails():
    rng = Random(2)
    shallows = [place(scenery.seagrass(rng, GREEN), 62, 188, 0.8),
                place(scenery.fan_coral(rng, PURPLE), 186, 184, 0.85),
                standing(scenery.branch_coral(rng, CORAL), 118, 204, 1),
                standing(scenery.sponge(rng, YELLOW), 180, 216, 0.6),
                place(scenery.starfish(rng, ORANGE), 98, 232, 0.7),
                at(objects.fish(), 128, 62, 0.62)]
    harbour = [place(scenery.kelp(rng, "#86B83C"), 54, 186, 0.7),
               place(scenery.kelp(rng, "#C2AE38"), 204, 186, 0.68),
               standing(scenery.wreck(), 124, 196, 0.66, 150),
               standing(scenery.barrel(rng, "#3F8FB0"), 164, 230, 0.5),
               standing(scenery.tyre(rng, "#4A5A68"), 92, 230, 0.6)]
    deep = [place(scenery.volcano(CORAL), 128, 196, 0.5, squash=1.05),
            place(scenery.crystals(rng, CYAN), 76, 208, 0.55),
            place(scenery.crystals(rng, MAGENTA), 176, 216, 0.5),
            place(scenery.jellyfish(MAGENTA), 192, 84, 0.55, 12),
            place(scenery.jellyfish(CYAN), 62, 100, 0.45, -12)]
    rays = [place(fill(rounded([(0, 0), (-16, -124), (16, -124)], 2), WHITE, 0.16), 128, 128,
                  turn=a)
            for a in range(0, 360, 30)]
    endless = [shaded(circle(128, 128, 126), PURPLE), rays, glow(128, 128, 120, PINK, 0.7),
               at(sign((INFINITY, 13), colour=YELLOW), 128, 126, 2),
               at(objects.clock(), 128, 206, 0.62), at(objects.mollusc(), 128, 48, 0.52),
               objects.sparkle(60, 66, 12), objects.sparkle(198, 190, 12)]
    scenes = (SHALLOWS, shallows), (HARBOUR, harbour), (DEEP, deep)
    for region, scene in enumerate(scenes, 1):
        yield Picture(f"backgrounds/thumb_region_{region}", 256, 256, _thumbnail(*scene))
    yield Picture("backgrounds/thumb_endless", 256, 256, endless)


def _loose_pieces():
    rng = Random(6)
    pieces = (("bubble", 64, 64, bubble(32, 32, 30)),
              ("fish_silhouette", 64, 40, at(fill(FISH, WHITE), 32, 20, 0.72)),
              ("shoal", 280, 140, shoal(rng, 140, 70, 12, WHITE, 1)),
              ("light_ray", 240, 640, light_ray(120, 104, 0, 640, WHITE, 0.9)),
              ("weed_seagrass", 200, 200, place(scenery.seagrass(rng, GREEN), 100, 200, 1.35)),
              ("weed_kelp", 160, 360, place(scenery.kelp(rng, "#86B83C", 240), 80, 360, 1.35)),
              ("jellyfish", 160, 160, place(scenery.jellyfish(MAGENTA), 80, 80)))
    for name, *rest in pieces:
        yield Picture(f"backgrounds/{name}", *rest)


def pictures():
    for name, draw in (("splash", _splash), ("loading", _loading), ("area_select", _area_select)):
        yield Picture(f"backgrounds/{name}", WIDTH, HEIGHT, draw())
    yield from _thumbnails()
    yield from _loose_pieces()

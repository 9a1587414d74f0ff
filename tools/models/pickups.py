"""What the player collects and steers for: rewards, the exit, checkpoints and the guide arrow."""

import numpy as np

from gltf import Model, Node, single
from letters import STROKES, letter
from mesh import join, mix
from shapes import arc, ball, boulder, fan, lathe, scallop, torus, tube

GOLD, AMBER, SHINE, FOAM, TURQUOISE = "#FFD23F", "#E08A00", "#FFF6B8", "#F4FBFF", "#2EC4C9"
# Flat things lean back by this much, to face a camera that looks along +z and down.
LEAN = -30


def mollusc():
    upper = scallop(7, AMBER, GOLD, SHINE)
    return single((upper + upper.scale(1, -0.6, 1)).scale(0.62).turn(x=LEAN), "gold")


def gem(outline, hub, height, edge, crest):
    """A faceted, two-sided solid over an (x, z) outline."""
    upper = fan((hub[0], height, hub[1]), [(x, 0, z) for x, z in outline]).fade(edge, crest)
    return upper + upper.scale(1, -1, 1)


def speed_boost():
    """A lightning bolt on a ringed badge."""
    half = gem([(-0.26, 0.68), (0.4, -0.12), (-0.06, -0.12), (-0.1, 0.12)], (0, 0.06), 0.24,
               GOLD, SHINE)
    bolt = (half + half.turn(y=180)).scale(1.1).move(y=0.08)
    disc = lathe([(0, -0.06), (0.66, 0), (0, 0.06)], 14).paint(
        lambda x, y, z: mix("#0B3F8F", "#1E8FE8", np.hypot(x, z) / 0.66))
    ring = torus(0.68, 0.085, 14, 4).fade(TURQUOISE, "#C4FFFF")
    return single(join([bolt, disc, ring]).turn(x=LEAN), "gold")


def letters():
    return Model([Node(name, letter(name).turn(x=LEAN), "gold") for name in STROKES])


def exit_arch():
    """A ring of light that stands across the way, held by two clusters of stone."""
    def hoop(radius, thickness):
        return tube([(x, y, 0) for x, y in arc(0, 1.2, radius, radius, -28, 208, 18)], thickness, 6)

    pearls = join(ball(0.24, 6, 4).move(x, y, 0) for x, y in arc(0, 1.2, 3.3, 3.3, 10, 170, 6))
    halo = lathe([(2.3, 0.08), (2.0, 0.08), (1.88, 0.08)], 24, ["#12D9A8", FOAM])
    arch = join([hoop(2.8, 0.3).paint(lambda x, y, z: mix("#00B894", "#9EFFE6", 0.5 - 2 * z)),
                 hoop(2.42, 0.1).paint(FOAM), pearls.paint(GOLD)])
    glow = arch.turn(x=15) + halo
    heap = ((0.85, (2.75, 0.25, 0)), (0.5, (3.4, 0.1, -0.6)), (0.45, (3, 0.1, 0.85)))
    stones = join(boulder(seed, 12).scale(size).move(*place)
                  for seed, (size, place) in enumerate(heap))
    return Model([Node("Base", stones.fade("#4F7F9E", "#D5EEF2").paired()),
                  Node("Ring", glow, "glow")])


def checkpoint():
    """A flat ring of rope, carried by lit buoys."""
    rope = torus(2.2, 0.13, 24, 4).paint(FOAM).patch(
        TURQUOISE, lambda x, y, z: np.degrees(np.arctan2(z, x)) // 15 % 2)
    buoy = lathe([(0, -0.35), (0.36, -0.15), (0.38, 0.1), (0.26, 0.32), (0.1, 0.45), (0.07, 0.75)],
                 7, [AMBER, GOLD, FOAM, GOLD, "#14679E"]).smooth()
    lamp = ball(0.16, 6, 3).paint("#B8FFF0").move(2.2, 0.82, 0)
    return Model([Node("Body", rope + buoy.move(x=2.2).around(6)),
                  Node("Lamps", lamp.around(6), "glow")])


def guide_arrow():
    """Points along +z."""
    outline = [(0, 0.85), (0.72, -0.02), (0.27, 0.02), (0.3, -0.75), (0, -0.58), (-0.3, -0.75),
               (-0.27, 0.02), (-0.72, -0.02)]
    edge = join(tube([(a, 0, b), (c, 0, d)], 0.06, 5)
                for (a, b), (c, d) in zip(outline, outline[1:] + outline[:1]))
    return single(gem(outline, (0, 0.2), 0.2, "#FFB300", SHINE) + edge.paint("#0B2A4A"), "glow")


def models():
    builders = (mollusc, speed_boost, letters, exit_arch, checkpoint, guide_arrow)
    return {build.__name__: build() for build in builders}

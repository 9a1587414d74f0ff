"""Ways of growing that the plants and corals of every region share. All start at y = 0."""

import numpy as np

from mesh import join, unit
from shapes import lathe, ribbon, tube


def rosette(count, seed, build):
    """`count` meshes from `build(size)`, of uneven size, turned by the golden angle."""
    sizes = np.random.RandomState(seed).uniform(0.6, 1, count)
    return join(build(size).turn(y=137.5 * i) for i, size in enumerate(sizes))


def tuft(count, seed, height, width):
    """Blades that arch outward."""
    def leaf(size):
        path = [(0, size * height * t * (1 - 0.15 * t), 0.1 + (1.25 - size) * height * t * t)
                for t in np.linspace(0, 1, 4)]
        return ribbon(path, [width * 0.7, width, width * 0.8, 0])

    return rosette(count, seed, leaf)


def antlers(count, seed, thickness):
    """Stems that each fork once."""
    def stem(size):
        fork = np.array([0, 0.55, 0.45 * (1.5 - size)]) * size
        tips = [fork + unit(way) * 0.75 * size for way in ((0.45, 1, 0.1), (-0.5, 0.75, 0.6))]
        return (tube([(0, -0.05, 0), fork, tips[0]], [thickness * 1.2, thickness * 0.7], 3, 1)
                + tube([fork, tips[1]], [thickness * 0.9, thickness * 0.65], 3, 1))

    return rosette(count, seed, stem)


def pipes(count, seed, foot, wall, lip, hollow):
    """A clump of open tubes."""
    def pipe(size):
        shell = lathe([(0.13, 0), (0.24, 1.3 * size)], 5).smooth().fade(foot, wall)
        mouth = lathe([(0.24, 1.3 * size), (0.16, 1.36 * size), (0, size)], 5, [lip, hollow])
        return (shell + mouth).turn(x=48 * (1.15 - size)).move(0, -0.05, 0.2)

    return rosette(count, seed, pipe)


def tentacles(count, seed):
    """An anemone's crown."""
    def arm(size):
        reach = 1.35 - size
        return tube([(0, 0.2, 0.2 * reach), (0, 0.35 + 0.3 * size, 0.75 * reach),
                     (0.12, 0.3 + 0.8 * size, 1.1 * reach)], [0.1, 0.09, 0], 3, cap=None)

    return rosette(count, seed, arm).lit_from_above()

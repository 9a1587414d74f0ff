"""The basalt and the glowing life of the volcanic reef."""

import growth
from gltf import single
from mesh import join
from shapes import lathe, tube

# Each light runs from a dark foot, through its hue, to a pale tip.
LIGHTS = {"cyan": ("#123A7A", "#1FD5F0", "#D0FFFF"), "magenta": ("#43187A", "#F03FC9", "#FFD0F7")}


def basalt():
    def column(height):
        shaft = lathe([(0.5, 0), (0.5, height)], 6).fade("#262642", "#55587F").mottle(0.2)
        return shaft + lathe([(0.5, height), (0, height + 0.06)], 6).paint("#8087B3").mottle(0.1)

    ring = [column(height).move(z=0.9).turn(y=60 * i)
            for i, height in enumerate((2.1, 1.5, 0.8, 0.45, 1.1, 1.75))]
    return single(join([column(2.7), *ring]))


def vent():
    def chimney(size):
        cone = lathe([(1, 0), (0.62, 0.55), (0.42, 1.5), (0.3, 1.55)], 7)
        throat = lathe([(0.3, 1.55), (0, 1.35)], 7).fade("#FFF08A", "#FF7A1F").lit_from_above()
        return (cone.fade("#262642", "#7A5A70").mottle(0.25) + throat).scale(size)

    return single(join([chimney(1.1), chimney(0.6).turn(z=-10).move(0.85, 0, -0.4),
                        chimney(0.4).move(-0.7, 0, -0.7)]))


def crystals(foot, hue, tip):
    def shard(size):
        length = 1.9 * size ** 2
        shaft = lathe([(0.14, 0), (0.24, length * 0.75)], 5).fade(foot, hue)
        point = lathe([(0.24, length * 0.75), (0, length)], 5).fade(hue, tip)
        return (shaft + point).turn(x=130 * (1.02 - size)).move(0, -0.05, 0.12)

    return growth.rosette(6, 4, shard).mottle(0.28)


def lanterns(foot, hue, tip):
    """Little glowing caps on bent stalks."""
    def lantern(size):
        top = (0, 1.3 * size, 1.5 * (1.1 - size))
        stalk = tube([(0, 0, 0.1), (0, top[1] / 2, top[2] * 0.8), top], 0.05, 3, cap=None)
        cap = lathe([(0.3, -0.05), (0.2, 0.11), (0, 0.17)], 6).fade(hue, tip)
        return stalk.fade(foot, hue) + cap.scale(size).move(*top)

    return growth.rosette(5, 7, lantern)


def models():
    found = {"basalt": basalt(), "vent": vent()}
    for name, (foot, hue, tip) in LIGHTS.items():
        glowing = {"crystal": crystals(foot, hue, tip), "lantern": lanterns(foot, hue, tip),
                   "glow_coral": growth.antlers(5, 6, 0.11).scale(1.3).fade(foot, hue, tip),
                   "glow_tube": growth.pipes(5, 9, "#1E1A47", foot, hue, tip)}
        found.update({f"{kind}_{name}": single(mesh, "glow") for kind, mesh in glowing.items()})
    return {f"scenery/{name}": model for name, model in found.items()}

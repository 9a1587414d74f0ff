"""Stones for every region, and the grass, corals and shells of the sunny shallows."""

import numpy as np

import growth
from gltf import single
from mesh import join, mix
from shapes import arc, ball, boulder, fan, lathe, oval, ribbon, scallop, sheet, spots


def stone(mesh):
    """Nearly white, so that each region can tint it."""
    return single(mesh.fade("#9EA3AD", "#FFFFFF").mottle(0.1))


def outcrop(*boulders):
    """Boulders given as (seed, points, half sizes, place)."""
    return stone(join(boulder(seed, points).scale(*size).move(*place)
                      for seed, points, size, place in boulders))


def pebble(size):
    return ball(size, 6, 3).scale(0.27, 0.15, 0.2).move(0, 0.05, 1.3 - size)


def rocks():
    return {
        "rock_round": outcrop((1, 26, (1.1, 0.85, 1), (0, 0.4, 0)),
                              (2, 10, (0.4, 0.35, 0.4), (1, 0.1, -0.6))),
        "rock_flat": outcrop((3, 22, (1.55, 0.45, 1.15), (0, 0.15, 0)),
                             (4, 16, (0.95, 0.35, 0.75), (0.25, 0.55, 0.15))),
        "rock_tall": outcrop((5, 16, (0.75, 1.5, 0.75), (0, 0.8, 0)),
                             (6, 12, (0.55, 0.8, 0.55), (0.7, 0.4, -0.4)),
                             (7, 10, (0.45, 0.5, 0.45), (-0.6, 0.25, -0.45))),
        "pebbles": stone(growth.rosette(4, 8, pebble)),
    }


def brain_coral():
    """A dome with winding ridges that run down from its crown."""
    dome = lathe(arc(0, 0, 0.75, 0.62, 0, 90, 3), 8).smooth().fade("#B8476B", "#D9607A")
    edges = []
    for i, slope in enumerate(np.radians(np.linspace(10, 82, 7))):
        bend = 0.2 * (-1) ** i
        edges.append([(0.76 * np.sin(slope) * np.sin(bend + side), 0.63 * np.cos(slope),
                       0.76 * np.sin(slope) * np.cos(bend + side)) for side in (0.22, -0.22)])
    return single(dome + sheet(edges).smooth().around(9).fade("#FF9E80", "#FFD9B8"))


def fan_coral():
    """Leans back, so that the fan shows from above."""
    rim = [(x * (1 - 0.1 * (i % 2)), 0.03 * (i % 2), z * (1 - 0.1 * (i % 2)))
           for i, (x, z) in enumerate(arc(0, 0.75, 0.9, 0.85, -25, 205, 14))]
    web = fan((0, 0, 0.5), [(0, 0, 0.15), *rim]).paint(
        lambda x, y, z: mix("#8F2FC4", "#FF8AD8", np.hypot(x, z - 0.3) - 0.2))
    veins = join(ribbon([(0, 0.05, 0), (x * 0.25, 0.05, 0.45), (x * 0.95, 0.06, z * 0.95)],
                        [0.12, 0.07, 0.01]) for x, _, z in rim[2:-1:2]).paint("#5E1A8F")
    return single((web + veins).turn(x=-55).lit_from_above().swaying(0.4), "plant")


def anemone():
    foot = lathe([(0.42, 0), (0.3, 0.3), (0, 0.36)], 7).smooth().paint("#C43F7A")
    crown = growth.tentacles(15, 2).fade("#F0508F", "#FFF0F5")
    return single((foot + crown).swaying(0.5), "plant")


def starfish():
    rim = [(x * (1 if i % 2 else 0.42), 0, z * (1 if i % 2 else 0.42))
           for i, (x, z) in enumerate(oval(0, 0, 0.62, sides=10))]
    star = fan((0, 0.2, 0), rim).fade("#F0456B", "#FF9E6B")
    dots = [(x * t, z * t, 0.07 - 0.05 * t) for x, _, z in rim[1::2] for t in (0.25, 0.52)]
    return single((star + spots(star, dots, "#FFF0D0", sides=4).move(y=0.015)).move(y=0.03))


def conch():
    profile = [(0, -0.55), (0.12, -0.3), (0.3, 0), (0.33, 0.14), (0.19, 0.2), (0.2, 0.32),
               (0.1, 0.37), (0, 0.6)]
    cream, tan = "#FFF2DC", "#D98A55"
    shell = lathe(profile, 6, [tan, cream, cream, tan, cream, tan, cream])
    lip = ball(1, 5, 3).scale(0.2, 0.34, 0.12).paint("#FF9EAE").move(0.22, -0.14, -0.08)
    return single((shell + lip).turn(x=80).move(y=0.2))


def urchin():
    def spine(size):
        needle = lathe([(0.05, 0.15), (0, 0.68)], 3).fade("#3A1A66", "#C48AFF")
        return needle.turn(x=230 * (1.02 - size))

    return single((ball(0.3, 7, 4).paint("#3A1A66") + growth.rosette(30, 1, spine)).move(y=0.18))


def models():
    grass = growth.tuft(13, 1, 1.2, 0.17).fade("#1F8F4F", "#9EE85C")
    tall_grass = growth.tuft(15, 2, 2.1, 0.19).fade("#14805E", "#6BE08A")
    branches = growth.antlers(5, 6, 0.13).scale(1.3).lit_from_above()
    shell = scallop(5, "#E08A9E", "#FFE0E0", "#FFFFFF")
    found = {
        **rocks(),
        "seagrass": single(grass.swaying(0.7), "plant"),
        "seagrass_tall": single(tall_grass.swaying(), "plant"),
        "coral_branch": single(branches.fade("#C4244F", "#FF6B7A", "#FFD9C9")),
        "coral_tube": single(growth.pipes(5, 4, "#D9601F", "#FFB02E", "#FFF0A8", "#8F3A14")),
        "coral_brain": brain_coral(), "coral_fan": fan_coral(), "anemone": anemone(),
        "shell_scallop": single(shell.scale(0.4).move(y=0.03)),
        "shell_conch": conch(), "starfish": starfish(), "urchin": urchin(),
    }
    return {f"scenery/{name}": model for name, model in found.items()}

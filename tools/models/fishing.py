"""The fishing fleet and its gear: nets, the baited hook and the trawler."""

import numpy as np

from gltf import Model, Node
from litter import ORANGE, RED, RUBBER, STEEL
from mesh import join, mix, unit
from shapes import arc, ball, blade, boat_hull, box, eye, lathe, rods, sheet, spline, torus, tube

WHITE, WOOD = "#F4FBFF", "#D9A05B"


def netting(grid, width):
    """Flat cords along the rows and columns of a grid of points, lying in its surface."""
    grid = np.asarray(grid, float)
    cords = []
    for lines in (grid, grid.transpose(1, 0, 2)):
        across = unit(np.gradient(lines, axis=0)) * width / 2
        cords += [sheet(list(zip(line - side, line + side))) for line, side in zip(lines, across)]
    return join(cords).lit_from_above()


def net_float(colour):
    return ball(0.24, 6, 4).paint(colour).patch(WHITE, lambda x, y, z: y > 0.17)


def ghost_net():
    """A lost net, snagged on two stakes and billowing over the sand."""
    def drape(u, v):
        x, z = (u + v) * 1.15 * (1 - 0.2 * abs(u - v)), (u - v) * 1.05 * (1 - 0.1 * abs(u + v))
        peaks = (1.7 * np.exp(-((x - 0.8) ** 2 + (z - 0.2) ** 2) / 0.8)
                 + 1.25 * np.exp(-((x + 0.9) ** 2 + (z + 0.2) ** 2) / 0.7))
        return x + 0.1 * np.sin(5 * v), 0.1 + peaks, z + 0.1 * np.sin(4 * u)

    steps = np.linspace(-1, 1, 10)
    grid = np.array([[drape(u, v) for u in steps] for v in steps])
    border = [*grid[0], *grid[1:, -1], *grid[-1, -2::-1], *grid[-2::-1, 0]][::2]
    stake = tube([(0, 0, 0), (0, 1, 0)], [0.15, 0.1], 5).fade("#4F3519", "#A8733A")
    gear = [tube(border, 0.07, 3, cap=None).paint("#8F1F1F"),
            stake.scale(1, 2, 1).move(0.8, 0, 0.2), stake.scale(1, 1.55, 1).move(-0.9, 0, -0.2),
            *(net_float(ORANGE).move(*point + (0, 0.1, 0)) for point in border[:-1:3])]
    return Model([Node("Net", netting(grid, 0.075).fade("#C81E28", "#FF6B3A"), "net"),
                  Node("Gear", join(gear))])


def trawl_net():
    """A bag whose mouth, 6 wide, is at the origin and opens towards +z."""
    mouth = np.array(arc(0, 0, 3, 1.5, 0, 360, 20))
    girths = [1, 0.94, 0.84, 0.71, 0.57, 0.43, 0.32, 0.27, 0.22, 0.04]
    grid = np.array([[(x * girth, y * girth, -0.55 * i + 0.07 * (x * girth) ** 2) for x, y in mouth]
                     for i, girth in enumerate(girths)])
    net = netting(grid, 0.08).paint(lambda x, y, z: mix("#FF6B2A", "#B8142A", -z / 4))
    door = box(0.16, 1.3, 1.1, 0.75).paint(RED).turn(y=22).move(3.15, 0, 1)
    warp = rods([(3.2, 0.3, 1.2), (2.6, 2.6, 4)], 0.045, 3).paint(RUBBER)
    gear = [tube(grid[0], 0.11, 4, cap=None).paint("#8F1F1F"), (door + warp).paired(),
            ball(0.26, 5, 3).paint("#8F1F1F").move(z=-5),
            *(net_float("#FFB01F").scale(1.25).move(*point) for point in grid[0, 1:10:2]),
            *(ball(0.2, 5, 3).paint(RUBBER).move(*point) for point in grid[0, 12:19:2])]
    return Model([Node("Net", net, "net"), Node("Gear", join(gear))])


def hook():
    """The bend is at the origin; the line is tied at the node "Eye"."""
    wire = [(0.42, 1.5), *arc(0, 0.3, 0.42, 0.48, 0, -180, 6), (-0.42, 0.55)]
    steel = join([tube([(x, y, 0) for x, y in wire], 0.075, 5),
                  blade([(0, 0.42), (0.24, -0.12), (-0.08, 0)], STEEL, thickness=0.08).turn(x=-90)
                  .move(-0.42, 0.52, 0)]).fade("#66728C", WHITE)
    bobber = lathe(arc(0, 0, 0.34, 0.38, -90, 90, 6), 8, [RED, RED, WHITE, RED, RED, RED]).smooth()
    coil = spline([(-0.55, -0.25, -0.35), (-0.3, 0, -0.2), (-0.1, -0.2, 0.18), (0.12, -0.05, -0.15),
                   (0.3, 0.1, 0.18), (0.62, 0.2, 0), (0.85, 0.42, -0.05)], 14)
    worm = tube(coil, [0.07, 0.13, 0.13, 0.15], 5).fade("#E8477A", "#FFA3B8")
    looks = join(eye(0.08, 5).move(0.86, 0.54, z) for z in (-0.14, 0.04))
    return Model([Node("Hook", steel + bobber.move(0.42, 1.7, 0)), Node("Bait", worm + looks),
                  Node("Eye", at=(0.42, 2.05, 0))])


def wheelhouse():
    walls = box(1.9, 1.4, 1.8, 0.9).paint(WHITE).move(y=0.7)
    pane = box(0.55, 0.45, 0.08).paint("#14679E").turn(x=-3).move(0.36, 0.92, 0.85).paired()
    roof = box(2.1, 0.22, 2.05, 0.85).paint(ORANGE).move(y=1.5)
    funnel = lathe([(0.3, 0), (0.28, 0.45), (0.27, 0.68), (0.26, 0.85), (0, 0.8)], 8,
                   [WHITE, RED, RUBBER, RUBBER]).move(0, 1.55, -0.4)
    buoy = torus(0.26, 0.09, 8, 4).paint(RED).patch(WHITE, lambda x, y, z: x * z > 0)
    return join([walls, pane.around(4), roof, funnel, buoy.move(0, 1.68, 0.45)])


def trawler():
    """The waterline is y = 0; the line leaves the boom at the node "Line"."""
    hull = boat_hull([RUBBER, RED, WHITE, RED, "#8F5A2B", WOOD]).scale(1.6, 1.5, 4).move(y=-0.6)
    gantry = rods([(1.1, 0.5, -2.9), (0.7, 2.6, -3.3), (0, 2.6, -3.3)], 0.1, 5).paired()
    boom = rods([(0, 0.5, -0.7), (0, 3.1, -0.7), (0, 2.8, -4.3)], 0.09, 5)
    drum = lathe([(0, -0.8), (0.55, -0.8), (0.4, -0.68), (0.4, 0.68), (0.55, 0.8), (0, 0.8)], 8,
                 [RUBBER, RUBBER, "#1F9E7A", RUBBER, RUBBER]).turn(z=90).move(0, 1, -1.9)
    fender = torus(0.22, 0.1, 6, 3).paint(RUBBER).turn(z=80)
    hatch = box(0.8, 0.25, 0.7, 0.85).paint("#14679E").move(0, 0.85, 2.45)
    mesh = join([hull, wheelhouse().move(0, 0.55, 0.7), gantry.paint("#FFD23F"), boom.paint(WHITE),
                 drum, hatch, *(fender.move(1.66, 0.5, z).paired() for z in (-1.6, -0.4, 0.8))])
    return Model([Node("Body", mesh), Node("Line", at=(0, 2.8, -4.3))])


def models():
    return {build.__name__: build() for build in (ghost_net, trawl_net, hook, trawler)}

"""What lies in the shark's way on the seabed. Whatever hurts wears red or orange."""

import numpy as np

import litter
from gltf import Model, Node, single
from litter import ORANGE, RED, RUBBER, STEEL
from mesh import join, mix, rotation
from shapes import arc, ball, blade, block, box, lathe, rods, torus, tube

IRON = "#39404F"


def pieces(prefix, meshes):
    """A numbered node for each mesh, pivoting about the mesh's middle."""
    return [Node(f"{prefix}{i + 1}", mesh, at=tuple(mesh.corners.mean(axis=(0, 1))))
            for i, mesh in enumerate(meshes)]


def trash_pile():
    heap = [litter.bag("#1B1F2B", "#566078").scale(1.35).move(0, 0, 0.25),
            litter.bag("#B81E1E", "#FF6B4A").turn(z=-22).move(0.95, 0.1, -0.45),
            litter.bag("#1B1F2B", "#566078").scale(0.85).turn(x=25, z=20).move(-0.8, 0.1, 1),
            litter.barrel(RED, "#FFD23F").turn(x=-28, z=30).move(-0.8, 0.15, -0.2),
            litter.tyre().turn(x=25, z=-30).move(1, 0.35, 0.95),
            litter.traffic_cone().turn(x=5, z=35).move(0.15, 0.25, -1.2),
            litter.bottle("#3FCF7A").scale(1.2).turn(y=50).move(0.95, 0, -1.4),
            litter.bottle("#8FE3FF", ORANGE).scale(1.2).turn(y=-20).move(-1.65, 0, 0.55),
            litter.can(RED).scale(1.2).turn(y=70).move(-1.1, 0, -1.3),
            litter.can(ORANGE).scale(1.2).turn(y=-30).move(1.75, 0, 0.1)]
    return Model(pieces("Trash", heap))


def bike():
    """Lies on its side, propped up a little by its handlebar."""
    def flat(*points):
        return [(x, 0, z) for z, x in points]

    rear, front, crank = (-0.95, 0), (0.95, 0), (-0.15, -0.05)
    seat, head = (-0.42, 0.85), (0.62, 0.9)
    spokes = rods([(-0.55, 0, 0), (0.55, 0, 0)], 0.022, 3).around(3).paint(STEEL)
    wheel = torus(0.58, 0.085, 12, 4).paint(RUBBER) + spokes
    frame = (rods(flat(seat, rear, crank, seat, head, crank), 0.075)
             + rods(flat(front, head, (0.54, 1.2)), 0.07))
    saddle = ball(1, 6, 3).scale(0.1, 0.15, 0.28).paint(RUBBER).move(1.02, 0, -0.45)
    bar = tube([(1.25, -0.2, 0.2), (1.2, 0, 0.55), (1.3, 0.3, 0.6), (1.35, 0.5, 0.35)], 0.06, 4)
    cog = lathe([(0.2, 0), (0.2, 0.1), (0, 0.12)], 7).paint(ORANGE).move(crank[1], 0, crank[0])
    mesh = join([wheel.move(z=-0.95), wheel.turn(x=18).move(z=0.95), frame.paint(RED).move(y=0.06),
                 saddle, bar.paint(STEEL).patch(ORANGE, lambda x, y, z: y > 0.3), cog])
    return single(mesh.turn(z=16).move(-0.35, 0.3, 0))


def shopping_cart():
    low = np.array([(-0.45, 0.6, -0.65), (0.45, 0.6, -0.65),
                    (0.38, 0.68, 0.75), (-0.38, 0.68, 0.75)])
    high = np.array([(-0.65, 1.5, -0.9), (0.65, 1.5, -0.9), (0.52, 1.4, 1), (-0.52, 1.4, 1)])
    wires = [rods([*level, level[0]], 0.03, 3) for level in (low, (low + high) / 2)]
    for i in range(4):
        wires += [rods([low[i - 1] + (low[i] - low[i - 1]) * t,
                        high[i - 1] + (high[i] - high[i - 1]) * t], 0.03, 3)
                  for t in np.linspace(0, 1, 5 - i % 2, False)]
    tray = box(0.82, 0.04, 1.4).turn(x=-3).move(0, 0.64, 0.05).paint("#8F2F24")
    leg = rods([(0.65, 1.75, -1.2), (0.45, 0.6, -0.65), (0.5, 0.28, -0.8), (0.38, 0.28, 0.8)], 0.05)
    wheel = lathe([(0, -0.09), (0.18, -0.06), (0.18, 0.06), (0, 0.09)], 7).paint(RUBBER).turn(z=90)
    handle = tube([(-0.7, 1.75, -1.2), (0.7, 1.75, -1.2)], 0.1, 6).paint(ORANGE)
    chassis = join([leg.paint(IRON), wheel.move(0.55, 0.18, -0.8), wheel.move(0.45, 0.18, 0.8)])
    flap = box(1, 0.5, 0.06).turn(x=-18).move(0, 1.2, -0.76).paint(RED)
    return single(join([join(wires).paint(STEEL), rods([*high, high[0]], 0.08).paint(RED), tray,
                        chassis.paired(), handle, flap]).turn(z=8))


def breakable_wall():
    """Courses of hewn stone across x, each stone cracked."""
    random = np.random.RandomState(5)
    chunks = []
    for course, count in enumerate((5, 4, 3)):
        for i in range(count):
            stone = block(10 * course + i).scale(0.86, random.uniform(0.6, 0.8), 1 - 0.15 * course)
            stone = stone.fade("#6B4034", mix("#C48557", "#E8B680", random.rand())).mottle(0.12, i)
            stone += crack(stone, random)
            chunks.append(stone.turn(*random.uniform(-1, 1, 3) * (8, 18, 12))
                          .move(1.62 * (i - (count - 1) / 2), 0.5 + 1.0 * course, 0))
    return Model(pieces("Chunk", chunks))


def crack(stone, random):
    """A dark zigzag over the top of a stone and down both its faces."""
    path = []
    for i, angle in enumerate(np.linspace(-105, 105, 9)):
        x = 0.1 * (-1) ** i + random.uniform(-0.2, 0.2)
        path.append(stone.turn(x=angle).top(x, 0)[0] @ rotation(x=angle))
    return tube(path, [0.03, 0.085, 0.03], 3, cap=None).paint("#3A1E18")


def chain(links):
    """Rises from the origin, 0.5 a link."""
    link = torus(0.2, 0.065, 6, 3).scale(1, 1, 1.55).turn(x=90).paint("#7C8798")
    return join(link.turn(y=90 * i + 45).move(y=0.5 * i) for i in range(links))


def wrecking_ball():
    iron = ball(1, 12, 8).fade("#1B1F2B", "#66728C").patch(ORANGE, lambda x, y, z: 0 < y < 0.38)
    iron = iron.patch(RED, lambda x, y, z: 0 < y < 0.38 and np.degrees(np.arctan2(z, x)) // 30 % 2)
    stud = lathe([(0.17, 0.92), (0.1, 1.12), (0, 1.15)], 5).paint(STEEL).turn(z=45).around(6)
    collar = lathe([(0.36, 0.9), (0.28, 1.15), (0, 1.15)], 8).paint(RED)
    return Model([Node("Body", join([iron, stud, collar])), Node("Chain", chain(6).move(y=1.3))])


def anchor():
    """Stands on its crown."""
    arms = tube([(x, y, 0) for x, y in arc(0, 1.3, 1.15, 1.12, 195, 345, 8)], [0.12, 0.2, 0.12], 6)
    fluke = blade([(0, 0.55), (0.3, -0.1), (-0.3, -0.1)], RED, ORANGE, 0.14).turn(x=-90)
    iron = join([arms, tube([(0, 0, 0), (0, 2.5, 0)], [0.2, 0.14], 6),
                 torus(0.28, 0.08, 8, 4).turn(x=90).move(y=2.78)])
    stock = tube([(-0.75, 2.15, 0), (0.75, 2.15, 0)], 0.14, 6).paint(RED)
    return single(join([iron.fade("#A8482A", "#566078"), stock, fluke.move(1.12, 1, 0).paired()]))


def models():
    builders = (trash_pile, bike, shopping_cart, breakable_wall, wrecking_ball, anchor)
    return {build.__name__: build() for build in builders}

"""The six prey of unusual build: flatfish, ray, crab, shrimp, squid and octopus."""

import numpy as np

from anatomy import PITCH, SIDES, Spine, eyes, torso, wave
from gltf import Clip, Model, Node
from mesh import join, mix
from shapes import ball, blade, eye, oval, rods, spline, spots, tube


def flounder():
    stations = [(0.75, 0, 0), (0.62, 0.22, 0.09), (0.38, 0.38, 0.13), (0.1, 0.42, 0.14),
                (-0.18, 0.32, 0.11), (-0.42, 0.1, 0.06), (-0.55, 0, 0)]
    body = torso(stations, "#6B4A26", "#8F6A35")
    frill = [(x * (1 + 0.07 * (-1) ** i), z + 0.08)
             for i, (x, z) in enumerate(oval(0, 0, 0.57, 0.56, sides=24))]
    tail = blade([(0.07, 0.1), (0.26, -0.26), (0, -0.36), (-0.26, -0.26), (-0.07, 0.1)],
                 "#6B4A26", "#E0A64E")
    dots = [(0.2, 0.25, 0.06), (-0.18, 0.2, 0.07), (0, 0.05, 0.06), (0.2, -0.05, 0.055),
            (-0.17, -0.08, 0.05), (0.02, -0.22, 0.05)]
    looks = [eye(0.105).aim((0.2, 1, 0.3)).move(*body.top(x, z)[0])
             for x, z in ((0.13, 0.45), (-0.06, 0.55))]
    mesh = join([body, blade(frill, "#4F3519", "#E0A64E").part("fin"), tail.move(z=-0.48),
                 spots(body, dots, "#FF8A1F", sides=6), *looks])
    return Spine(0.35, [0.1, -0.2, -0.45], (0.25, 0, 0.1)).swimmer(mesh, 0.9, 15, 12, PITCH)


def stingray():
    stations = [(0.9, 0, 0), (0.72, 0.2, 0.09), (0.45, 0.33, 0.15), (0.15, 0.3, 0.14),
                (-0.12, 0.15, 0.08), (-0.3, 0, 0)]
    body = torso(stations, "#54488F", "#7466B8")
    wing = blade([(0, 0.92), (0.35, 0.7), (0.66, 0.52), (0.9, 0.26), (0.7, 0.04), (0.42, -0.14),
                  (0.2, -0.3), (0, -0.2)], "#5E519E", "#9C8CE0", 0.07)
    wing += spots(wing, [(0.5, 0.38, 0.05), (0.66, 0.22, 0.04), (0.44, 0.12, 0.05)], "#E9E2FF")
    tail = tube([(0, 0.02, z) for z in np.linspace(-0.1, -1.1, 6)], [0.08, 0.04, 0.015], 4)
    barb = blade([(0, 0.08), (0.1, -0.14), (0, -0.08), (-0.1, -0.14)], "#FFF2D0", hub=(0, -0.02))
    mesh = join([body, wing.paired().part("fin"), tail.paint("#3B3170"), barb.move(0, 0.05, -0.62),
                 eyes(body, 0.14, 0.58, 0.1, (0.3, 1, 0.4))])
    return Spine(0.5, [-0.15, -0.45, -0.75], (0.25, 0, 0.3)).swimmer(mesh, 1.3, 16, 26)


def shrimp():
    stations = [(0.72, 0, 0), (0.48, 0.16, 0.14), (0.25, 0.23, 0.21), (0.08, 0.22, 0.22),
                (0, 0.22, 0.22), (-0.14, 0.19, 0.19), (-0.22, 0.18, 0.18), (-0.35, 0.14, 0.14),
                (-0.42, 0.12, 0.12), (-0.62, 0, 0)]
    body = torso(stations, "#FF5E6E", "#FF8F88", sides=6)
    for front, rear in ((0.08, 0), (-0.14, -0.22), (-0.35, -0.42)):
        body = body.patch("#FFF0E6", lambda x, y, z, a=rear, b=front: a < z < b)
    paddle = blade([(0, 0.04), (0.1, -0.24), (0, -0.36), (-0.1, -0.24)], "#FF8F88", "#E8304F")
    tail = join(paddle.turn(y=turn) for turn in (-38, 0, 38)).move(0, 0.03, -0.5)
    feeler = tube(spline([(0.05, 0.08, 0.55), (0.25, 0.16, 0.9), (0.55, 0.16, 0.75),
                          (0.68, 0.1, 0.25)], 7), [0.028, 0.014], 3, cap=None).paint("#E8304F")
    leg = blade([(0, 0.04), (0.26, 0.02), (0, -0.04)], "#FF5E6E")
    legs = join(leg.turn(y=15 * i - 15).move(0.16, -0.06, 0.3 - 0.14 * i) for i in range(4))
    mesh = join([body, tail, feeler.paired(), legs.paired().part("fin"),
                 eye(0.095).aim((0.5, 0.8, 0.4)).move(0.12, 0.14, 0.45).paired()])
    return Spine(0.3, [0.05, -0.2, -0.45], (0.1, 0, 0.15)).swimmer(mesh, 0.6, 18, 25, PITCH)


def squid():
    """Swims point first, trailing its arms."""
    stations = [(1.0, 0, 0), (0.72, 0.13, 0.12), (0.35, 0.23, 0.2), (0, 0.25, 0.21),
                (-0.04, 0.16, 0.14), (-0.2, 0.21, 0.17), (-0.4, 0, 0)]
    body = torso(stations, "#E58AD0", "#FFE4F3")
    fin = blade([(0, 0.36), (0.46, -0.12), (0.12, -0.42), (0, -0.4)], "#FFE4F3", "#C94FC0")
    arms = [tube([(0.05, 0, -0.28), (spread * 0.7, 0, -0.5), (spread, 0, -0.68),
                  (spread * 1.3, 0, -0.85)], [0.06, 0.045, 0], 3, cap=None)
            for spread in (0.04, 0.14)]
    arms.append(tube([(0.1, 0, -0.28), (0.26, 0, -0.5), (0.3, 0, -0.75), (0.36, 0, -0.9),
                      (0.42, 0, -1.02)], [0.05, 0.03, 0.025, 0.075, 0], 3, cap=None))
    dots = [(0, 0.55, 0.04), (0.08, 0.36, 0.045), (-0.08, 0.28, 0.04), (0.03, 0.12, 0.05)]
    mesh = join([body, fin.move(z=0.66).paired().part("fin"), spots(body, dots, "#A52C9A"),
                 join(arms).paint(lambda x, y, z: mix("#FFE4F3", "#C94FC0", -1.6 * z - 0.4))
                 .paired(), eyes(body, 0.14, -0.17, 0.11)])
    return Spine(0.5, [-0.25, -0.5, -0.75], (0.1, 0, 0.6)).swimmer(mesh, 0.9, 18, 25)


def limbed(mesh, bones, seconds, pose):
    """An animal whose parts are named after the bones that carry them."""
    roots = {bone.name: bone.at for bone in bones}

    def weights(part, *point):
        share = min(np.linalg.norm(np.subtract(point, roots[part])) / 0.4, 1) if part else 0
        return {part or "Root": share, "Root": 1 - share}

    return Model([Node("Body", mesh, "creature", weights=weights)], [Node("Root"), *bones],
                 [Clip("Swim", seconds, pose)])


def octopus():
    head = ball(0.36, 8, 5).scale(1, 1, 1.15).move(0, 0.26, -0.08).fade("#B0309C", "#E85CC8")
    curl = spline([(0, 0, 0.12), (0.02, -0.08, 0.45), (0.1, -0.08, 0.75), (0.3, 0.04, 0.8)], 6)
    arm = tube(curl, [0.14, 0.1, 0.07, 0], 3, cap=None).lit_from_above().paint(
        lambda x, y, z: mix("#A82A96", "#FF9AD8", np.hypot(x, z) * 1.6 - 0.5))
    headings = {f"Arm{i + 1}": 45 * i + 15 for i in range(8)}
    dots = [(0, -0.1, 0.06), (0.14, -0.24, 0.05), (-0.13, -0.25, 0.05)]
    mesh = join([head, spots(head, dots, "#FFC4EC"), eyes(head, 0.17, 0.17, 0.125, (0.3, 0.8, 0.6)),
                 *(arm.turn(y=heading).part(name) for name, heading in headings.items())])

    def pose(time):
        pose = {"Root": (5 * wave(time), 0, 0)}
        for i, (name, heading) in enumerate(headings.items()):
            lift, angle = 11 * wave(time, i / 4), np.radians(heading)
            pose[name] = (lift * np.cos(angle), 8 * wave(time, i / 8), -lift * np.sin(angle))
        return pose

    return limbed(mesh, [Node(name, parent="Root") for name in headings], 1.3, pose)


def crab():
    """Built facing +z, then turned to face its own left: it walks sideways, along +z."""
    shell = torso([(0.3, 0, 0), (0.28, 0.36, 0.1), (0.08, 0.42, 0.19), (-0.2, 0.33, 0.16),
                   (-0.33, 0, 0)], "#E8431F", "#FF7A38", "#FFD9A0")
    pincer = [(-0.09, -0.04), (0.04, -0.1), (0.17, 0.06), (0.1, 0.38), (0.02, 0.12), (-0.12, 0.3)]
    claw = blade(pincer, "#F2531B", "#FFE2B0", 0.09, hub=(0.02, 0.04)).turn(y=-30)
    arm = (rods([(0.3, 0, 0.18), (0.66, 0.06, 0.26), (0.56, 0.08, 0.5)], 0.055).paint("#F2531B")
           + claw.move(0.55, 0.08, 0.52))
    limbs = {"Claw": arm}
    for i in range(3):
        z = 0.05 - 0.13 * i
        leg = tube([(0.28, 0, z), (0.62, 0.1, z - 0.09 * i), (0.85, -0.2, z - 0.08 - 0.17 * i)],
                   [0.055, 0.055, 0], 4, cap=None)
        limbs[f"Leg{i + 1}"] = leg.fade("#FFD9A0", "#F2531B")
    pieces = [shell, eye(0.1).aim((0.1, 0.8, 0.6)).move(0.15, 0.2, 0.25).paired(),
              spots(shell, [(0, -0.08, 0.06), (0.17, 0, 0.04), (-0.17, 0, 0.04)], "#FFC27A")]
    bones, lags = [], {}
    for side, sign in SIDES:
        for i, (name, limb) in enumerate(limbs.items()):
            pieces.append(limb.scale(sign, 1, 1).part(name + side))
            bones.append(Node(name + side, at=(0, 0, -0.25 * sign), parent="Root"))
            lags[name + side] = i / 2 + sign / 4

    def pose(time):
        return {name: (14 * wave(time, lag), 9 * wave(time, lag + 0.25), 0)
                for name, lag in lags.items()}

    return limbed(join(pieces).turn(y=90), bones, 0.5, pose)


def models():
    builders = {"european_flounder": flounder, "common_stingray": stingray, "angular_crab": crab,
                "shrimp": shrimp, "common_squid": squid, "common_octopus": octopus}
    return {f"prey/{name}": build() for name, build in builders.items()}

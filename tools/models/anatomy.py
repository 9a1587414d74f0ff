"""What the animals share: a streamlined body, fins, eyes, and a spine to swim with."""

import numpy as np

from gltf import Clip, Model, Node
from mesh import ramp
from shapes import blade, eye, loft, oval

SIDES = (("L", 1), ("R", -1))  # An animal that faces +z has its left at +x.
YAW, PITCH = (0, 1, 0), (1, 0, 0)  # Fish beat their tails sideways, mammals up and down.


def wave(time, lag=0.0):
    """One sine cycle as `time` runs from 0 to 1."""
    return np.sin(2 * np.pi * (time - lag))


def torso(stations, back, flank, belly="#FFFDF4", sides=8):
    """A countershaded body through (z, half width, half height) stations."""
    circle = [(v, u) for u, v in oval(0, 0, 1, sides=sides)]
    rings = [[(u * width, v * height, z) for u, v in circle] for z, width, height in stations]
    places, _, heights = np.array(sorted(map(tuple, stations))).T

    def shade(_x, y, z):
        level = y / max(np.interp(z, places, heights), 1e-6)
        return ramp(level, {-0.3: belly, 0.1: flank, 0.55: flank, 1: back})

    return loft(rings).smooth().paint(shade)


def upright_fin(outline, inner, outer=None, thickness=0.04):
    """A fin that stands on the back; its outline is (height, z)."""
    return blade(outline, inner, outer, thickness).turn(z=90).lit_from_above()


def eyes(body, x, z, radius, gaze=(0.6, 0.75, 0.35), **look):
    """A pair of eyes set into the top of `body`."""
    return eye(radius, **look).aim(gaze).move(*body.top(x, z)[0]).paired()


def chain_weights(names, places, value):
    """Shares a vertex between the two bones whose `places` lie either side of `value`."""
    order = np.argsort(places)
    return {name: np.interp(value, np.take(places, order), np.eye(len(names))[i][order])
            for i, name in enumerate(names)}


class Spine:
    """A root, a head, a chain of bones to the tail and a bone for each pectoral fin.

    Triangles of the part "fin" follow the fin bones, more so the farther out they lie.
    """

    def __init__(self, head, joints, shoulder):
        self.shoulder = shoulder
        self.chain = [f"Spine{i + 1}" for i in range(len(joints) - 1)] + ["Tail"]
        self.bones = [Node("Root"), Node("Head", at=(0, 0, head), parent="Root")]
        for name, parent, z in zip(self.chain, ["Root"] + self.chain, joints):
            self.bones.append(Node(name, at=(0, 0, z), parent=parent))
        x, y, z = shoulder
        self.bones += [Node(f"Fin{side}", at=(x * sign, y, z), parent="Root")
                       for side, sign in SIDES]
        half_step = (joints[0] - joints[1]) / 2
        self.places = [head + half_step, joints[0] + half_step, *np.subtract(joints, half_step)]

    def weights(self, part, x, _y, z):
        weights = chain_weights(["Head", "Root", *self.chain], self.places, z)
        if part != "fin":
            return weights
        share = np.clip((abs(x) - self.shoulder[0]) / 0.35, 0, 1)
        weights = {bone: weight * (1 - share) for bone, weight in weights.items()}
        return {**weights, "FinL" if x > 0 else "FinR": share}

    def stroke(self, time, sway, flap, bend=0.0, axis=YAW):
        """A wave of `sway` degrees running to the tail, on a body curved by `bend` a bone."""
        angles = {"Head": bend - 0.35 * sway * wave(time, -0.1)}
        for i, bone in enumerate(self.chain):
            along = (i + 1) / len(self.chain)
            angles[bone] = sway * (0.35 + 0.65 * along) * wave(time, 0.4 * along) - bend
        pose = {bone: np.multiply(axis, angle) for bone, angle in angles.items()}
        for side, sign in SIDES:
            pose[f"Fin{side}"] = (0, 0, sign * flap * wave(time, 0.2))
        return pose

    def swimmer(self, mesh, seconds, sway, flap, axis=YAW):
        """A skinned animal with a looping "Swim"."""
        swim = Clip("Swim", seconds, lambda time: self.stroke(time, sway, flap, axis=axis))
        return Model([Node("Body", mesh, "creature", weights=self.weights)], self.bones, [swim])

"""The hero: a broad-finned young shark, flat enough to hide in the sand."""

import numpy as np

from anatomy import Spine, torso, upright_fin, wave
from gltf import Clip, Model, Node
from mesh import join, ramp
from shapes import arc, ball, blade, decal, lathe, loft, oval, spline, spots, tube

BACK, FLANK, DEEP, PALE, INK = "#2468C4", "#3F97E8", "#173F8F", "#E6F7FF", "#101C30"

STATIONS = spline([(1.56, 0, 0), (1.45, 0.18, 0.11), (1.2, 0.39, 0.24), (0.85, 0.53, 0.33),
                   (0.4, 0.52, 0.35), (-0.1, 0.39, 0.3), (-0.6, 0.23, 0.2), (-1.0, 0.11, 0.12),
                   (-1.25, 0, 0)], 21)
# Fins as (x, z of the leading edge, z of the trailing edge), from the root to the tip.
PECTORAL = spline([(0.35, 0.72, -0.02), (0.7, 0.56, -0.04), (1.03, 0.25, -0.15),
                   (1.25, -0.22, -0.22)], 8)
PELVIC = spline([(0.15, -0.3, -0.72), (0.4, -0.47, -0.76), (0.58, -0.8, -0.8)], 5)
UPPER_LOBE = spline([(0, -0.93, -1.36), (0.27, -1.12, -1.45), (0.5, -1.42, -1.6),
                     (0.66, -1.72, -1.72)], 6)
LOWER_LOBE = spline([(0, -0.93, -1.36), (-0.26, -1.15, -1.43), (-0.48, -1.56, -1.56)], 5)
DORSAL = spline([(0.2, 0.52, -0.25), (0.5, 0.3, -0.16), (0.76, 0.04, -0.2),
                 (0.92, -0.3, -0.3)], 6)
EYE_X, EYE_Z = 0.3, 0.98
FRECKLES = [(0.13, 0.62, 0.05), (0.27, 0.2, 0.06), (0.18, -0.1, 0.045), (0.12, -0.38, 0.04)]
FIN_FRECKLES = [(0.66, 0.32, 0.06), (0.82, 0.14, 0.045)]

# A skin covers the square of this size about the origin, seen from above with the nose up.
SKIN_SPAN = 3.6
# Whatever must keep its colour under any skin reads a swatch in a top corner of the texture.
SWATCH_UVS = {"white": (0.04, 0.04), "ink": (0.96, 0.04)}

SPINE = Spine(head=0.6, joints=[0.15, -0.25, -0.65, -1.0], shoulder=(0.45, -0.04, 0.35))


def foil(sections, thickness, shades=None):
    """A rounded fin along x, coloured from its root (0) to its tip (1)."""
    shades = shades or {0: FLANK, 0.4: BACK, 0.72: DEEP, 0.86: PALE}
    rings = []
    for x, front, rear in sections:
        chord = (front - rear) / 2
        rings.append([(x, v * thickness * chord, rear + chord * (1 + u))
                      for u, v in oval(0, 0, 1)])
    root, tip = sections[0][0], sections[-1][0]
    return loft(rings).smooth().paint(lambda x, y, z: ramp((x - root) / (tip - root), shades))


def fins():
    pectoral = foil(PECTORAL, 0.22)
    pectoral += spots(pectoral, FIN_FRECKLES, PALE, sides=6)
    # The tail leans, so that its crescent shows from above.
    tail = (foil(UPPER_LOBE, 0.32) + foil(LOWER_LOBE, 0.32)).turn(z=36)
    second_dorsal = upright_fin([(0, 0.16), (0.26, -0.16), (0, -0.14)], BACK, DEEP, 0.05)
    return join([pectoral.move(y=-0.04).paired().part("fin"), tail,
                 foil(PELVIC, 0.22).move(y=-0.04).paired(), second_dorsal.move(0, 0.14, -0.68),
                 foil(DORSAL, 0.34, {0: BACK, 0.25: DEEP, 0.62: DEEP, 0.8: PALE}).turn(z=90)])


def hero_eye():
    """A large eye with a glint, looking along +y."""
    white = lathe([(0.15, -0.09), (0.175, 0), (0.16, 0.08), (0.115, 0.135)], 12).smooth()
    pupil = lathe([(0.115, 0.135), (0.065, 0.17), (0, 0.182)], 12).smooth().paint(INK)
    glint = ball(0.036, 5, 3).move(0.03, 0.165, -0.045)
    return (white + glint).lit_from_above().part("white") + pupil.part("ink")


def face(body):
    """Eyes under their brows, gills, and a toothy smile round the snout."""
    socket = body.top(EYE_X, EYE_Z)[0]
    lid = lathe(arc(0, 0, 0.2, 0.2, 0, 90, 3), 12).smooth().paint(BACK)
    brow = lid.aim((-0.4, -0.35, -0.85)).move(*socket)
    gills = join(decal(body, [(0.33, z), (0.41, z + 0.012), (0.48, z - 0.04), (0.41, z - 0.035)],
                       DEEP) for z in (0.68, 0.57, 0.46))
    lip = spline([(0.51, 0.07, 0.86), (0.405, -0.02, 1.17), (0.23, -0.03, 1.39),
                  (0, -0.04, 1.52)], 7)
    smile = tube(lip, [0.014, 0.028, 0.03], 4, cap=None).paint(INK).part("ink")
    tooth = blade([(-0.045, 0), (0.045, 0), (0, 0.09)], "#FFFFFF", thickness=0.02).turn(x=55)
    teeth = join(tooth.turn(y=turn).move(*lip[i]) for i, turn in ((2, 60), (4, 35)))
    look = hero_eye().aim((0.4, 0.88, 0.34)).move(*socket)
    return join([look, brow, gills, smile, teeth.lit_from_above().part("white")]).paired()


def mesh():
    body = torso(STATIONS, BACK, FLANK, sides=16)
    body.parts[body.normals[..., 1].max(axis=1) < 0.05] = "white"
    return join([body, fins(), face(body), spots(body, FRECKLES, PALE, sides=6).paired()])


def skin_uv(part, x, _y, z):
    return SWATCH_UVS.get(part, (0.5 - x / SKIN_SPAN, 0.5 - z / SKIN_SPAN))


def ease(time):
    time = np.clip(time, 0, 1)
    return time * time * (3 - 2 * time)


def swim(time, turn=0):
    """A swim cycle that bends and banks to the left (`turn` 1) or to the right (-1)."""
    pose = SPINE.stroke(time, 15 - 3 * abs(turn), 7, bend=10 * turn)
    bank = -22 * turn
    # The tail twists against the bank, or it would be seen edge-on.
    return {**pose, "Root": (0, 2 * wave(time), 3 * wave(time, 0.25) + bank),
            "Tail": pose["Tail"] - (0, 0, bank)}


def struggle(time):
    return {**SPINE.stroke(2 * time, 26, 28, bend=12 * wave(time)),
            "Root": (-24, 12 * wave(time), 22 * wave(2 * time, 0.2))}


def belly_up(time):
    return {**SPINE.stroke(2 * time, 22 * (1 - time), 25 * (1 - time), bend=7 * time),
            "Root": (0, 0, 172 * ease(1.3 * time))}


def netted(time):
    return {**SPINE.stroke(time, 12, 20, bend=20), "Root": (8, 0, 50 + 8 * wave(time))}


def revive(time):
    """Finishes the roll that `belly_up` began, with a shake."""
    return {**SPINE.stroke(2 * time, 24 * wave(time / 2), 25 * wave(time / 2), 7 * (1 - time)),
            "Root": (0, 0, -188 * (1 - ease(1.2 * time)))}


def models():
    clips = [Clip("Idle", 2.4, lambda time: SPINE.stroke(time, 6, 5)),
             Clip("Swim", 0.8, swim),
             Clip("TurnLeft", 0.8, lambda time: swim(time, 1)),
             Clip("TurnRight", 0.8, lambda time: swim(time, -1)),
             Clip("Struggle", 0.8, struggle, keys=24),
             Clip("DeadStatic", 1.2, belly_up, keys=24),
             Clip("DeadNet", 0.7, netted),
             Clip("Revive", 0.8, revive, keys=24)]
    nodes = [Node("Body", mesh(), "shark", weights=SPINE.weights, uv=skin_uv),
             Node("Mouth", at=(0, -0.05, 1.5), parent="Head")]
    return {"shark": Model(nodes, SPINE.bones, clips)}

"""The large swimmers that pass through a level: hammerhead, dolphin, orca and diver."""

from anatomy import PITCH, SIDES, Spine, chain_weights, eyes, torso, upright_fin, wave
from gltf import Clip, Model, Node
from mesh import join
from shapes import ball, blade, decal, eye, lathe, oval, spline, tube

FLUKES = [(0.1, 0.25), (0.5, 0.02), (0.8, -0.45), (0.35, -0.36), (0, -0.22), (-0.35, -0.36),
          (-0.8, -0.45), (-0.5, 0.02), (-0.1, 0.25)]
FLIPPER = [(0, 0.25), (0.4, 0.1), (0.72, -0.25), (0.76, -0.45), (0.4, -0.3), (0, -0.2)]
BACK_FIN = [(0, 0.45), (0.4, 0.15), (0.7, -0.38), (0.3, -0.22), (0, -0.35)]


def hammerhead():
    back, flank, dark = "#5F6F80", "#93A5B3", "#35414F"
    body = torso(spline([(2.1, 0, 0), (1.8, 0.28, 0.15), (1.2, 0.42, 0.38), (0.5, 0.5, 0.48),
                         (-0.4, 0.36, 0.36), (-1.2, 0.15, 0.17), (-1.75, 0, 0)], 13),
                 back, flank, sides=10)
    hammer = torso([(0.95, 0, 0), (0.88, 0.2, 0.1), (0.45, 0.22, 0.11), (0, 0.32, 0.16),
                    (-0.45, 0.22, 0.11), (-0.88, 0.2, 0.1), (-0.95, 0, 0)], back, flank)
    hammer = hammer.turn(y=90).warp(lambda x, y, z: (x, y, z + 2 - 0.18 * x * x)).smooth()
    tail = blade([(0, 0.3), (0.45, -0.15), (0.85, -0.95), (0.05, -0.35), (-0.5, -0.55),
                  (-0.3, 0)], back, dark, 0.08, hub=(0, -0.05))
    gills = [decal(body, [(0.2, z), (0.3, z + 0.02), (0.37, z - 0.05), (0.3, z - 0.04)], dark)
             for z in (1.25, 1.1, 0.95)]
    fin = blade(FLIPPER, flank, dark, 0.06)
    mesh = join([body, hammer, tail.turn(z=36).move(z=-1.55), join(gills).paired(),
                 fin.scale(1.3).move(0.38, -0.08, 0.7).paired().part("fin"),
                 fin.scale(0.5).move(0.22, -0.05, -0.6).paired(),
                 upright_fin(BACK_FIN, back, dark, 0.09).scale(1.3).move(0, 0.38, 0.3),
                 eye(0.16).aim((0.7, 0.8, 0.2)).move(0.86, 0.05, 1.87).paired()])
    return Spine(1.0, [0.2, -0.5, -1.3], (0.4, -0.08, 0.7)).swimmer(mesh, 1.4, 16, 6)


def dolphin():
    back, flank, dark = "#5C9FC9", "#A9DCF0", "#3B76A6"
    body = torso([(2.0, 0, 0), (1.94, 0.1, 0.06), (1.6, 0.15, 0.1), (1.52, 0.27, 0.26),
                  (1.3, 0.39, 0.39), (0.9, 0.47, 0.47), (0.3, 0.48, 0.48), (-0.3, 0.38, 0.39),
                  (-0.9, 0.22, 0.25), (-1.4, 0.11, 0.12), (-1.7, 0, 0)], back, flank, sides=12)
    mesh = join([body, blade(FLUKES, back, dark, 0.07, hub=(0, 0)).scale(0.85).move(z=-1.55),
                 blade(FLIPPER, flank, dark, 0.06).scale(0.85).move(0.38, -0.1, 0.8).paired()
                 .part("fin"), upright_fin(BACK_FIN, back, dark, 0.08).move(0, 0.4, 0.1),
                 decal(body, oval(0, 0.95, 0.07, 0.045), "#1D3F66"),
                 eyes(body, 0.28, 1.27, 0.12)])
    return Spine(0.9, [0.1, -0.6, -1.35], (0.4, -0.1, 0.8)).swimmer(mesh, 1.1, 17, 10, PITCH)


def orca():
    black, sheen, white = "#161C2B", "#2E3952", "#FFFFFF"
    body = torso(spline([(2.7, 0, 0), (2.5, 0.36, 0.28), (1.9, 0.7, 0.62), (0.9, 0.86, 0.8),
                         (-0.2, 0.74, 0.72), (-1.2, 0.42, 0.46), (-2.0, 0.18, 0.2),
                         (-2.4, 0, 0)], 15), sheen, black, sides=12)
    patches = [decal(body, oval(0.52, 1.5, 0.15, 0.3, 10), white, 0.03),
               decal(body, oval(0.17, -0.3, 0.2, 0.24, 8), "#AEB9CC", 0.03)]
    paddle = blade(oval(0.45, -0.1, 0.6, 0.36, 9), sheen, black, 0.09).turn(y=28)
    mesh = join([body, join(patches).paired(), eyes(body, 0.45, 2.05, 0.13),
                 blade(FLUKES, sheen, black, 0.08, hub=(0, 0)).scale(1.4).move(z=-2.2),
                 paddle.move(0.7, -0.15, 1.2).paired().part("fin"),
                 upright_fin(BACK_FIN, black, "#46557A", 0.12).scale(1, 2, 1.2).move(0, 0.68, 0.4)])
    return Spine(1.3, [0.1, -0.9, -1.9], (0.75, -0.15, 1.2)).swimmer(mesh, 1.8, 14, 8, PITCH)


SUIT, TRIM, GEAR, FACE = "#1E2F55", "#2EC4C9", "#FFD23F", "#F2B48C"


def diver_trunk():
    chest = torso([(0.95, 0, 0), (0.85, 0.34, 0.17), (0.55, 0.35, 0.22), (0.2, 0.27, 0.19),
                   (0.08, 0.28, 0.19), (-0.1, 0.3, 0.19), (-0.3, 0, 0)], SUIT, TRIM, SUIT)
    tank = lathe([(0, -0.38), (0.17, -0.3), (0.17, 0), (0.17, 0.1), (0.17, 0.28), (0.06, 0.4),
                  (0, 0.52)], 8, [GEAR, GEAR, SUIT, GEAR, GEAR, "#C9D3DC"]).smooth()
    hose = tube(spline([(0, 0.33, 0.85), (0.3, 0.3, 1.0), (0.3, 0.05, 1.3), (0, 0, 1.42)], 6),
                0.035, 4).paint("#101C30")
    head = ball(0.29, 10, 6).paint(SUIT).patch(FACE, lambda x, y, z: y > 0.12)
    mask = lathe([(0.19, 0.15), (0.19, 0.31), (0.15, 0.32), (0, 0.33)], 8,
                 [GEAR, GEAR, "#BDF3FF"]).scale(1.25, 1, 0.8)
    pupils = ball(0.04, 5, 3).paint("#101C30").move(0.08, 0.32, 0).paired()
    return join([chest.patch("#C9D3DC", lambda x, y, z: 0.08 < z < 0.2), hose,
                 tank.turn(x=90).move(0, 0.33, 0.4),
                 join([head, mask, pupils]).turn(x=52).move(0, 0.16, 1.13)])


def diver():
    arm = tube([(0.28, 0, 0.78), (0.52, -0.02, 0.8), (0.66, -0.04, 0.98), (0.62, -0.04, 1.25)],
               [0.12, 0.08]).paint(SUIT).patch(TRIM, lambda x, y, z: z > 1)
    arm += ball(0.11, 6, 3).paint(FACE).move(0.61, -0.04, 1.33)
    leg = tube([(0.15, 0, -0.05), (0.2, 0, -0.35), (0.23, 0, -0.6), (0.25, 0.02, -0.85),
                (0.26, 0.04, -1.1)], [0.16, 0.085], 6).paint(SUIT)
    flipper = blade([(0.09, 0.08), (0.24, -0.62), (0, -0.52), (-0.2, -0.62), (-0.09, 0.08)],
                    "#F5A800", GEAR, 0.06)
    leg = leg.patch(TRIM, lambda x, y, z: -0.85 < z < -0.6) + flipper.move(0.26, 0.04, -1.08)
    joints = {"Arm": (0.3, 0, 0.78), "Hip": (0.15, 0, -0.1), "Knee": (0.23, 0, -0.6),
              "Ankle": (0.26, 0.04, -1.1)}
    bones = [Node("Root")]
    for side, sign in SIDES:
        parents = ["Root", "Root", f"Hip{side}", f"Knee{side}"]
        bones += [Node(name + side, at=(x * sign, y, z), parent=parent)
                  for (name, (x, y, z)), parent in zip(joints.items(), parents)]

    def weights(part, x, _y, z):
        side = "L" if x > 0 else "R"
        if part == "leg":
            names = ["Root", f"Hip{side}", f"Knee{side}", f"Ankle{side}"]
            return chain_weights(names, [0, -0.35, -0.85, -1.3], z)
        return {f"Arm{side}" if part == "arm" else "Root": 1}

    def kick(time):
        pose = {"Root": (0, 0, 5 * wave(time))}
        for side, sign in SIDES:
            pose[f"Arm{side}"] = (0, sign * (10 + 14 * wave(time)), 0)
            for i, name in enumerate(("Hip", "Knee", "Ankle")):
                pose[name + side] = (6 * i + 16 * sign * wave(time, 0.15 * i), 0, 0)
        return pose

    mesh = join([diver_trunk(), arm.paired().part("arm"), leg.paired().part("leg")])
    return Model([Node("Body", mesh, "creature", weights=weights)], bones,
                 [Clip("Swim", 1.3, kick)])


def models():
    return {build.__name__: build() for build in (hammerhead, dolphin, orca, diver)}

"""The kelp and the litter of the harbour."""

import numpy as np

import growth
import litter
from gltf import single
from mesh import join
from shapes import blade, boat_hull, box, lathe, ribbon, rods

WEED, TIMBER, DARK_TIMBER = "#3F7A45", "#A8733A", "#5C3D22"


def kelp(height, leaves):
    def stalk(t):
        return np.array([0.22 * np.sin(6 * t), height * t, 0.18 * np.sin(4 * t)])

    leaf = ribbon([(0, 0, 0), (0.05, 0.3, 0.35), (-0.05, 0.5, 0.8), (0.1, 0.5, 1.3)],
                  [0.04, 0.42, 0.38, 0])
    path = [stalk(t) for t in np.linspace(0, 1, 7)]
    fronds = [leaf.turn(y=137.5 * i).move(*stalk(t))
              for i, t in enumerate(np.linspace(0.08, 1, leaves))]
    plant = join([ribbon(path, 0.1), ribbon(path, 0.1, (0, 0, 1)), *fronds])
    return single(plant.fade("#1F6B45", "#C9C43F").mottle(0.15).swaying(), "plant")


def post():
    """Two mooring piles, lashed together and green at the foot."""
    def pile(height):
        shaft = lathe([(0.42, 0), (0.36, 0.7), (0.34, height)], 7, [WEED, DARK_TIMBER])
        top = lathe([(0.34, 0), (0.26, 0.08), (0, 0.08)], 7, [TIMBER, "#E0BC80"])
        return shaft.mottle(0.25) + top.move(y=height)

    rope = lathe([(0.36, 0), (0.46, 0.1), (0.36, 0.2)], 8).paint("#E8D5A3").scale(1.85, 1.3, 1.1)
    return single(join([pile(3.2).move(x=-0.32), pile(2.3).move(x=0.34), rope.move(y=1.5)]))


def wreck():
    hull = boat_hull([WEED, DARK_TIMBER, "#2F8F94", "#D9C49A", TIMBER, "#7A5530"], deck=0.3)
    hull = hull.scale(1.15, 1.1, 2.7).mottle(0.25)
    bench = box(1.9, 0.1, 0.42).paint(TIMBER)
    mast = rods([(0, 0.3, 0.5), (0.3, 2.9, 0.3)], 0.11).paint("#D9C49A")
    spar = rods([(-0.7, 2.5, 0.3), (1.1, 2.1, 0.3)], 0.06, 3).paint(TIMBER)
    rag = blade([(-0.6, 0), (0.9, 0.35), (0.6, 1.1), (0.25, 0.7), (-0.3, 1.3)], "#E8DDBC")
    return single(join([hull, bench.move(0, 0.85, 0.5), bench.turn(y=14, z=-16).move(0, 0.65, -1.2),
                        mast, spar, rag.turn(x=125).move(0, 2.45, 0.25)])
                  .turn(x=-7, z=14).move(y=-0.1))


def models():
    weed = growth.tuft(8, 5, 1.3, 0.4).fade("#7A3A1F", "#D9983F")
    found = {
        "kelp": kelp(4.2, 22), "kelp_short": kelp(2.2, 13),
        "seaweed": single(weed.swaying(0.7), "plant"),
        "tyre": single(litter.tyre().turn(z=12)),
        "barrel": single(litter.barrel("#2F7F8F", "#A8602F").turn(x=20).move(y=-0.15)),
        "crate": single(litter.crate().turn(x=8, z=6).move(y=-0.1)),
        "bottle": single(litter.bottle("#2FA866", TIMBER)),
        "harbour_post": post(), "wreck": wreck(),
    }
    return {f"scenery/{name}": model for name, model in found.items()}

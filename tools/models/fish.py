"""The eight prey that have a fish's usual build. All are plump, to show well from above."""

import numpy as np

from anatomy import Spine, eyes, torso, upright_fin
from mesh import join
from shapes import blade, decal, spots

# Half widths at even steps from behind the nose to the root of the tail.
ROUND = (0.72, 0.95, 1, 0.95, 0.8, 0.56, 0.32, 0.22)
SPINDLE = (0.55, 0.85, 1, 1, 0.88, 0.66, 0.4, 0.2)
BIG_HEAD = (0.85, 1, 0.95, 0.8, 0.64, 0.48, 0.33, 0.22)

# Halves of tails, from the root to the middle of the rear edge.
FAN_TAIL = [(0.06, 0.08), (0.33, -0.3), (0.19, -0.4), (0, -0.38)]
FORKED_TAIL = [(0.06, 0.08), (0.26, -0.14), (0.36, -0.45), (0, -0.22)]
CRESCENT_TAIL = [(0.05, 0.08), (0.3, -0.08), (0.47, -0.38), (0, -0.14)]

PADDLE = [(0, 0.08), (0.24, 0.04), (0.36, -0.14), (0.24, -0.26), (0, -0.1)]
SICKLE = [(0, 0.09), (0.22, 0), (0.38, -0.3), (0, -0.1)]


class Fish:
    """A body with eyes, to which a species adds its fins and markings."""

    def __init__(self, length, width, build, back, flank, tall=1.05):
        self.nose, self.rear, self.width = length / 2, 0.36 - length / 2, width
        self.places = np.linspace(self.nose - 0.16, self.rear, len(build))
        self.heights = np.multiply(build, width * tall)
        stations = [(self.nose + 0.04, 0, 0), (self.nose, width * 0.3, width * 0.3),
                    *zip(self.places, np.multiply(build, width), self.heights),
                    (self.rear - 0.08, 0, 0)]
        self.body = torso(stations, back, flank)
        self.shoulder = (width * 0.85, 0, self.places[2])
        self.extras = [eyes(self.body, width * 0.55, self.nose - 0.27, 0.105)]

    def back_at(self, z):
        return np.interp(z, self.places[::-1], self.heights[::-1])

    def band(self, step, colour):
        """Colours the body between two neighbouring stations."""
        self.body = self.body.patch(
            colour, lambda x, y, z: self.places[step + 1] < z < self.places[step])

    def tail(self, half, inner, outer):
        """Adds a tail, laid nearly flat so that its outline shows from above."""
        outline = half + [(-x, z) for x, z in half[-2::-1]]
        fin = blade(outline, inner, outer, hub=(0, -0.05))
        self.extras.append(fin.turn(z=25).move(z=self.rear))

    def pectorals(self, fin):
        self.extras.append(fin.turn(z=8).move(*self.shoulder).paired().part("fin"))

    def dorsal(self, front, rear, height, colours, spines=1):
        """Adds a fin on the back with a point for each of its `spines`."""
        step, drop = (front - rear) / spines, self.back_at(rear) - self.back_at(front)
        outline = [(-0.05, 0)]
        for i in range(spines):
            rise = height * (1 - 0.35 * i / spines) + drop * i / spines
            outline += [(rise, -step * (i + 0.7)), (rise - height * 0.4, -step * (i + 0.85))]
        outline.append((drop - 0.05, rear - front))
        self.extras.append(upright_fin(outline, *colours, 0.05).move(0, self.back_at(front), front))

    def model(self, seconds=0.7, flap=16):
        spine = Spine(self.places[2], np.linspace(self.places[3], self.rear, 3), self.shoulder)
        return spine.swimmer(join([self.body, *self.extras]), seconds, 20, flap)


def golden_redfish():
    fish = Fish(1.6, 0.33, ROUND, "#F2531B", "#FF9526")
    fish.tail(FAN_TAIL, "#F2531B", "#FFD23F")
    fish.pectorals(blade(PADDLE, "#F2531B", "#FFD23F"))
    fish.dorsal(0.35, -0.3, 0.26, ("#D93414", "#FFD23F"), spines=4)
    fish.extras.append(spots(fish.body, [(0.17, 0.2, 0.05), (0.15, 0, 0.045), (0.1, -0.16, 0.035)],
                             "#FFE27A").paired())
    return fish.model()


def annular_seabream():
    fish = Fish(1.4, 0.35, ROUND, "#FFFFFF", "#F1F5FA", tall=1.1)
    fish.band(6, "#18202E")
    fish.band(2, "#FFD92E")
    fish.band(4, "#FFD92E")
    fish.tail(FORKED_TAIL, "#F1F5EA", "#56677A")
    fish.pectorals(blade(SICKLE, "#FFB300", "#FFE23F"))
    fish.dorsal(0.28, -0.2, 0.2, ("#8A99A8", "#38465A"), spines=3)
    return fish.model(0.6)


def european_bass():
    fish = Fish(1.85, 0.28, SPINDLE, "#14705A", "#4FC79A")
    fish.tail(FAN_TAIL, "#3F8F80", "#174A48")
    fish.pectorals(blade(SICKLE, "#3F8F80", "#174A48"))
    fish.dorsal(0.42, -0.02, 0.3, ("#23695F", "#C8F0DC"), spines=3)
    fish.dorsal(-0.08, -0.38, 0.2, ("#23695F", "#C8F0DC"))
    scales = [(0.15, z, 0.04) for z in (0.36, 0.2, 0.04, -0.12)]
    fish.extras.append(spots(fish.body, scales, "#F0FFF8", sides=4).paired())
    return fish.model(0.8)


def bullet_tuna():
    fish = Fish(1.9, 0.3, SPINDLE, "#101F6B", "#3558D8")
    fish.tail(CRESCENT_TAIL, "#1C2F8F", "#101A4A")
    fish.pectorals(blade(SICKLE, "#1C2F8F", "#101A4A"))
    fish.dorsal(0.4, 0.05, 0.3, ("#1C2F8F", "#FFD23F"))
    finlet = blade([(-0.04, 0.06), (0.13, -0.08), (-0.04, -0.05)], "#FFD23F")
    for z in (-0.18, -0.32, -0.46):
        fish.extras.append(finlet.move(fish.back_at(z) * 0.9, 0.02, z).paired())
    for z in (0.3, 0.12, -0.06):
        streak = [(0.03, z + 0.05), (0.12, z + 0.03), (0.19, z - 0.08), (0.11, z - 0.04)]
        fish.extras.append(decal(fish.body, streak, "#63E6F2", 0.02).paired())
    return fish.model(0.45, flap=6)


def red_gurnard():
    fish = Fish(1.6, 0.28, BIG_HEAD, "#C81E32", "#F5574F", tall=0.9)
    fish.tail(FAN_TAIL, "#C81E32", "#FF8A70")
    outline = [(0, 0.1), (0.34, 0.16), (0.56, 0), (0.62, -0.24), (0.48, -0.46), (0.2, -0.52),
               (0, -0.2)]
    wing = blade(outline, "#E8333F", "#12C8E8")
    fish.pectorals(wing + spots(wing, [(0.36, -0.2, 0.09)], "#15307F"))
    fish.dorsal(0.3, -0.1, 0.28, ("#C81E32", "#FF9E80"), spines=2)
    feeler = blade([(0, 0.03), (0.24, 0.1), (0, -0.03)], "#FF9E80")
    fish.extras += [feeler.turn(y=turn).move(0.22, -0.06, 0.55).paired() for turn in (-25, 5)]
    return fish.model(0.9)


def grey_mullet():
    fish = Fish(1.7, 0.27, BIG_HEAD, "#59627A", "#C3CAD9", tall=0.85)
    fish.tail(FORKED_TAIL, "#8A93AA", "#363D55")
    fish.pectorals(blade(SICKLE, "#3B56C4", "#C3CAD9"))
    fish.dorsal(0.2, -0.05, 0.2, ("#59627A", "#C3CAD9"), spines=2)
    fish.dorsal(-0.2, -0.42, 0.15, ("#59627A", "#C3CAD9"))
    for side in (0.3, 0.66):
        line = [(fish.back_at(z) / 0.85 * side, z) for z in fish.places[2:7]]
        fish.extras += [decal(fish.body, [(a + 0.016, b), (a - 0.016, b), (c - 0.016, d),
                                          (c + 0.016, d)], "#2B3148").paired()
                        for (a, b), (c, d) in zip(line, line[1:])]
    return fish.model()


def atlantic_salmon():
    fish = Fish(2.0, 0.28, SPINDLE, "#D9607F", "#FFB0AE")
    fish.body = fish.body.patch("#5E8F78", lambda x, y, z: z > fish.places[1] and y > -0.05)
    fish.tail(FAN_TAIL, "#D9607F", "#3F6F63")
    fish.pectorals(blade(SICKLE, "#D9607F", "#3F6F63"))
    fish.dorsal(0.2, -0.15, 0.24, ("#D9607F", "#3F6F63"))
    freckles = [(0.07, 0.48), (0.17, 0.34), (0.09, 0.2), (0.17, 0.04), (0.09, -0.1), (0.07, -0.3)]
    fish.extras.append(spots(fish.body, [(x, z, 0.035) for x, z in freckles], "#35263F").paired())
    return fish.model(0.8)


def flying_fish():
    fish = Fish(1.55, 0.2, ROUND, "#0E6FD8", "#5FD0FF")
    fish.tail(FORKED_TAIL, "#0E6FD8", "#B79CFF")
    wing = blade([(0, 0.1), (0.4, 0.14), (0.9, -0.12), (0.68, -0.26), (0.44, -0.38), (0.2, -0.38),
                  (0, -0.14)], "#7A5CF0", "#E8FBFF")
    rays = [decal(wing, [(0.08, -0.02), (x, z + 0.03), (x - 0.02, z - 0.02)], "#4A35C4", 0.02)
            for x, z in ((0.76, -0.11), (0.58, -0.25), (0.34, -0.32))]
    fish.pectorals(join([wing, *rays]))
    fish.extras.append(blade(SICKLE, "#7A5CF0", "#E8FBFF").scale(0.7).move(0.1, 0, -0.14).paired())
    return fish.model(0.55, flap=20)


def models():
    builders = {"golden_redfish": golden_redfish, "annular_seabeam": annular_seabream,
                "european_bass": european_bass, "bullet_tuna": bullet_tuna,
                "red_gurnard": red_gurnard, "flathead_mugil_grey": grey_mullet,
                "atlantic_salmon": atlantic_salmon, "flying_fish": flying_fish}
    return {f"prey/{name}": build() for name, build in builders.items()}

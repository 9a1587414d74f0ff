"""Things thrown into the sea, for the trash piles and the harbour's floor. All rest on y = 0."""

from mesh import join
from shapes import box, lathe, rods

RED, ORANGE, STEEL, RUBBER = "#E8352B", "#FF8A1F", "#C9D3DC", "#2A2E38"


def tyre():
    profile = [(0.32, 0.05), (0.58, 0), (0.68, 0.17), (0.58, 0.35), (0.4, 0.36), (0.3, 0.28),
               (0.32, 0.05)]
    bands = [RUBBER, RUBBER, "#3D4350", "#555C6B", "#8F96A3", "#181B22"]
    return lathe(profile, 10, bands).mottle(0.2)


def barrel(paint, stripe):
    profile = [(0, 0), (0.45, 0), (0.49, 0.4), (0.49, 0.8), (0.45, 1.2), (0.39, 1.2),
               (0.38, 1.12), (0, 1.12)]
    drum = lathe(profile, 9, [paint, paint, stripe, paint, STEEL, RUBBER, paint]).mottle(0.16)
    return drum + lathe([(0.08, 1.12), (0.08, 1.18), (0, 1.18)], 4).paint(STEEL).move(x=0.2)


def crate():
    post = rods([(0.45, -0.5, 0.45), (0.45, 0.46, 0.45)], 0.11)
    rail = box(1.06, 0.16, 0.14).move(0, 0.44, 0.46)
    brace = box(1.15, 0.06, 0.15).turn(y=45).move(y=0.48)
    side_brace = box(1.1, 0.14, 1.0).turn(z=42).scale(0.85, 0.9, 1)
    frame = join([(post + rail).around(4), brace, side_brace]).paint("#D9A05B")
    return (box(0.92, 0.92, 0.92).paint("#8F5A2B") + frame).mottle(0.1).move(y=0.5)


def bottle(glass, cap=RED):
    """Lies on its side."""
    profile = [(0, -0.4), (0.16, -0.38), (0.16, -0.2), (0.16, 0.05), (0.15, 0.16), (0.06, 0.32),
               (0.07, 0.46), (0, 0.46)]
    bands = [glass, glass, "#FFF6E0", glass, glass, cap, cap]
    return lathe(profile, 6, bands).smooth().turn(x=88).move(y=0.15)


def can(paint):
    profile = [(0, -0.24), (0.17, -0.24), (0.17, -0.06), (0.15, 0.06), (0.17, 0.24), (0, 0.24)]
    return lathe(profile, 6, [STEEL, paint, "#FFFFFF", paint, STEEL]).turn(x=75).move(y=0.2)


def bag(dark, light):
    """A full sack, knotted at the top."""
    sack = lathe([(0, 0), (0.55, 0.05), (0.68, 0.4), (0.48, 0.8), (0.09, 1.02), (0.28, 1.28),
                  (0, 1.15)], 7).fade(dark, light).mottle(0.2)
    return sack + lathe([(0.17, 0.96), (0.14, 1.1)], 5).paint("#FFD23F")


def traffic_cone():
    cone = lathe([(0.36, 0.08), (0.26, 0.42), (0.18, 0.68), (0.07, 1.05), (0, 1.05)], 7,
                 [ORANGE, "#FFFFFF", ORANGE, RUBBER]).smooth()
    return cone + box(0.85, 0.1, 0.85, 0.9).paint(RED).move(y=0.05)

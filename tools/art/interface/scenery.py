"""Things that stand on the seabed. Each has its foot at the origin and is about 100 high.

Those that vary take a `random.Random`, so that a scene is the same every time it is drawn.
"""

import math

from .style import (CORAL, CREAM, NAVY, ORANGE, STEEL, WHITE, WOOD, YELLOW, darker, eye, glow,
                    lighter, shaded, shine)
from .svg import (arc, box, circle, dot, ellipse, fill, linear, mix, place, polar, polygon,
                  polyline, rounded, spline, star, stroke, vertical)

RUST = "#C4602E"


def _edged(outline, colour, width=0):
    """A lit shape or line, rimmed in a darker shade of its own colour."""
    return [stroke(outline, darker(colour, 0.7), width + 4), shaded(outline, colour, width)]


def rock(rng, colour):
    width, height = rng.uniform(52, 70), rng.uniform(52, 76)
    crown = [(width * x + rng.uniform(-6, 6), -height * y + rng.uniform(-5, 5))
             for x, y in ((-0.86, 0.6), (-0.4, 1), (0.36, 0.96), (0.84, 0.52))]
    middle = (width * 0.2, -height * 0.5)
    return [_edged(rounded([(-width, 0), *crown, (width, 0), (0, 9)], 16), colour),
            fill(rounded([*crown[:3], middle, (-width * 0.4, -height * 0.48)], 14), WHITE, 0.16),
            fill(rounded([middle, *crown[2:], (width, 0), (8, 8)], 14), NAVY, 0.17),
            [dot(rng.uniform(-width, 0) * 0.7, -rng.uniform(6, height * 0.4), rng.uniform(2, 5),
                 NAVY, 0.16, 0.7) for _ in range(3)]]


def blade(x, height, lean, width, paint):
    """One wavy leaf of grass."""
    spine = [(x, 0), (x + lean * 0.45 + width, -height * 0.36),
             (x + lean * 0.5 - width * 0.6, -height * 0.7), (x + lean, -height)]
    halves = [width * share for share in (0.5, 1, 0.8)]
    left = [(px - half, py) for (px, py), half in zip(spine, halves)]
    right = [(px + half, py) for (px, py), half in zip(spine, halves)]
    return fill(spline([*left, spine[3], *reversed(right)]) + "Z", paint)


def seagrass(rng, colour):
    paints = [vertical(-110, 0, lighter(tone, 0.3), tone, darker(colour, 0.7))
              for tone in (darker(colour, 0.4), colour)]
    return [blade(slot * 6, rng.uniform(90, 120) - abs(slot) * 14, slot * 15 + rng.uniform(-8, 8),
                  5.5, paints[index > 2]) for index, slot in enumerate((-2, 2, 0, -3, 3, -1, 1))]


def kelp(rng, colour, height=170):
    phase = rng.uniform(0, 6)
    stem = [(9 * (math.sin(phase + y / 45) - math.sin(phase)), -y)
            for y in range(0, height - 40, 22)]
    leaf = "M0 0C-16 -16 -12 -42 3 -62C6 -42 20 -20 0 0Z"
    paint = vertical(-60, 0, lighter(colour, 0.25), colour, darker(colour, 0.4))
    frond = [fill(leaf, paint), stroke("M0 0Q-1 -24 1 -42", darker(colour, 0.4), 1.5)]
    return [stroke(spline(stem), darker(colour, 0.45), 5),
            [place(frond, x, y, rng.uniform(0.8, 1.1), rng.uniform(30, 55) * (-1) ** index)
             for index, (x, y) in enumerate(stem[1:])], place(frond, *stem[-1])]


def _branches(rng, start, angle, length, depth):
    end = polar(*start, length, angle * 0.8)
    yield spline([start, polar(*start, length * 0.55, angle * 1.1), end]), end
    for side in (-1, 1) if depth else ():
        yield from _branches(rng, end, angle * 0.7 + side * rng.uniform(26, 44),
                             length * rng.uniform(0.66, 0.92), depth - 1)


def branch_coral(rng, colour):
    limbs = [limb for angle in (-52, 0, 52)
             for limb in _branches(rng, (0, -2), angle, 42 - abs(angle) * 0.16, 2)]
    outline = " ".join(path for path, _ in limbs)
    return [_edged(outline, colour, 8.5), [dot(x - 1, y, 2, WHITE, 0.55) for _, (x, y) in limbs]]


def fan_coral(rng, colour):
    limbs = [limb for angle in (-48, -16, 16, 48)
             for limb in _branches(rng, (0, -12), angle, 34 - abs(angle) * 0.14, 2)]
    web = [dot(x, y, 12, colour, 0.42) for _, (x, y) in limbs]
    ribs = "M0 0L0 -12" + " ".join(path for path, _ in limbs)
    return [web, stroke(ribs, darker(colour, 0.45), 5), shaded(ribs, lighter(colour, 0.15), 2.6)]


def sponge(rng, colour):
    def tube(height):
        waist = round(-height * 0.6)
        wall = f"M-7 0Q-16 {waist} -12 {-height}L12 {-height}Q16 {waist} 7 0Z"
        return [_edged(wall, colour), dot(0, -height, 13.5, lighter(colour, 0.45), squash=0.5),
                dot(0, -height, 9, darker(colour, 0.9), squash=0.42),
                shine(polyline((-8, 14 - height), (-7, -height * 0.45)), 3, 0.3)]

    return [place(tube(height + rng.randint(-8, 8)), x, 2, turn=x * 0.9)
            for x, height in ((-4, 88), (17, 66), (-20, 52), (5, 36))]


def dome_coral(rng, colour):
    grooves = [spline([polar(0, -2, radius + rng.uniform(2, 3) * (-1) ** step, step * 12 - 78)
                       for step in range(14)]) for radius in (15, 26, 37)]
    return [_edged("M-46 0C-50 -64 50 -64 46 0Q0 12 -46 0Z", colour),
            stroke(" ".join(grooves), darker(colour, 0.5), 3, 0.7)]


def anemone(rng, colour):
    tips = [polar(0, -14, rng.uniform(36, 48), angle) for angle in range(-80, 81, 16)]
    arms = [spline([(x * 0.2, -10), (x * 0.72, y * 0.6), (x, y)]) for x, y in tips]
    return [[_edged(arm, colour, 6) for arm in arms[::2] + arms[1::2]],
            [dot(x, y, 4, lighter(colour, 0.75)) for x, y in tips],
            _edged(box(-15, -16, 30, 19, 8), darker(colour, 0.3))]


def crystals(rng, colour):
    def spike(height):
        return [_edged(polygon((-8, 0), (-13, 18 - height), (0, -height), (13, 18 - height),
                               (8, 0)),
                       colour), fill(polygon((-7, 0), (-12, 18 - height), (0, -height), (0, 0)),
                                     WHITE, 0.4)]

    return [glow(0, -36, 90, colour, 0.45),
            [place(spike(height + rng.randint(-8, 8)), turn / 3, 0, turn=turn)
             for turn, height in ((-26, 62), (28, 68), (0, 92), (-52, 40), (55, 42))]]


def glow_stalks(rng, colour):
    tips = [(slot * 15 + rng.uniform(-5, 5), abs(slot) * 16 - rng.uniform(70, 100))
            for slot in range(-2, 3)]
    return [glow(0, -64, 80, colour, 0.35),
            [[stroke(spline([(x * 0.2, 0), (x * 0.4 + 5, y * 0.5), (x, y)]), darker(colour), 3.5),
              dot(x, y, 8, colour), dot(x - 1, y - 1, 4.5, WHITE, 0.85)] for x, y in tips]]


def starfish(rng, colour):
    body = [_edged(star(0, 0, 30, 12, rounding=7), colour),
            [dot(*polar(0, 0, radius, angle), 1.8, WHITE, 0.7)
             for angle in range(0, 360, 72) for radius in (8, 16)]]
    return place(place(body, turn=rng.uniform(0, 72)), y=-6, squash=0.7)


def shell(rng, colour):
    tips = [polar(0, -10, 17, angle) for angle in range(-80, 81, 32)]
    ribs = " ".join(polyline((0, 0), tip) for tip in tips)
    return place([_edged(ribs, colour, 11), stroke(ribs, darker(colour, 0.5), 1.3)],
                 turn=rng.uniform(-30, 30))


def crab(_, colour):
    side = [_edged("M14 -12L32 -12L38 0M14 -8L26 -4L28 3M16 -20L30 -32", colour, 4),
            _edged("M30 -30C16 -38 24 -52 29 -52L32 -42L40 -50C46 -42 42 -30 30 -30Z", colour)]
    return [side, place(side, flip=True), _edged(ellipse(0, -16, 23, 15), colour),
            eye(-8, -32, 6), eye(8, -32, 6), stroke("M-6 -17Q0 -11 6 -17", NAVY, 2)]


def barrel(rng, colour):
    drum = [_edged("M-26 -66L26 -66L26 0Q0 12 -26 0Z", colour),
            stroke("M-27 -44Q0 -33 27 -44M-27 -20Q0 -9 27 -20", darker(colour, 0.55), 4),
            _edged(ellipse(0, -66, 26, 9), lighter(colour, 0.2)), dot(9, -66, 5, NAVY, 0.6, 0.5),
            shine("M-17 -52L-17 -4", 5, 0.2)]
    return place(drum, turn=rng.uniform(-18, 18))


def tyre(rng, colour):
    treads = " ".join(polyline(polar(0, -26, 26, angle), polar(0, -26, 32, angle))
                      for angle in range(0, 360, 24))
    return place([_edged(circle(0, -26, 23), colour, 18), stroke(treads, darker(colour, 0.8), 3),
                  stroke(circle(0, -26, 19), lighter(colour, 0.2), 2)],
                 turn=rng.uniform(-20, 20), squash=0.8)


def bottle(rng, colour):
    glass = "M-4 -46L4 -46L4 -34Q11 -30 11 -22L11 0L-11 0L-11 -22Q-11 -30 -4 -34Z"
    return place([_edged(glass, colour), fill(box(-11, -20, 22, 11), CREAM),
                  fill(box(-5, -51, 10, 6, 2), CORAL)], turn=rng.uniform(35, 70))


def anchor():
    iron = ("M0 -112L0 -8M-28 -92L28 -92M-48 -46C-40 4 40 4 48 -46M-56 -32L-48 -50L-32 -38"
            "M56 -32L48 -50L32 -38" + circle(0, -126, 13))
    return place(_edged(iron, mix(STEEL, NAVY, 0.3), 11), turn=14)


def chest():
    coins = [(x, -46 - lift)
             for x, lift in ((-12, 12), (10, 14), (-30, 2), (30, 3), (-8, 0), (14, 1))]
    return [_edged("M-46 -44L-52 -84Q0 -112 52 -84L46 -44Z", WOOD),
            fill("M-38 -44L-43 -79Q0 -100 43 -79L38 -44Z", darker(WOOD, 0.9)),
            glow(0, -58, 80, YELLOW, 0.6), [_edged(circle(x, y, 11), YELLOW) for x, y in coins],
            _edged(box(-48, -44, 96, 46, 6), WOOD),
            stroke("M-46 -28L46 -28M-46 -13L46 -13", darker(WOOD, 0.5), 2),
            [_edged(box(x, -44, 10, 46, 2), YELLOW) for x in (-38, 28)],
            _edged(box(-8, -42, 16, 20, 5), YELLOW), dot(0, -33, 3, NAVY)]


def wreck():
    hull = "M-130 -74Q-10 -52 150 -96C140 -40 112 -6 84 6L-104 6Q-126 -24 -130 -74Z"
    boat = [_edged("M34 -70L34 -200M4 -168L66 -174", WOOD, 8),
            _edged("M38 -200L82 -192L66 -186L78 -176L38 -180Z", ORANGE),
            _edged(box(-86, -130, 86, 76, 8), "#CFE0D4"), _edged(box(-96, -140, 106, 15, 6), RUST),
            [_edged(box(x, -114, 25, 26, 6), "#1D5A6C") for x in (-74, -38)], _edged(hull, RUST),
            stroke("M-127 -66Q-10 -44 146 -87", CREAM, 8),
            stroke("M-120 -36Q0 -20 128 -46M-112 -14Q0 -4 110 -20", darker(RUST, 0.45), 2.5),
            fill("M-60 4L-66 -20L-48 -16L-40 -38L-26 -20L-8 -26L-14 4Z", darker(RUST, 0.9)),
            [[dot(x, y, 11, YELLOW), dot(x, y, 7.5, "#1D5A6C")] for x, y in ((40, -38), (84, -46))]]
    return place(boat, turn=-7)


def pier_post(height):
    grain = linear((-17, 0), (17, 0), "#9A7A48", "#75592F", "#3F3A2A")
    return [fill(box(-17, -height, 34, height + 4, 7), grain),
            stroke(" ".join(f"M-17 {y}Q0 {y + 7} 17 {y}" for y in (-120, -112, -104)), "#D9BD7C",
                   6),
            [dot(x, y, 4, CREAM, 0.7) for x, y in ((-8, -18), (4, -30), (9, -12), (-5, -44))]]


def volcano(lava):
    colour = "#7466B4"
    cone = "M-170 0C-90 -30 -60 -100 -40 -160Q0 -148 40 -160C60 -100 90 -30 170 0Q0 30 -170 0Z"
    flows = ("M-22 -154C-20 -120 -48 -100 -46 -66M4 -152C10 -110 -6 -80 10 -36"
             "M26 -154C30 -126 50 -112 54 -84")
    puffs = ((4, -190, 30), (-18, -226, 40), (22, -262, 52), (-8, -312, 62))
    return [[glow(x, y, radius * 1.5, lighter(colour, 0.3), 0.6) for x, y, radius in puffs],
            glow(0, -160, 150, lava, 0.55), _edged(cone, colour),
            fill("M40 -160C60 -100 90 -30 170 0Q100 12 50 14C50 -50 30 -100 22 -154Z", NAVY, 0.3),
            stroke(flows, lava, 18, 0.25), stroke(flows, vertical(-150, -40, YELLOW, lava), 8),
            dot(0, -159, 41, lava, squash=0.26), dot(0, -159, 29, YELLOW, squash=0.2)]


def jellyfish(colour):
    arms = " ".join(spline([(x, 0), (x + 5, 18), (x - 4, 38), (x + 3, 62 - abs(x))])
                    for x in (-18, -6, 6, 18))
    bell = "M-30 0C-34 -46 34 -46 30 0Q22 8 15 1Q8 9 0 1Q-8 9 -15 1Q-22 8 -30 0Z"
    return [glow(0, 0, 80, colour, 0.4), stroke(arms, lighter(colour), 3.5, 0.75),
            fill(bell, vertical(-36, 6, lighter(colour, 0.7), colour), 0.92),
            shine(arc(0, -5, 23, -60, -20), 3.5), dot(-9, -10, 2.5, NAVY), dot(9, -10, 2.5, NAVY),
            stroke("M-4 -6Q0 -2 4 -6", NAVY, 1.8)]

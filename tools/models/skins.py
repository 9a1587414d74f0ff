"""The shark's skins. One pattern makes both a skin's texture and its portrait in the shop.

A pattern is a list of convex (x, z) outlines on the shark's plan, each with a colour and an
opacity. The picture reader has no clip paths, so a portrait cuts the pattern to shape here.
"""

from dataclasses import dataclass

import numpy as np

import shark
from mesh import rotation
from shapes import arc, oval, spline

OUTLINE = "#0B2A4A"
PORTRAIT_SIZE = TEXTURE_SIZE = 256


@dataclass
class Skin:
    body: str
    fins: str
    marks: list


def mirrored(outline):
    return [(-x, z) for x, z in outline]


def striped(body, fins, stripe):
    """Chevrons that run from the spine out across the fins."""
    halves = [[(-0.01, z), (1.4, z - 0.75), (1.4, z - 0.9), (-0.01, z - 0.15)]
              for z in (0.8, 0.4, 0, -0.4, -0.8, -1.2)]
    return Skin(body, fins, [(side, stripe, 1) for half in halves
                             for side in (half, mirrored(half))])


def cells(seed, spacing, gap):
    """Uneven cells that tile the plan, `gap` apart."""
    random = np.random.RandomState(seed)
    steps = np.arange(-1.8, 1.9, spacing)
    seeds = np.array([(x, z) for x in steps for z in steps])
    seeds += random.uniform(-0.4, 0.4, seeds.shape) * spacing
    for middle in seeds[np.abs(seeds[:, 0]) < 1.5]:
        cell = oval(*middle, 2 * spacing, sides=4)
        for away in seeds - middle:
            distance = np.linalg.norm(away)
            if 0 < distance < 3 * spacing:
                cell = cut(cell, middle + away * (0.5 - gap / 2 / distance), -away)
        yield cell


def stars(seed, count, colours):
    """Dots, with a four-pointed sparkle for every fourth."""
    random = np.random.RandomState(seed)
    marks = []
    for i in range(count):
        x = 2.6 * (i * 0.618 % 1) - 1.3 + random.uniform(-0.05, 0.05)
        z, colour = 3.4 * i / count - 1.8, colours[i % len(colours)]
        shapes = ([oval(x, z, 0.03, 0.11, 4), oval(x, z, 0.11, 0.03, 4)] if i % 4 == 0
                  else [oval(x, z, random.uniform(0.018, 0.034), sides=8)])
        marks += [(shape, colour, 1) for shape in shapes]
    return marks


def nebula(clouds):
    return [(oval(x, z, radius * size, sides=20), colour, 0.24)
            for x, z, radius, colour in clouds for size in (1, 0.8, 0.6, 0.4)]


def tiled(tiles, colours):
    return [(tile, colours[i % len(colours)], 1) for i, tile in enumerate(tiles)]


def all_skins():
    freckles = [(oval(x * side, z, radius, sides=12), shark.PALE, 1) for side in (1, -1)
                for x, z, radius in shark.FRECKLES + shark.FIN_FRECKLES]
    night = "#22349A"
    sky = stars(3, 130, ["#FFE27A", "#FFFFFF", "#FFE27A"]) + [
        (oval(0, 0.62, 0.17, sides=16), "#FFE27A", 1), (oval(0.08, 0.66, 0.14, sides=16), night, 1)]
    clouds = nebula([(0.2, 0.6, 0.6, "#FF4FD0"), (-0.25, -0.15, 0.55, "#2EE0FF"),
                     (0.9, 0.1, 0.45, "#2EE0FF"), (-0.9, 0.15, 0.45, "#FF4FD0"),
                     (0.1, -1.2, 0.6, "#FF4FD0")])
    return {
        "default": Skin(shark.FLANK, shark.BACK, freckles),
        "red_stripe": striped("#F0322E", "#C81E28", "#FFF1E0"),
        "blue_stripe": striped("#1546E0", "#1034B0", "#7FF0FF"),
        "green_stripe": striped("#1FB84A", "#148F3C", "#E6FF5C"),
        "magma": Skin("#FFA51F", "#FF5A14",
                      tiled(cells(1, 0.33, 0.065), ["#3A1A1E", "#5C2018", "#2A1418"])),
        "ice": Skin("#FFFFFF", "#F0FCFF",
                    tiled(cells(2, 0.36, 0.025), ["#8FE3FF", "#C9F4FF", "#5CC8F5", "#AEEBFF"])),
        "night_sky": Skin(night, "#182573", sky),
        "galaxy": Skin("#4A1B9E", "#35127A", clouds + stars(4, 110, ["#FFFFFF"])),
    }


def cut(outline, point, inward):
    """The part of `outline` on the `inward` side of a line through `point`."""
    outline = np.reshape(outline, (-1, 2))
    depths = (outline - point) @ inward
    kept = []
    for i, depth in enumerate(depths):
        if (depth > 0) != (depths[i - 1] > 0):
            share = depth / (depth - depths[i - 1])
            kept.append(outline[i] + (outline[i - 1] - outline[i]) * share)
        if depth > 0:
            kept.append(outline[i])
    return kept


def overlap(outline, convex):
    """The part of `outline` inside a convex one."""
    convex = np.asarray(convex)
    for start, end in zip(convex, np.roll(convex, 1, axis=0)):
        normal = np.array([start[1] - end[1], end[0] - start[0]])
        outline = cut(outline, start, normal * np.sign((convex.mean(axis=0) - start) @ normal))
    return outline


def polygon(points, fill, opacity=1, stroke=0):
    text = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    style = f' opacity="{opacity}"' if opacity < 1 else ""
    if stroke:
        style += f' stroke="{OUTLINE}" stroke-width="{stroke}" stroke-linejoin="round"'
    return f'<polygon points="{text}" fill="{fill}"{style}/>'


def svg(size, elements):
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                      f'viewBox="0 0 {size} {size}">', *elements, "</svg>\n"])


def texture(skin):
    def pixels(outline):
        return [np.multiply(shark.skin_uv("", x, 0, z), TEXTURE_SIZE) for x, z in outline]

    def square(u, v, half, fill):
        corners = [(-half, -half), (half, -half), (half, half), (-half, half)]
        return polygon(np.add(corners, (u, v)) * TEXTURE_SIZE, fill)

    return svg(TEXTURE_SIZE, [
        square(0.5, 0.5, 0.5, skin.fins), polygon(pixels(body_outline()), skin.body),
        *(polygon(pixels(outline), colour, opacity) for outline, colour, opacity in skin.marks),
        square(*shark.SWATCH_UVS["white"], 0.09, "#FFFFFF"),
        square(*shark.SWATCH_UVS["ink"], 0.09, shark.INK)])


def body_outline():
    side = [(width, z) for z, width, _ in spline(shark.STATIONS, 50)]
    return side + mirrored(side[::-1])


def fin_outline(sections):
    sections = spline(sections, 14)
    return [(x, front) for x, front, _ in sections] + [(x, rear) for x, _, rear in sections[::-1]]


def posed(outline):
    """Plan points in the portrait's pixels: the shark curls as it swims down to the right."""
    outline = np.asarray(outline, float)
    dense = np.vstack([np.linspace(start, end, 1 + int(np.linalg.norm(end - start) / 0.15), False)
                       for start, end in zip(outline, np.roll(outline, -1, axis=0))])
    radius = 3.0
    angles, arms = (dense[:, 1] - 0.4) / radius, radius + dense[:, 0]
    curled = np.stack([arms * np.cos(angles) - radius, arms * np.sin(angles)], axis=1)
    return curled @ rotation(z=-32)[:2, :2].T * 76 + (151, 150)


def piece(outline, fill, marks):
    """One outlined piece of the portrait with its share of the pattern."""
    shares = [(overlap(outline, mark), colour, opacity) for mark, colour, opacity in marks]
    return [polygon(posed(outline), fill, stroke=7), polygon(posed(outline), fill),
            *(polygon(posed(share), colour, opacity) for share, colour, opacity in shares if share)]


def portrait_face():
    smile = arc(0, 1.17, 0.27, 0.26, 8, 172, 12) + arc(0, 1.19, 0.27, 0.07, 172, 8, 8)
    elements = [polygon(posed(smile), "#8F1F3A", stroke=2.5)]
    for side in (1, -1):
        tooth = [(0.05 * side, 1.265), (0.18 * side, 1.25), (0.11 * side, 1.36)]
        layers = [(tooth, "#FFFFFF", 0), (oval(0.29 * side, 0.95, 0.19, sides=20), "#FFFFFF", 2.5),
                  (oval(0.27 * side, 0.98, 0.115, sides=16), shark.INK, 0),
                  (oval(0.27 * side - 0.02, 0.93, 0.04, sides=10), "#FFFFFF", 0)]
        layers += [(oval(0.43 * side, z, 0.075, 0.014, 8), OUTLINE, 0) for z in (0.64, 0.54, 0.44)]
        elements += [polygon(posed(shape), fill, stroke=stroke) for shape, fill, stroke in layers]
    return elements


def portrait(skin):
    paired = [fin_outline(shark.PECTORAL), fin_outline(shark.PELVIC)]
    tail = fin_outline(shark.UPPER_LOBE) + fin_outline(shark.LOWER_LOBE)[::-1]
    elements = []
    for outline in [*paired, *map(mirrored, paired), tail]:
        elements += piece(outline, skin.fins, skin.marks)
        elements.append(polygon(posed(outline), OUTLINE, 0.12))
    body = body_outline()
    elements += piece(body, skin.body, skin.marks)
    shadow = [(-abs(x), z) for x, z in body[:50]] + [(-0.6 * abs(x), z) for x, z in body[50:]]
    dorsal = [((height - 0.2) * 0.6 - 0.04, z - 0.1) for height, z in fin_outline(shark.DORSAL)]
    elements += [polygon(posed(shadow), OUTLINE, 0.16),
                 polygon(posed(oval(0.24, 0.5, 0.07, 0.26, 14)), "#FFFFFF", 0.25),
                 polygon(posed(dorsal), skin.fins, stroke=3)]
    return svg(PORTRAIT_SIZE, elements + portrait_face())


def pictures():
    """Each picture's path under content/art/, and its text."""
    result = {}
    for name, skin in all_skins().items():
        result[f"skins/{name}"] = texture(skin)
        result[f"shop/skin_{name}"] = portrait(skin)
    return result

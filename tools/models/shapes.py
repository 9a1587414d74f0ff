"""The basic shapes from which every model is put together."""

from dataclasses import replace
from itertools import combinations, product

import numpy as np

from mesh import Mesh, face_normals, join, mix, unit


def arc(u, v, radius_u, radius_v, start, end, steps):
    """`steps` + 1 plane points of an ellipse about (u, v), between two angles in degrees."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return [(u + radius_u * np.cos(a), v + radius_v * np.sin(a)) for a in angles]


def oval(u, v, radius_u, radius_v=None, sides=6):
    """A closed outline about (u, v)."""
    return arc(u, v, radius_u, radius_v or radius_u, 0, 360, sides)[:-1]


def spline(points, count):
    """`count` points of a Catmull-Rom curve through `points`."""
    points = np.asarray(points, float)
    padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    curve = []
    for place in np.linspace(0, len(points) - 1, count):
        span = min(int(place), len(points) - 2)
        t, (a, b, c, d) = place - span, padded[span:span + 4]
        curve.append(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d
                                           + t * (3 * (b - c) + d - a))) / 2)
    return np.array(curve)


def sheet(rows):
    """A surface stretched over a grid of points."""
    triangles = []
    for near, far in zip(rows, rows[1:]):
        for i in range(len(near) - 1):
            triangles += [(near[i], near[i + 1], far[i + 1]), (near[i], far[i + 1], far[i])]
    return Mesh.of(triangles)


def outward(mesh):
    """Turns the faces of a solid to its outside."""
    middles = mesh.corners.mean(axis=1)
    volume = (face_normals(mesh.corners) * (middles - middles.mean(axis=0))).sum()
    return mesh if volume > 0 else mesh.rewound().flat()


def loft(rings):
    """A solid through closed rings of points."""
    return outward(sheet([[*ring, ring[0]] for ring in rings]))


def lathe(profile, sides=8, bands=None):
    """Spins (radius, y) points about y. The profile runs up the outside; `bands` colours it."""
    circle = oval(0, 0, 1, sides=sides)
    rings = [[(r * u, y, -r * v) for u, v in [*circle, circle[0]]] for r, y in profile]
    if not bands:
        return sheet(rings)
    return join(sheet(rings[i:i + 2]).paint(colour) for i, colour in enumerate(bands))


def ball(radius, sides=8, rings=5):
    return lathe(arc(0, 0, radius, radius, -90, 90, rings), sides).smooth()


def torus(radius, thickness, sides=12, rings=5):
    """A ring that lies flat."""
    return lathe(arc(radius, 0, thickness, thickness, 0, 360, rings), sides).smooth()


def tube(path, radii, sides=5, cap=0.6):
    """A smooth pipe along `path`, its `radii` spread over its length.

    The ends bulge by `cap` radii, and are left open when that is None.
    """
    path = np.asarray(path, float)
    radii = np.atleast_1d(radii)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(radii)), radii)
    steps = unit(np.diff(path, axis=0))
    tangents = unit(np.vstack([steps[:1], steps[:-1] + steps[1:], steps[-1:]]))
    across = np.cross(tangents[0], (0, 1, 0) if abs(tangents[0][1]) < 0.9 else (0, 0, 1))
    rings = []
    for point, tangent, radius in zip(path, tangents, radii):
        across = unit(across - tangent * (across @ tangent))
        up = np.cross(tangent, across)
        rings.append([point + radius * (across * u + up * v)
                      for u, v in oval(0, 0, 1, sides=sides)])
    if cap is not None:
        rings.insert(0, [path[0] - tangents[0] * radii[0] * cap] * sides)
        rings.append([path[-1] + tangents[-1] * radii[-1] * cap] * sides)
    return sheet([[*ring, ring[0]] for ring in rings]).smooth()


def rods(points, radius, sides=4):
    """Straight, open-ended pipes from each point to the next."""
    return join(tube(pair, radius, sides, cap=None) for pair in zip(points, points[1:]))


def box(width, height, depth, taper=1.0):
    """A block about the origin whose top is `taper` times the size of its bottom."""
    square = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)]
    levels = [(0, -0.5), (1, -0.5), (taper, 0.5), (0, 0.5)]
    return loft([[(u * width * size, y * height, v * depth * size) for u, v in square]
                 for size, y in levels])


def hull(points):
    """The convex hull of a few points, no four of which share a plane."""
    points = np.asarray(points, float)
    triangles = points[list(combinations(range(len(points)), 3))]
    sides = np.einsum("tk,tpk->tp", face_normals(triangles), points[None] - triangles[:, :1])
    return Mesh.of([*triangles[sides.max(axis=1) < 1e-9],
                    *triangles[sides.min(axis=1) > -1e-9][:, ::-1]])


def boulder(seed, points=18):
    """An uneven, faceted stone of about unit radius."""
    random = np.random.RandomState(seed)
    heights = np.linspace(-0.9, 0.9, points)
    angles = np.arange(points) * 2.4 + random.uniform(-0.4, 0.4, points)
    radii = np.sqrt(1 - heights ** 2)
    spiral = np.stack([radii * np.cos(angles), heights, radii * np.sin(angles)], axis=1)
    return hull(spiral * random.uniform(0.8, 1.1, (points, 1)))


def block(seed):
    """A roughly hewn cube of half-size one, with chipped corners."""
    random = np.random.RandomState(seed)
    return hull([np.array(corner) * squeeze * random.uniform(0.88, 1.04, 3)
                 for corner in product((-1, 1), repeat=3)
                 for squeeze in ((1, 0.65, 1), (0.72, 1, 0.72))])


def fan(hub, rim):
    """The upward triangles between a point and a closed outline."""
    mesh = Mesh.of([(hub, rim[i - 1], rim[i]) for i in range(len(rim))])
    return mesh if face_normals(mesh.corners)[:, 1].sum() > 0 else mesh.rewound().flat()


def blade(outline, inner, outer=None, thickness=0.03, hub=None):
    """A fin: a lens over an (x, z) outline that shades from `inner` at the origin to `outer`."""
    x, z = np.mean(outline, axis=0) if hub is None else hub
    upper = fan((x, thickness, z), [(u, 0, v) for u, v in outline]).smooth()
    reach = np.linalg.norm(outline, axis=1).max()
    return (upper + upper.scale(1, -1, 1)).paint(
        lambda x, y, z: mix(inner, outer or inner, 1.5 * np.hypot(x, z) / reach - 0.4))


def decal(surface, outline, colour, lift=0.012):
    """A marking with an (x, z) outline, laid on top of `surface`."""
    hub = surface.top(*np.mean(outline, axis=0))[0]
    mark = fan(hub, [surface.top(x, z)[0] for x, z in outline])
    normals = np.array([[surface.top(x, z)[1] for x, _, z in face] for face in mark.corners])
    return replace(mark, corners=mark.corners + normals * lift, normals=normals).paint(colour)


def spots(surface, places, colour, sides=5):
    """Round markings at (x, z, radius) `places`."""
    return join(decal(surface, oval(*place, sides=sides), colour) for place in places)


def ribbon(path, widths, across=(1, 0, 0)):
    """A one-sided strip along `path`, for the two-sided materials."""
    widths = np.atleast_1d(widths)
    widths = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(widths)), widths)
    half = unit(across) / 2
    return sheet([(point - half * width, point + half * width)
                  for point, width in zip(np.asarray(path, float), widths)]).lit_from_above()


def eye(radius, sides=7, white="#FFFFFF"):
    """A cartoon eye that looks along +y."""
    profile = np.array([(0.95, -0.45), (0.95, 0.3), (0.6, 0.82), (0, 1.02)]) * radius
    return lathe(profile, sides, [white, white, "#101C30"]).smooth()


def scallop(ribs, groove, ridge, rim):
    """The ribbed upper half of a shell of unit radius, its hinge towards -z."""
    hinge = np.array([0, 0.04, -0.8])
    columns, colours = [], {}
    for i, angle in enumerate(np.radians(np.linspace(-54, 54, 2 * ribs + 1))):
        raised = i % 2
        ray = np.array([np.sin(angle), 0, np.cos(angle)]) * (0.85 + 0.75 * np.cos(angle))
        crest = hinge + ray * 0.62 + (0, 0.45 * np.cos(1.6 * angle) + 0.08 * raised, 0)
        edge = hinge + ray * (1 + 0.08 * raised) - (0, 0.04, 0)
        columns.append((hinge, crest, edge))
        colours.update({tuple(hinge): groove, tuple(crest): ridge if raised else groove,
                        tuple(edge): rim if raised else ridge})
    ears = fan((0, 0.14, -0.72), [(-0.42, 0, -0.92), (0.42, 0, -0.92), (0.46, 0, -0.45),
                                  (-0.46, 0, -0.45)])
    return sheet(columns).paint(lambda *point: colours[point]) + ears.fade(groove, ridge)


def boat_hull(bands, deck=0.75):
    """An open hull, two long and wide and one high, with its bow towards +z.

    `bands` colours three strakes from the keel up, the rail, the inner side and the deck.
    """
    side = [(0, 1), (0.58, 0.68), (0.98, 0.2), (1, -0.4), (0.75, -0.92)]
    plan = side + [(-x, z) for x, z in side[::-1]]
    levels = [(0.5, 0), (0.88, 0.45), (0.96, 0.75), (1, 1), (0.88, 1), (0.8, deck), (0, deck)]
    rings = [[(x * size, y * (1 + 0.35 * max(z, 0) ** 2), z * (size + 1) / 2 if size else 0)
              for x, z in plan] for size, y in levels]
    return join(sheet(rings[i:i + 2]).paint(colour) for i, colour in enumerate(bands))

"""A list of coloured triangles, and the ways to move, paint and join such lists."""

from dataclasses import dataclass, fields, replace

import numpy as np


def rgba(colour):
    """Reads "#RRGGBB" as four floats; numbers pass through."""
    if isinstance(colour, str):
        return np.array([*(byte / 255 for byte in bytes.fromhex(colour[1:])), 1.0])
    return np.asarray(colour, float)


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    return rgba(first) + (rgba(second) - rgba(first)) * np.clip(share, 0, 1)


def ramp(value, stops):
    """The colour at `value` among `stops`, a rising map from values to colours."""
    colours = np.array([rgba(colour) for colour in stops.values()])
    return np.array([np.interp(value, list(stops), channel) for channel in colours.T])


def unit(vectors):
    """Scales each vector along the last axis to length one."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0, y=0, z=0):
    """The matrix that turns about z, then x, then y, in degrees."""
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians([x, y, z])), np.cos(np.radians([x, y, z]))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
            @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def face_normals(corners):
    """One normal a triangle, as long as twice its area."""
    return np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])


@dataclass(frozen=True)
class Mesh:
    """Counter-clockwise triangles. Every operation returns a new mesh."""

    corners: np.ndarray  # triangle, corner, xyz
    normals: np.ndarray  # triangle, corner, xyz
    colours: np.ndarray  # triangle, corner, rgba
    parts: np.ndarray  # the body part of each triangle, which rigs and textures go by

    @staticmethod
    def of(triangles):
        """A white, flat-shaded mesh of those `triangles` that have an area."""
        corners = np.asarray(triangles, float)
        corners = corners[np.linalg.norm(face_normals(corners), axis=1) > 1e-9]
        count = len(corners)
        return Mesh(corners, corners, np.ones((count, 3, 4)), np.full(count, "", object)).flat()

    def __add__(self, other):
        return join([self, other])

    def flat(self):
        """Shows every facet."""
        normals = unit(face_normals(self.corners))
        return replace(self, normals=np.repeat(normals[:, None], 3, axis=1))

    def smooth(self):
        """Shares one normal among the corners that meet."""
        points = np.round(self.corners.reshape(-1, 3), 5) + 0.0
        _, index = np.unique(points, axis=0, return_inverse=True)
        index = index.reshape(-1)
        sums = np.zeros((index.max() + 1, 3))
        np.add.at(sums, index, np.repeat(unit(face_normals(self.corners)), 3, axis=0))
        return replace(self, normals=unit(sums[index]).reshape(-1, 3, 3))

    def lit_from_above(self):
        """Leans the normals upward, so that a thin sheet is bright from either side."""
        return replace(self, normals=unit(self.normals * 0.4 + (0, 1, 0)))

    def rewound(self):
        """The same triangles, seen from their other side."""
        return Mesh(self.corners[:, ::-1], self.normals[:, ::-1], self.colours[:, ::-1], self.parts)

    def transform(self, matrix):
        """Applies a 3x3 matrix; faces stay outward under a mirror."""
        moved = replace(self, corners=self.corners @ matrix.T,
                        normals=unit(self.normals @ np.linalg.inv(matrix)))
        return moved.rewound() if np.linalg.det(matrix) < 0 else moved

    def move(self, x=0, y=0, z=0):
        return replace(self, corners=self.corners + (x, y, z))

    def turn(self, x=0, y=0, z=0):
        return self.transform(rotation(x, y, z))

    def scale(self, *factors):
        """Scales by one factor, or by one for each axis."""
        return self.transform(np.diag(np.ones(3) * factors))

    def aim(self, direction):
        """Points the mesh's +y along `direction`."""
        x, y, z = unit(direction)
        return self.turn(x=np.degrees(np.arccos(y)), y=np.degrees(np.arctan2(x, z)))

    def paired(self):
        """The mesh with its mirror image across x = 0."""
        return self + self.scale(-1, 1, 1)

    def around(self, count):
        """`count` copies, evenly turned about y."""
        return join(self.turn(y=360 * step / count) for step in range(count))

    def warp(self, function):
        """Moves each corner to `function(x, y, z)`, leaving the mesh flat-shaded."""
        corners = np.array([[function(*point) for point in face] for face in self.corners], float)
        return replace(self, corners=corners).flat()

    def paint(self, colour):
        """Paints with a colour, or with a function of each corner's x, y and z."""
        pick = colour if callable(colour) else lambda *_: colour
        colours = [[rgba(pick(*point)) for point in face] for face in self.corners]
        return replace(self, colours=np.array(colours))

    def patch(self, colour, where):
        """Paints, with a crisp edge, the triangles whose middle satisfies `where(x, y, z)`."""
        colours = self.colours.copy()
        colours[[bool(where(*middle)) for middle in self.corners.mean(axis=1)]] = rgba(colour)
        return replace(self, colours=colours)

    def fade(self, *colours):
        """Paints a gradient through `colours`, from the lowest corner to the highest."""
        heights = self.corners[..., 1]
        stops = dict(zip(np.linspace(heights.min(), heights.max(), len(colours)), colours))
        return self.paint(lambda x, y, z: ramp(y, stops))

    def mottle(self, amount, seed=0):
        """Darkens each triangle by a random share of up to `amount`."""
        colours = self.colours.copy()
        colours[..., :3] *= 1 - amount * np.random.RandomState(seed).rand(len(colours), 1, 1)
        return replace(self, colours=colours)

    def swaying(self, amount=1.0):
        """Stores in alpha how far each corner sways: nothing at y = 0, `amount` at the top."""
        colours = self.colours.copy()
        heights = self.corners[..., 1]
        colours[..., 3] = amount * np.clip(heights / heights.max(), 0, 1)
        return replace(self, colours=colours)

    def part(self, name):
        return replace(self, parts=np.full(len(self.parts), name, object))

    def top(self, x, z):
        """The point and the normal of the highest surface over (x, z)."""
        upward = face_normals(self.corners)[:, 1] > 1e-9
        corners, normals = self.corners[upward], self.normals[upward]
        plan = np.stack([corners[..., 0], corners[..., 2], np.ones(corners.shape[:2])], axis=1)
        shares = np.linalg.inv(plan) @ (x, z, 1)
        heights = np.where(shares.min(axis=1) > -1e-6, (shares * corners[..., 1]).sum(1), -np.inf)
        best = heights.argmax()
        if np.isinf(heights[best]):
            raise ValueError(f"no surface over ({x:.2f}, {z:.2f})")
        return np.array([x, heights[best], z]), unit(shares[best] @ normals[best])


def join(meshes):
    """One mesh of many."""
    meshes = list(meshes)
    return Mesh(*(np.concatenate([getattr(mesh, field.name) for mesh in meshes])
                  for field in fields(Mesh)))

"""Describes a model as nodes, bones and clips, and writes it as a glTF 2.0 binary."""

import json
import struct
from dataclasses import dataclass, field
from typing import Callable, Optional

import numpy as np

from mesh import Mesh

TWO_SIDED = {"plant", "net"}
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ACCESSOR_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


@dataclass
class Node:
    """A named place in a model. `at` and the mesh are in the model's space, not the parent's."""

    name: str
    mesh: Optional[Mesh] = None
    material: str = "prop"
    at: tuple = (0, 0, 0)
    parent: Optional[str] = None
    weights: Optional[Callable] = None  # (part, x, y, z) -> {bone: weight}
    uv: Optional[Callable] = None  # (part, x, y, z) -> (u, v)


@dataclass
class Clip:
    """An animation. `pose` maps a time from 0 to 1 to {bone: (x, y, z) degrees}."""

    name: str
    seconds: float
    pose: Callable
    keys: int = 12


@dataclass
class Model:
    """The nodes of one file; all `bones` make up its one skin."""

    nodes: list
    bones: list = field(default_factory=list)
    clips: list = field(default_factory=list)


def single(mesh, material="prop"):
    """A model of one mesh."""
    return Model([Node("Body", mesh, material)])


def quaternion(x, y, z):
    """The same turn as `mesh.rotation`."""
    halves = np.radians([x, y, z]) / 2
    (sx, sy, sz), (cx, cy, cz) = np.sin(halves), np.cos(halves)
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


class _Writer:
    """Gathers the JSON document and the binary chunk of one model."""

    def __init__(self, model, name):
        self.model = model
        self.binary = bytearray()
        self.document = {"asset": {"version": "2.0", "generator": "Sandfin tools/models"},
                         "scene": 0, "scenes": [{"name": name, "nodes": []}]}
        self.nodes = model.bones + model.nodes
        self.index = {node.name: i for i, node in enumerate(self.nodes)}
        for node in self.nodes:
            self._add_node(node)
        if model.bones:
            self._add_skin()
        for clip in model.clips:
            self._add_clip(clip)

    def to_bytes(self):
        self.document["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (struct.pack("<I4s", len(text), b"JSON") + text
                  + struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _append(self, section, entry):
        self.document.setdefault(section, []).append(entry)
        return len(self.document[section]) - 1

    def _accessor(self, values, dtype="float32", target=None, bounds=False):
        values = (np.round(values, 5) + 0.0).astype(dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self.binary += values.tobytes() + bytes(-values.nbytes % 4)
        accessor = {"bufferView": self._append("bufferViews", view), "count": len(values),
                    "componentType": COMPONENT_TYPES[dtype],
                    "type": ACCESSOR_TYPES[values.shape[1]]}
        if bounds:
            accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self._append("accessors", accessor)

    def _material(self, name):
        entry = {"name": name, "doubleSided": name in TWO_SIDED,
                 "pbrMetallicRoughness": {"metallicFactor": 0}}
        known = self.document.get("materials", [])
        return known.index(entry) if entry in known else self._append("materials", entry)

    def _add_node(self, node):
        origin = self.nodes[self.index[node.parent]].at if node.parent else (0, 0, 0)
        offset = np.round(np.subtract(node.at, origin), 5) + 0.0
        entry = {"name": node.name, "translation": offset.tolist()}
        if node.mesh:
            entry["mesh"] = self._add_mesh(node)
        if node.weights:
            entry["skin"] = 0
        index = self._append("nodes", entry)
        if node.parent:
            self.document["nodes"][self.index[node.parent]].setdefault("children", []).append(index)
        else:
            self.document["scenes"][0]["nodes"].append(index)

    def _influences(self, weights):
        """The four strongest bones of a vertex, and their weights."""
        strongest = sorted(((w, self.index[bone]) for bone, w in weights.items() if w > 1e-3),
                           reverse=True)[:4]
        shares, joints = np.array(strongest + [(0, 0)] * (4 - len(strongest))).T
        return joints, shares / shares.sum()

    def _attributes(self, node):
        """Each attribute's value at every corner."""
        mesh = node.mesh
        points = mesh.corners.reshape(-1, 3)
        places = [(part, *point) for part, point in zip(np.repeat(mesh.parts, 3), points)]
        columns = {"POSITION": points - node.at, "NORMAL": mesh.normals.reshape(-1, 3),
                   "COLOR_0": np.clip(mesh.colours.reshape(-1, 4), 0, 1)}
        if node.uv:
            columns["TEXCOORD_0"] = np.array([node.uv(*place) for place in places])
        if node.weights:
            influences = np.array([self._influences(node.weights(*place)) for place in places])
            columns["JOINTS_0"], columns["WEIGHTS_0"] = influences[:, 0], influences[:, 1]
        return columns

    def _add_mesh(self, node):
        columns = self._attributes(node)
        rows = np.round(np.hstack(list(columns.values())), 4) + 0.0
        _, kept, indices = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        attributes = {name: self._accessor(values[kept],
                                           "uint8" if name == "JOINTS_0" else "float32",
                                           VERTEX_BUFFER, bounds=name == "POSITION")
                      for name, values in columns.items()}
        primitive = {"attributes": attributes, "material": self._material(node.material),
                     "indices": self._accessor(indices, "uint16", INDEX_BUFFER)}
        return self._append("meshes", {"name": node.name, "primitives": [primitive]})

    def _add_skin(self):
        bones = self.model.bones
        matrices = np.tile(np.eye(4), (len(bones), 1, 1))
        matrices[:, 3, :3] = [np.negative(bone.at) for bone in bones]
        self._append("skins", {"joints": list(range(len(bones))), "skeleton": 0,
                               "inverseBindMatrices": self._accessor(matrices)})

    def _add_clip(self, clip):
        """Keys every bone that any clip moves, so that no clip inherits another's pose."""
        moved = {bone for other in self.model.clips for bone in other.pose(0)}
        times = np.linspace(0, 1, clip.keys + 1)
        poses = [clip.pose(time) for time in times]
        seconds = self._accessor(times * clip.seconds, bounds=True)
        samplers, channels = [], []
        for bone in sorted(moved, key=self.index.get):
            turns = [quaternion(*pose.get(bone, (0, 0, 0))) for pose in poses]
            channels.append({"sampler": len(samplers),
                             "target": {"node": self.index[bone], "path": "rotation"}})
            samplers.append({"input": seconds, "output": self._accessor(turns),
                             "interpolation": "LINEAR"})
        self._append("animations", {"name": clip.name, "samplers": samplers, "channels": channels})


def encode(model, name):
    """The bytes of the model's .glb file."""
    return _Writer(model, name).to_bytes()

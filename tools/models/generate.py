#!/usr/bin/python3
"""Writes every model into content/models/, and the shark's skins into content/art/."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import bottom_dwellers
import fish
import fishing
import hazards
import pickups
import scenery_deep
import scenery_harbour
import scenery_shallows
import shark
import skins
import visitors
from gltf import encode

CONTENT = Path(__file__).resolve().parents[2] / "content"
FAMILIES = (shark, fish, bottom_dwellers, visitors, pickups, hazards, fishing, scenery_shallows,
            scenery_harbour, scenery_deep)


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main():
    for family in FAMILIES:
        for name, model in family.models().items():
            write(CONTENT / "models" / f"{name}.glb", encode(model, Path(name).name))
    for name, picture in skins.pictures().items():
        write(CONTENT / "art" / f"{name}.svg", picture.encode())


if __name__ == "__main__":
    main()

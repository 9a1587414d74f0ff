#!/usr/bin/python3
"""Draws the pictures of the game's screens into content/art/ and prints their sizes."""

import json
from pathlib import Path

from interface import backgrounds, hero, hud, icons, kit, maps, particles, shop

ART = Path(__file__).resolve().parents[2] / "content" / "art"
TOPICS = (kit, hud, icons, shop, hero, backgrounds, maps, particles)


def write_borders(folder, borders):
    """Lists the nine-slice borders of a folder's pictures, where the engine looks for them."""
    lines = ",\n".join(f'    "{name}": {json.dumps(edges)}' for name, edges in borders.items())
    note = "// Made by tools/art/make_interface.py; do not edit. Left, top, right, bottom."
    text = f'{note}\n{{\n  "type": "SpriteBorders",\n  "borders": {{\n{lines}\n  }}\n}}\n'
    (folder / "borders.json").write_text(text, encoding="utf-8")


def main():
    borders = {}
    for topic in TOPICS:
        for picture in topic.pictures():
            path = ART / f"{picture.name}.svg"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(picture.document(), encoding="utf-8")
            border = " border {},{},{},{}".format(*picture.border) if picture.border else ""
            print(f"{picture.name}.svg {picture.width}x{picture.height}{border}")
            if picture.border:
                borders.setdefault(path.parent, {})[path.name] = picture.border
    for folder, listed in borders.items():
        write_borders(folder, listed)


if __name__ == "__main__":
    main()

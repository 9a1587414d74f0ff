#!/usr/bin/python3
"""Draws the pictures of the game's screens into content/art/ and prints their sizes."""

from pathlib import Path

from interface import backgrounds, hero, hud, icons, kit, maps, particles, shop

ART = Path(__file__).resolve().parents[2] / "content" / "art"
TOPICS = (kit, hud, icons, shop, hero, backgrounds, maps, particles)


def main():
    for topic in TOPICS:
        for picture in topic.pictures():
            path = ART / f"{picture.name}.svg"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(picture.document(), encoding="utf-8")
            border = " border {},{},{},{}".format(*picture.border) if picture.border else ""
            print(f"{picture.name}.svg {picture.width}x{picture.height}{border}")


if __name__ == "__main__":
    main()

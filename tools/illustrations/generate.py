#!/usr/bin/python3
"""Writes the stickers, comics, fact cards and pop-up pictures under content/art/."""

from pathlib import Path

import cards
import comics
import stickers
from drawing import document

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "art"
FOLDERS = {
    "stickers": (stickers.pictures, stickers.SIZE),
    "comics": (comics.pictures, comics.SIZE),
    "facts": (cards.facts, cards.SIZE),
    "cta": (cards.calls_to_action, cards.SIZE),
}


def main():
    for folder, (pictures, size) in FOLDERS.items():
        (OUTPUT / folder).mkdir(parents=True, exist_ok=True)
        for name, drawing in pictures():
            (OUTPUT / folder / f"{name}.svg").write_text(document(drawing, *size))


if __name__ == "__main__":
    main()

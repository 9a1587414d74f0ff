"""The fourteen stickers of the fish collection."""

import creatures
import fish
from drawing import WHITE, place, silhouette

SIZE = 256, 256
# Each animal with the (x, y, scale, turn) that centres it on its sticker.
_ANIMALS = {
    "golden_redfish": (fish.golden_redfish, 130, 128, 1.08, -12),
    "annular_seabeam": (fish.annular_seabream, 130, 128, 1.06, -10),
    "european_flounder": (fish.european_flounder, 130, 126, 1.08, -15),
    "common_stingray": (creatures.common_stingray, 130, 120, 1.12, 12),
    "european_bass": (fish.european_bass, 132, 126, 1.1, -22),
    "bullet_tuna": (fish.bullet_tuna, 136, 118, 1.08, -25),
    "red_gurnard": (fish.red_gurnard, 130, 128, 1.08, -10),
    "flathead_mugil_grey": (fish.flathead_grey_mullet, 131, 124, 1.08, -20),
    "atlantic_salmon": (fish.atlantic_salmon, 132, 122, 1.14, -28),
    "flying_fish": (fish.flying_fish, 133, 124, 1.05, -18),
    "angular_crab": (creatures.angular_crab, 128, 130, 1.12, 0),
    "shrimp": (creatures.shrimp, 116, 128, 1.12, 0),
    "common_squid": (creatures.common_squid, 134, 122, 0.98, 30),
    "common_octopus": (creatures.common_octopus, 128, 126, 1.06, 0),
}


def _die_cut(animal):
    return [place(silhouette(animal, "#A9C2D6", 9), 0, 3), silhouette(animal, WHITE, 9), animal]


def pictures():
    """Yields (name, drawing) for each sticker, and for the gap that it leaves in the book."""
    for name, (draw, *where) in _ANIMALS.items():
        animal = draw()
        yield name, place(_die_cut(animal), *where)
        gap = [silhouette(animal, "#8FB3CF", 9), silhouette(animal, "#4F7CA3", 5)]
        yield f"{name}_empty", place(gap, *where)

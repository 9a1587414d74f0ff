"""Icons of the menus, the upgrades and the level objectives."""

from . import objects
from .glyphs import CROSS, TICK, glyphs, sign
from .objects import at
from .style import CORAL, FOAM, GREEN, SKY, TURQUOISE, inked
from .svg import Picture, circle, place, stroke

_WAVE = "M8 72Q18 60 29 69Q40 58 50 69Q61 58 71 69Q82 60 92 72Q92 86 78 86L22 86Q8 86 8 72Z"


def _badged(drawing, mark, colour):
    """A drawing with a small round sign at its lower right."""
    return [at(drawing, 46, 46, 0.92), inked((circle(76, 74, 16), colour), edge=3.5, drop=1.5),
            stroke(mark, FOAM, 6)]


def _with_plus(drawing):
    return _badged(drawing, "M76 66L76 82M68 74L84 74", GREEN)


def _rushing(drawing):
    streaks = inked(("M12 32L30 32M8 48L26 48M14 64L28 64", SKY, 5), edge=3, drop=1)
    return [streaks, at(drawing, 59, 50, 0.86)]


def _menu_icons():
    return {
        **glyphs(),
        "tick": sign((TICK, 17), colour=GREEN),
        "cross": sign((CROSS, 17), colour=CORAL),
        "shop": objects.shop(),
        "upgrades": objects.arrow_up(),
        "collection": objects.album(),
        "lock": objects.lock(),
        "gift": objects.gift(),
        "heart": objects.heart(),
        "clock": objects.clock(),
        "mollusc": objects.mollusc(),
        "speed_boost": objects.bolt(),
        "hand": objects.hand(),
        "comic": objects.book(),
        "fact": objects.bulb(),
        "trophy": objects.trophy(),
        "warning": objects.warning(),
        "net": objects.net(),
        "hook": objects.hook(),
    }


def _upgrades():
    return {
        "extra_life": _with_plus(objects.heart()),
        "movement_speed": _rushing(objects.fin_in(TURQUOISE, _WAVE)),
        "collection_multiplier": _badged(objects.mollusc(), "M70 68L82 80M82 68L70 80", GREEN),
        "invisibility": objects.hidden_shark(),
    }


def _objectives():
    return {
        "reach_exit": objects.flag(),
        "hunt_prey": objects.fish(),
        "use_speed_boost": _rushing(objects.bolt()),
        "collect_speed_boosts": _with_plus(objects.bolt()),
        "smash_trash_piles": objects.trash(),
        "discover_area": objects.chart(),
        "avoid_hook": _badged(objects.hook(), "M68 74L84 74", CORAL),
        "swim_through_plankton": objects.plankton(),
        "collect_molluscs": _with_plus(objects.mollusc()),
        "complete_sticker": objects.sticker(),
        "spot_diver": objects.diver(),
        "spot_hammerhead_shark": objects.hammerhead(),
        "spot_dolphin": objects.dolphin(),
        "spot_orca": objects.orca(),
    }


def pictures():
    families = (("", 96, _menu_icons()), ("upgrade_", 160, _upgrades()),
                ("objective_", 96, _objectives()))
    for prefix, size, drawings in families:
        for name, drawing in drawings.items():
            yield Picture(f"icons/{prefix}{name}", size, size, place(drawing, scale=size / 100))

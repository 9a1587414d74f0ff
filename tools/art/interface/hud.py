"""The controls and gauges shown during play, and the buttons of the level maps."""

from . import hero, objects
from .kit import disc, slab
from .objects import at
from .style import (CORAL, FOAM, GREEN, NAVY, ORANGE, PURPLE, SEA, SKY, STEEL, TURQUOISE, WHITE,
                    YELLOW, darker, glow, inked, shaded, shine)
from .svg import (Picture, arc, box, circle, dot, fill, place, polar, polyline, radial, rounded,
                  stroke, vertical)

_CHARGE_STOPS = (0, 0.3, 0.65, 1)  # Where the radial fill rests for 0 to 3 boost charges.
_GAUGE_HALF_ANGLE = 127
_GAUGE_RADIUS = 132


def _joystick_base():
    glass = radial(110, 110, 104, (NAVY, 0.1), (NAVY, 0.2), (NAVY, 0.4))
    arrow = fill(rounded([(0, -94), (15, -74), (-15, -74)], 4), WHITE, 0.85)
    return [dot(110, 110, 104, glass), stroke(circle(110, 110, 104), NAVY, 10, 0.35),
            stroke(circle(110, 110, 104), WHITE, 5, 0.9),
            stroke(circle(110, 110, 62), WHITE, 2, 0.3),
            [place(arrow, 110, 110, turn=angle) for angle in range(0, 360, 90)]]


def _joystick_knob():
    return [disc(56, 54, 50, FOAM), shaded(circle(56, 51, 27), TURQUOISE),
            shine(arc(56, 51, 19, -70, -15))]


def _segments(paint, width):
    return [stroke(arc(88, 88, 75, start * 360 + 9, end * 360 - 9), paint, width)
            for start, end in zip(_CHARGE_STOPS, _CHARGE_STOPS[1:])]


def _controls_picture():
    """A finger drags the stick, and the shark follows."""
    return [fill(box(4, 4, 632, 292, 48), NAVY, 0.88), stroke(box(4, 4, 632, 292, 48), FOAM, 4, 0.9),
            place(_joystick_base(), 34, 32), place(_joystick_knob(), 128, 70),
            place(objects.hand(), 184, 122, 1.6, -18, about=(42, 8)),
            [dot(x, y, radius, YELLOW) for x, y, radius in ((286, 156, 6), (310, 152, 8),
                                                            (338, 146, 10))],
            place(hero.shark(), 486, 146, 0.38, -10, about=hero.SHARK_CENTRE)]


def _controls():
    yield Picture("kit/joystick_base", 220, 220, _joystick_base())
    yield Picture("kit/joystick_knob", 112, 112, _joystick_knob())
    yield Picture("kit/attack_button", 160, 160, [disc(80, 78, 72, CORAL),
                                                  at(objects.jaws(), 80, 74, 1.1)])
    yield Picture("kit/boost_button", 176, 176, [dot(88, 88, 87, NAVY, 0.85),
                                                 _segments("#35628A", 13),
                                                 disc(88, 88, 65, TURQUOISE)])
    yield Picture("kit/boost_segments", 176, 176, [_segments(ORANGE, 15), _segments(YELLOW, 10)])
    for name, colour in (("on", YELLOW), ("off", STEEL)):
        yield Picture(f"kit/boost_arrow_{name}", 96, 96, at(objects.bolt(colour), 48, 48, 0.94))
    yield Picture("kit/tutorial_hand", 144, 144, place(objects.hand(), scale=1.44))
    yield Picture("kit/controls", 640, 300, _controls_picture())
    yield Picture("kit/letter_tile", 72, 72, slab((2, 2, 68, 68, 16), YELLOW, 3, 6))
    yield Picture("kit/letter_tile_empty", 72, 72, [fill(box(4, 4, 64, 64, 15), NAVY, 0.55),
                                                    stroke(box(4, 4, 64, 64, 15), FOAM, 3, 0.7)])


def _minimap():
    rim = circle(104, 104, 94)
    frame = [stroke(rim, NAVY, 19), shaded(rim, TURQUOISE, 12),
             shine(arc(104, 104, 95, -70, -20), 3),
             [dot(*polar(104, 104, 94, angle), 3, FOAM) for angle in range(0, 360, 45)]]
    yield Picture("kit/minimap_frame", 208, 208, frame)
    yield Picture("kit/minimap_back", 208, 208,
                  [dot(104, 104, 92, radial(104, 104, 92, SEA, NAVY), 0.85),
                   [stroke(circle(104, 104, radius), SKY, 1.5, 0.3) for radius in (30, 60)]])
    dart = rounded([(18, 3), (31, 31), (18, 24), (5, 31)], 3)
    yield Picture("kit/blip_player", 36, 36, inked((dart, FOAM), edge=2.5, drop=0))
    yield Picture("kit/blip_exit", 36, 36, at(objects.gold_star(), 18, 17, 0.36))
    yield Picture("kit/blip_checkpoint", 36, 36, at(objects.clock(GREEN), 18, 18, 0.36))
    yield Picture("kit/stage_pip", 32, 32, [dot(16, 16, 15, NAVY), dot(16, 16, 12.5, FOAM),
                                            dot(16, 16, 10, "#35628A")])
    yield Picture("kit/stage_pip_done", 32, 32,
                  [inked((circle(16, 16, 12.5), GREEN), edge=2.5, drop=0),
                                                 stroke("M10 16L15 21L22 12", WHITE, 3.5)])


def _gauge(colour):
    """The dial of the hook escape, open at the bottom."""
    band = arc(180, 180, _GAUGE_RADIUS, -_GAUGE_HALF_ANGLE, _GAUGE_HALF_ANGLE)
    angles = [_GAUGE_HALF_ANGLE * step / 6 for step in range(-6, 7)]
    ticks = " ".join(polyline(polar(180, 180, 124, a), polar(180, 180, 140, a)) for a in angles)
    return [dot(180, 180, 150, NAVY, 0.55), stroke(band, colour, 90, 0.2), stroke(band, NAVY, 76),
            shaded(band, colour, 67), stroke(band, NAVY, 50), stroke(band, "#17507E", 44),
            stroke(ticks, SKY, 3, 0.45), shine(arc(180, 180, 161, -60, -15), 3)]


def _quick_time_event():
    needle = rounded([(180, 22), (195, 106), (180, 120), (165, 106)], 5)
    for name, frame, pointer in (("ok", TURQUOISE, FOAM), ("great", YELLOW, YELLOW)):
        yield Picture(f"kit/qte_frame_{name}", 360, 360, _gauge(frame))
        yield Picture(f"kit/qte_pointer_{name}", 360, 360, inked((needle, pointer), drop=0))
    rings = (("zone_great", _GAUGE_RADIUS, GREEN, 44), ("zone_perfect", _GAUGE_RADIUS, YELLOW, 44),
             ("time", 84, CORAL, 11))
    for name, radius, colour, width in rings:
        ring = circle(180, 180, radius)
        yield Picture(f"kit/qte_{name}", 360, 360,
                      [stroke(ring, darker(colour), width), stroke(ring, colour, width * 0.72)])
    yield Picture("kit/qte_button", 144, 144, [disc(72, 71, 65, CORAL),
                                               at(objects.hook(), 76, 66, 0.9, 12)])


def _level_button(colour, emblem=()):
    return [glow(64, 112, 62, NAVY, 0.55, 0.26), dot(64, 64, 57, NAVY), dot(64, 62, 55, NAVY),
            shaded(circle(64, 62, 52), FOAM), disc(64, 62, 45, colour), emblem]


def _map_buttons():
    done = [inked((circle(104, 24, 15), GREEN), edge=3, drop=1),
            stroke("M97 24L102 30L111 19", WHITE, 5)]
    buttons = {"open": (YELLOW,), "done": (TURQUOISE, done),
               "locked": (STEEL, at(objects.lock(), 64, 58, 0.58)),
               "fact": (PURPLE, at(objects.bulb(), 64, 59, 0.64))}
    for name, look in buttons.items():
        yield Picture(f"kit/level_{name}", 128, 128, _level_button(*look))
    gleam = [dot(140, 76, 92, vertical(20, 130, (WHITE, 0.25), (WHITE, 0)), squash=0.58),
             stroke(circle(140, 140, 130), NAVY, 17), shaded(circle(140, 140, 130), FOAM, 10),
             shine(arc(140, 140, 110, -68, -30), 10, 0.8),
             shine(arc(140, 140, 114, 115, 155), 5, 0.45)]
    yield Picture("kit/region_bubble", 280, 280, gleam)
    yield Picture("kit/region_bubble_locked", 280, 280,
                  [dot(140, 140, 128, NAVY, 0.45), gleam, at(objects.lock(), 140, 136, 1.1)])


def pictures():
    for family in (_controls, _minimap, _quick_time_event, _map_buttons):
        yield from family()

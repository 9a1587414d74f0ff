"""The pictures on the fact cards and on the call-to-action pop-ups."""

import creatures
import fish
import props
from drawing import FOAM, SUN, glow, place
from scenery import (CYAN, DEEP, HARBOUR, MAGENTA, OPEN_SEA, SHALLOWS, bubbles, kelp, plankton,
                     school, sea, sparkles, starfish, volcano, water)
from shark import buried_shark, shark

SIZE = 480, 360


def facts():
    """Yields (name, drawing) for each region's fact card."""
    yield "fact_1", [sea(SHALLOWS, SIZE, 226, 22), school(150, 56, FOAM), starfish(426, 326),
                     place(buried_shark(SHALLOWS.sand), 256, 278, 1.1), bubbles(384, 190, 3),
                     place(fish.annular_seabream(), 306, 98, 0.6, -6, True)]
    yield "fact_2", [sea(HARBOUR, SIZE, 290, 24), school(380, 60, "#F4F7C8"),
                     place(kelp(290, "#C2A53A", 2), 122, 330),
                     place(kelp(220, "#5E9E3E", 4), 384, 340),
                     place(fish.european_bass(), 262, 132, 0.85, -6),
                     place(fish.atlantic_salmon(), 222, 218, 0.55, 4, True),
                     place(creatures.angular_crab(), 290, 308, 0.45), bubbles(362, 130, 3)]
    yield "fact_3", [sea(DEEP, SIZE, 300, 26, place(volcano(), 250, 306, 0.6)),
                     plankton([(150, 280), (200, 300), (270, 310), (330, 280), (230, 60), (60, 60)],
                              3),
                     place(creatures.jellyfish(MAGENTA), 124, 126, 1.4, -10),
                     place(creatures.jellyfish(CYAN), 252, 110, 0.6, 8),
                     glow(366, 130, 130, CYAN, 0.5),
                     place(creatures.common_squid(), 366, 130, 0.85, 25)]


def calls_to_action():
    """Yields (name, drawing) for each pop-up."""
    yield "instagram", [sea(SHALLOWS, SIZE, 296, 28),
                        place(props.snapshot(creatures.common_octopus()), 88, 96, 1, -12),
                        place(props.snapshot(fish.golden_redfish()), 396, 90, 1, 12),
                        place(shark(), 222, 250, 0.88, -4),
                        place(props.camera(), 372, 282, 0.8, -10),
                        sparkles([(416, 226, 22), (240, 70, 12), (206, 44, 7)])]
    yield "newsletter", [sea(OPEN_SEA, SIZE, 296, 29), glow(300, 210, 190, "#FFF6C2", 0.7),
                         place(shark(look=(0.25, 0.2)), 176, 124, 0.72, 10),
                         place(props.bottle("#B5F5DC", props.scroll()), 290, 236, 2.1, -22),
                         bubbles(420, 140), sparkles([(330, 110, 14), (130, 260, 11)], SUN)]
    yield "dunvey", [sea(SHALLOWS, SIZE, 300, 30), school(420, 50, SUN), starfish(300, 336),
                     place(creatures.turtle(), 226, 176, 1.45, -10), bubbles(70, 130)]
    yield "orrinth", [water(OPEN_SEA, *SIZE, 380, 32), place(props.ice(190), 60),
                      place(props.ice(150), 420),
                      place(props.ice(70), 300), school(400, 318, "#BFEAFA"),
                      place(creatures.orca(), 262, 208, 1.4, -8), bubbles(440, 200)]
    yield "marivel", [sea(DEEP, SIZE, 304, 34), plankton([(390, 250), (200, 310), (130, 50)], 4),
                      place(creatures.jellyfish(MAGENTA), 408, 76, 0.8, 10), bubbles(50, 150),
                      place(props.submarine(), 218, 166, 1.15, 4)]
    yield "halvorn", [sea(SHALLOWS, SIZE, 280, 36), glow(240, 170, 220, "#FFF6C2", 0.8),
                      place(props.sanctuary_sign(), 404, 326, 1.05, 6),
                      place(shark(), 236, 162, 1.05, -6),
                      [place(props.mollusc(), x, y, 1.3, turn) for x, y, turn in
                       [(214, 284, -8), (262, 282, 12), (182, 314, -24), (238, 316, 0),
                        (294, 314, 22)]],
                      sparkles([(140, 290, 12), (326, 268, 14), (300, 44, 10)])]

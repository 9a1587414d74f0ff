"""The five comics. A panel is (background, hero, other actor), all on the same canvas."""

import creatures
import fish
import props
from drawing import (FOAM, NAVY, SEA, SUN, WHITE, Shape, box, dots, flat, glow, line, oval, place,
                     polar,
                     polygon, silhouette)
from scenery import (CYAN, DEEP, HARBOUR, MAGENTA, NIGHT, OPEN_SEA, SHALLOWS, bubbles, plankton,
                     school, sea, sparkles, starfish, volcano)
from shark import buried_shark, family, shark

SIZE = 400, 480


def _scene(waters, seed, *details, distance=()):
    """A framed backdrop with a blank plate for the caption."""
    return [sea(waters, SIZE, 292, seed, distance), details, flat(box(0, 372, 400, 108), FOAM),
            line("M0 372H400", NAVY, 4), line(box(0, 0, *SIZE), WHITE, 12),
            line(box(7, 7, 386, 466, 3), NAVY, 4)]


def _shadow(x, width=90):
    return flat(oval(x, 338, width, 11), NAVY, 0.15)


def _speech(x, y, content, flip=False):
    balloon = "M-14 29C-58 20 -52 -32 0 -32C54 -32 58 26 6 31Q0 46 -22 52Q-12 42 -14 29Z"
    return [place(Shape(balloon, WHITE, NAVY, 3), x, y, flip=flip), place(content, x, y)]


def _dash(x, y, turn=0):
    return place(line("M0 0h-46M8 20h-62M0 40h-40", WHITE, 4, 0.7), x, y, 1, turn)


def _opening():
    yield (_scene(SHALLOWS, 2, _shadow(200), starfish(322, 346), bubbles(340, 236)),
           place(shark(), 212, 274, 0.82, 0),
           family([(128, 122, 0.52, 6), (286, 96, 0.52, -4, True), (314, 170, 0.3, 0, True)]))
    yield (_scene(OPEN_SEA, 3, place(props.hull(), 280, 8), _dash(104, 96, 40),
                  line("M270 48L214 84M330 48L356 56", FOAM, 2.5), school(92, 62, FOAM, True)),
           [place(shark("worried", (0.25, -0.2)), 172, 290, 0.72, 22),
            dots([(130, 340, 18), (160, 344, 17), (192, 344, 15), (222, 336, 18), (246, 342, 12),
                  (250, 310, 5), (264, 322, 3)], "#FFF0C8")],
           place(props.net(), 284, 144, 0.98))
    yield (_scene(SHALLOWS, 4, bubbles(320, 240, 3)),
           place(buried_shark(SHALLOWS.sand, "worried"), 216, 304, 0.92),
           [dots([(236, 226, 6), (226, 202, 10)], WHITE),
            dots([(130, 116, 52), (186, 88, 54), (252, 92, 54), (288, 126, 42), (226, 136, 46),
                  (170, 138, 42)], WHITE),
            family([(166, 122, 0.34), (256, 104, 0.34, 0, True), (232, 154, 0.2)])])


def _region_1():
    yield (_scene(SHALLOWS, 6, _shadow(210), school(330, 70, SUN), starfish(92, 346),
                  bubbles(60, 140)),
           place(shark(), 222, 222, 0.98, -8),
           [place(fish.annular_seabream(), 150, 62, 0.34, -8),
            place(fish.golden_redfish(), 290, 300, 0.42)])
    yield (_scene(SHALLOWS, 7, school(120, 64, "#E8FFFB"), bubbles(350, 110, 3)),
           place(buried_shark(SHALLOWS.sand, "bold"), 214, 304, 0.92),
           [place(fish.european_bass(), 250, 150, 0.8, 4, True),
            place(fish.flathead_grey_mullet(), 110, 122, 0.42, 0, True)])
    yield (_scene(SHALLOWS, 8, _shadow(140, 70), starfish(130, 350), bubbles(50, 90, 3)),
           place(shark(look=(0.25, 0.2)), 160, 140, 0.7, 6),
           [place(creatures.angular_crab(), 286, 304, 0.68),
            _speech(312, 188, place(props.net(), 4, 0, 0.25))])


def _region_2():
    yield (_scene(HARBOUR, 10, _shadow(210), school(300, 60, "#F4F7C8"), bubbles(90, 120)),
           place(shark(look=(0.15, -0.25)), 222, 238, 0.88, -12),
           [place(fish.atlantic_salmon(), 180, 92, 0.5, -6),
            place(fish.red_gurnard(), 292, 322, 0.45, 0, True)])
    yield (_scene(HARBOUR, 11, place(props.hull(), 256, 8, 1.1), place(props.litter(), 276, 346),
                  place(props.can("#4F8FE0"), 110, 346, 0.7, 80),
                  place(props.bottle("#B5EEF5"), 106, 74, 0.5, -40)),
           place(shark("worried", (0.28, -0.1)), 152, 226, 0.66, 0),
           [place(props.hook(66), 274, 100, 0.9), place(props.hook(140), 330, 166, 0.9)])
    burst = polygon([polar(52 if step % 2 else 96, step * 15) for step in range(24)])
    yield (_scene(HARBOUR, 12, _shadow(190), glow(286, 216, 130, SUN),
                  place([flat(burst, SUN), place(flat(burst, FOAM), scale=0.62)], 286, 216),
                  _dash(74, 216)),
           place(shark("bold"), 186, 222, 0.84, 4),
           [place(props.tyre(), 318, 92, 0.85), place(props.barrel(), 316, 306, 0.8, 55),
            place(props.can("#4F8FE0"), 234, 96, 0.8, -30),
            place(props.bottle("#B5EEF5"), 214, 318, 0.55, 150),
            sparkles([(350, 170, 14), (180, 90, 10)])])


def _region_3():
    yield (_scene(DEEP, 14, distance=place(volcano(), 276, 300, 0.9)),
           place(shark("worried", (0.2, 0.2)), 140, 142, 0.64, 20),
           [place(creatures.jellyfish(MAGENTA), 340, 66, 0.55, 10),
            place(creatures.jellyfish(CYAN), 170, 290, 0.5, -10)])
    yield (_scene(DEEP, 15, glow(220, 200, 200, CYAN, 0.3)),
           place(shark(look=(0.25, -0.2)), 192, 216, 0.78, -4),
           plankton([(130, 316), (190, 312), (250, 292), (300, 256), (330, 204), (330, 146),
                     (296, 98),
                     (240, 74), (184, 66)], 1))
    yield (_scene(DEEP, 16, glow(290, 250, 150, MAGENTA, 0.4),
                  plankton([(250, 90), (300, 66), (350, 46)], 2)),
           place(shark(look=(0.28, 0.15)), 154, 168, 0.68, 8),
           [place(creatures.common_octopus(), 276, 274, 0.84),
            _speech(320, 134, place(props.heart(), 0, 2))])


def _closing():
    yield (_scene(OPEN_SEA, 18, glow(270, 110, 170, "#FFF6C2", 0.9), _shadow(170)),
           place(shark(look=(0.25, -0.25)), 190, 258, 0.78, -8),
           [silhouette(family([(196, 104, 0.3, 0, True), (304, 80, 0.32, 0, True),
                               (296, 142, 0.22, 0, True)]), SEA),
            sparkles([(140, 60, 10), (348, 150, 8)])])
    yield (_scene(SHALLOWS, 19, glow(200, 170, 190, "#FFF6C2", 0.8), _shadow(170),
                  starfish(70, 348),
                  place(props.sanctuary_sign(), 338, 352, 0.8, 5)),
           place(shark(), 186, 280, 0.72, 2),
           [family([(122, 134, 0.52, 10), (284, 122, 0.52, -10, True), (306, 192, 0.3, 0, True)]),
            place(props.heart(), 200, 62, 1.1), place(props.heart(), 152, 44, 0.5, -20),
            place(props.heart(), 244, 40, 0.5, 20)])
    moon = [glow(300, 70, 110, "#FFF6C2", 0.7), dots([(300, 70, 30)], "#FFF6D8"),
            dots([(290, 62, 6), (310, 80, 4)], "#EADDB0"),
            sparkles([(70, 60, 9), (150, 90, 6), (206, 46, 8)], SUN)]
    yield (_scene(NIGHT, 20, moon),
           place(buried_shark(NIGHT.sand, "asleep"), 214, 312, 0.8),
           [family([(124, 170, 0.46, 4), (286, 186, 0.46, -4, True), (204, 116, 0.26)], "asleep"),
            bubbles(292, 282, 3)])


def pictures():
    """Yields (name, drawing) for each layer of each panel."""
    comics = {"opening": _opening, "region_1": _region_1, "region_2": _region_2,
              "region_3": _region_3, "closing": _closing}
    for name, panels in comics.items():
        for number, layers in enumerate(panels(), 1):
            for suffix, layer in zip(("", "_a", "_b"), layers):
                yield f"{name}_{number}{suffix}", layer

"""Panels, buttons and the other widgets that menus are built from."""

from . import objects
from .style import (CORAL, CREAM, FOAM, GREEN, NAVY, SEA, STEEL, TURQUOISE, WHITE, YELLOW, darker,
                    glow, inked, lighter, shaded, shine, soft_shadow)
from .svg import (Picture, arc, box, circle, dot, fill, mix, place, polar, polygon, radial, rounded,
                  star, stroke, vertical)

BUTTON_COLOURS = {"yellow": YELLOW, "turquoise": TURQUOISE, "coral": CORAL, "disabled": STEEL}
_UPGRADE_LEVELS = 5


def _inset(area, by):
    x, y, width, height, radius = area
    return box(x + by, y + by, width - 2 * by, height - 2 * by, max(radius - by, 1))


def slab(area, colour, edge=4, lip=8):
    """A raised, glossy block filling (x, y, width, height, corner radius)."""
    x, y, width, height, radius = area
    face = (x, y, width, height - lip, radius)
    gloss = box(x + edge + 4, y + edge + 3, width - 2 * edge - 8, (height - lip) * 0.42,
                max(radius - edge - 4, 2))
    return [fill(box(*area), NAVY), fill(_inset(area, edge), darker(colour, 0.75)),
            fill(_inset(face, edge),
                 vertical(y, y + height, lighter(colour, 0.2), colour, darker(colour, 0.3))),
            fill(gloss, vertical(y, y + height / 2, (WHITE, 0.55), (WHITE, 0.1)))]


def disc(x, y, radius, colour):
    """A raised, glossy round button."""
    lip = radius * 0.13
    inner = radius - 4
    return [glow(x, y + radius * 0.1, radius * 1.1, NAVY, 0.9), dot(x, y, radius, NAVY),
            dot(x, y, inner, darker(colour, 0.75)),
            dot(x, y - lip / 2, inner - lip * 0.2,
                vertical(y - radius, y + radius, lighter(colour, 0.25), colour,
                         darker(colour, 0.3)),
                squash=(inner - lip / 2) / (inner - lip * 0.2)),
            dot(x, y - inner * 0.46, inner * 0.7,
                vertical(y - inner, y, (WHITE, 0.55), (WHITE, 0.04)), squash=0.66),
            shine(arc(x, y, inner * 0.82, -62, -34), radius * 0.09, 0.85)]


def _well(area):
    """A sunken track."""
    _, y, _, height, _ = area
    return [fill(box(*area), NAVY), fill(_inset(area, 3), vertical(y, y + height, "#071E38", SEA))]


def _panel(frame, top, bottom):
    area = (12, 8, 232, 230, 44)
    return [soft_shadow(12, 14, 232, 230, 44, 11), slab(area, frame, lip=7),
            fill(box(25, 21, 206, 199, 31), darker(frame, 0.8)),
            fill(box(27, 23, 202, 195, 29), vertical(23, 218, top, bottom)),
            shine("M22 46Q25 23 48 18", 4, 0.85)]


def _plate(width, height, radius, colour, rim):
    """A flat tile with a coloured rim, thicker below."""
    return [soft_shadow(4, 6, width - 8, height - 10, radius, 3),
            fill(box(3, 2, width - 6, height - 7, radius), rim),
            fill(box(6, 5, width - 12, height - 17, radius - 3),
                 vertical(0, height, lighter(colour, 0.12), colour, mix(colour, rim, 0.18)))]


def _ribbon():
    tail = [inked((rounded([(6, 34), (84, 34), (84, 100), (6, 100), (28, 67)], 5),
                   darker(CORAL, 0.4))),
            fill("M54 84L84 84L84 100Z", darker(CORAL, 1))]
    return [tail, place(tail, 480, flip=True), slab((48, 4, 384, 86, 18), CORAL, lip=6),
            shine("M60 30Q60 16 74 16", 4)]


def _speech_bubble():
    return [soft_shadow(8, 10, 144, 102, 32, 7), fill(box(6, 4, 148, 106, 34), NAVY),
            fill(box(10, 8, 140, 96, 30), FOAM)]


def _surfaces():
    yield Picture("kit/panel", 256, 256, _panel(TURQUOISE, WHITE, "#D9F1FB"), (64, 64, 64, 72))
    yield Picture("kit/panel_dark", 256, 256, _panel(TURQUOISE, "#14598C", "#0C3259"),
                  (64, 64, 64, 72))
    yield Picture("kit/ribbon", 480, 112, _ribbon(), (100, 0, 100, 0))
    plates = {"row": (WHITE, "#9CCDE6"), "row_dark": ("#124B7A", NAVY),
              "row_done": ("#E2FBD9", GREEN)}
    for name, colours in plates.items():
        yield Picture(f"kit/{name}", 160, 80, _plate(160, 80, 22, *colours), (28, 28, 28, 32))
    cards = {"card": ("#C9F0F8", "#3DA5CF"), "card_dark": ("#15386B", NAVY),
             "card_selected": (CREAM, darker(YELLOW, 0.25))}
    for name, colours in cards.items():
        yield Picture(f"kit/{name}", 160, 200, _plate(160, 200, 26, *colours), (32, 32, 32, 36))
    pill = (2, 2, 156, 52, 26)
    yield Picture("kit/counter", 160, 56, [fill(box(*pill), NAVY, 0.8),
                                           stroke(_inset(pill, 1), FOAM, 3, 0.9)], (30, 0, 30, 0))
    yield Picture("kit/header", 64, 100,
                  fill(box(0, 0, 64, 100), vertical(0, 100, (NAVY, 0.6), (NAVY, 0.35), (NAVY, 0))))
    yield Picture("kit/speech_bubble", 160, 120, _speech_bubble(), (44, 42, 44, 48))
    yield Picture("kit/speech_tail", 48, 40, [fill("M2 4L46 4L26 36Q23 40 20 36Z", NAVY),
                                              fill("M4 0L44 0L23 31Z", FOAM)])


def _buttons():
    for name, colour in BUTTON_COLOURS.items():
        button = [soft_shadow(6, 9, 180, 82, 28, 5), slab((4, 2, 184, 86, 30), colour),
                  shine("M16 28Q18 15 31 13", 4.5, 0.9)]
        yield Picture(f"kit/button_{name}", 192, 96, button, (40, 36, 40, 44))
        yield Picture(f"kit/button_round_{name}", 96, 96, disc(48, 46, 43, colour))
    for name, colour in (("tab", SEA), ("tab_selected", YELLOW)):
        yield Picture(f"kit/{name}", 160, 76, slab((2, 2, 156, 110, 26), colour), (32, 30, 32, 4))


def _bar_fill(colour):
    return [shaded(box(0, 0, 96, 28, 14), colour), fill(box(9, 4, 78, 7, 3.5), WHITE, 0.5)]


def _toggle(colour, knob_x):
    return [fill(box(2, 8, 124, 56, 28), NAVY), shaded(box(6, 12, 116, 48, 24), colour),
            disc(knob_x, 35, 31, FOAM)]


def _upgrade_progress(level):
    cells = [slab((10 + index * 76, 9, 76, 42, 16), YELLOW, 3, 4) if index < level
             else fill(box(14 + index * 76, 13, 68, 34, 13), "#5FA3CF", 0.35)
             for index in range(_UPGRADE_LEVELS)]
    return [_well((1, 1, 398, 58, 24)), cells]


def _controls():
    yield Picture("kit/slider_track", 104, 36, _well((0, 0, 104, 36, 18)), (20, 0, 20, 0))
    yield Picture("kit/slider_fill", 96, 28, _bar_fill(TURQUOISE), (14, 0, 14, 0))
    yield Picture("kit/slider_knob", 72, 72, disc(36, 35, 31, YELLOW))
    yield Picture("kit/bar_track", 104, 36, [fill(box(0, 0, 104, 36, 18), FOAM),
                                             _well((2, 2, 100, 32, 16))], (20, 0, 20, 0))
    for name, colour in (("health", CORAL), ("progress", YELLOW), ("green", GREEN)):
        yield Picture(f"kit/bar_{name}", 96, 28, _bar_fill(colour), (14, 0, 14, 0))
    yield Picture("kit/toggle_on", 128, 72, [_toggle(GREEN, 93),
                                             stroke("M26 36L35 45L50 27", WHITE, 7)])
    yield Picture("kit/toggle_off", 128, 72, [_toggle(STEEL, 35),
                                              stroke(circle(92, 36, 9), WHITE, 6)])
    yield Picture("kit/scrollbar_track", 20, 20, dot(10, 10, 10, NAVY, 0.3), (9, 9, 9, 9))
    yield Picture("kit/scrollbar_handle", 20, 20, [dot(10, 10, 10, SEA), dot(10, 10, 8, TURQUOISE)],
                  (9, 9, 9, 9))
    for level in range(_UPGRADE_LEVELS + 1):
        yield Picture(f"kit/upgrade_progress_{level}", 400, 60, _upgrade_progress(level))


def _marks():
    hollow = star(50, 53, 47, 24, rounding=7)
    empty = [inked((hollow, "#3A6890"), edge=3.5),
             fill(star(50, 54, 36, 18, rounding=5), NAVY, 0.35)]
    yield Picture("kit/star_full", 128, 128, place(objects.gold_star(), scale=1.28))
    yield Picture("kit/star_empty", 128, 128, place(empty, scale=1.28))
    for name, colour, radius in (("page_dot", "#7FA9C6", 7), ("page_dot_selected", YELLOW, 10)):
        yield Picture(f"kit/{name}", 28, 28,
                      inked((circle(14, 14, radius), colour), edge=3, drop=0))
    yield Picture("kit/badge", 48, 48, [dot(24, 24, 23, NAVY), dot(24, 24, 21, WHITE),
                                        shaded(circle(24, 24, 18), CORAL)])
    yield Picture("kit/rosette", 112, 112, [inked((star(56, 55, 52, 41, 12, 5), YELLOW)),
                                            stroke(circle(56, 55, 34), WHITE, 3, 0.7)])


def _tintable():
    fade = radial(256, 256, 256, WHITE, (WHITE, 0.7), (WHITE, 0.3), (WHITE, 0))
    rays = " ".join(polygon((256, 256), polar(256, 256, 256, angle - 7),
                            polar(256, 256, 256, angle + 7)) for angle in range(0, 360, 30))
    vignette = radial(128, 128, 181, *[(WHITE, share) for share in (0, 0, 0, 0.25, 0.75, 1)])
    yield Picture("kit/circle", 128, 128, dot(64, 64, 63, WHITE))
    yield Picture("kit/rounded", 64, 64, fill(box(0, 0, 64, 64, 22), WHITE), (24, 24, 24, 24))
    yield Picture("kit/ring", 128, 128, stroke(circle(64, 64, 57), WHITE, 12))
    yield Picture("kit/glow", 256, 256, glow(128, 128, 128, WHITE))
    yield Picture("kit/sunburst", 512, 512, [fill(rays, fade), glow(256, 256, 150, WHITE, 0.7)])
    yield Picture("kit/vignette", 256, 256, fill(box(0, 0, 256, 256), vignette))


def pictures():
    for family in (_surfaces, _buttons, _controls, _marks, _tintable):
        yield from family()

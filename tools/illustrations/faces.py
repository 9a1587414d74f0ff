"""Eyes and smiles, shared by every character."""

from drawing import NAVY, WHITE, Shape, dots, flat, line, oval, place


def eye(x, y, radius, look=(0.2, 0), iris=NAVY):
    """A bright cartoon eye; `look` shifts the pupil by a fraction of the radius."""
    dx, dy = 16 * look[0], 16 * look[1]
    return place([Shape(oval(0, 0, 16, 17.5), WHITE, NAVY, 2.4),
                  flat(oval(dx, dy, 11, 12), iris), flat(oval(dx, dy, 8, 9), NAVY),
                  dots([(dx - 3.5, dy - 5, 4.2), (dx + 4, dy + 4.5, 1.9)], WHITE)],
                 x, y, radius / 16)


def cheek(x, y, radius):
    return flat(oval(x, y, radius, radius * 0.62), "#FF8A8A", 0.6)


def smile(x, y, width):
    return line(f"M{x - width / 2} {y}q{width / 2} {width * 0.5} {width} 0", NAVY)

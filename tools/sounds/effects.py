"""The sound effects. Good news rises in C major; bad news is low and falls."""

import numpy as np

from instruments import (bell, bubble, bubbles, clatter, harp, horn, marimba, pad, rush, steel_pan,
                         thump)
from synth import band, clock, decay, fade, glide, hertz, key_number, mix, noise, phase, wrap


def _notes(instrument, notes, step, last=0.0):
    """Plays notes `step` seconds apart ("-" waits a step), and holds the final one for `last`."""
    names = notes.split()
    return mix(*((index * step, 1, instrument(hertz(key_number(name)),
                                              max(step, last if index == len(names) - 1 else 0)))
                 for index, name in enumerate(names) if name != "-"))


def _chord(instrument, notes, held):
    return sum(instrument(hertz(key_number(name)), held) for name in notes.split())


def _wobble(start, end, seconds, rate, depth):
    """A rubbery slide."""
    vibrato = 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))
    angle = phase(glide(start, end, seconds) * vibrato)
    return fade(np.sin(angle) + 0.35 * np.sin(2 * angle) + 0.15 * np.sin(3 * angle),
                0.01, seconds * 0.6)


def _crunch(seconds, low, high, seed=0):
    return decay(noise(seconds, low, high, seed), seconds / 4)


def _star(run, top):
    return mix((0, 0.6, bubble(500)), (0, 0.5, _notes(harp, run, 0.035)),
               (0.09, 1, _chord(bell, top, 0.25)))


def _one_shots():
    bite = 0.6 * np.tanh(2 * mix((0, 1, _crunch(0.12, 700, 3200)), (0, 0.8, thump(300, 0.12))))
    return {
        "button": mix((0, 1, bubble(480, 0.09)), (0.012, 0.3, bubble(1100, 0.05))),
        "pickup": mix((0, 0.8, bubble(600)), (0.03, 0.6, _notes(marimba, "G5 C6", 0.06))),
        "collected": mix((0, 0.4, bubble(1100, 0.05)),
                         (0, 1, decay(_notes(bell, "E6 G6", 0.05), 0.12))),
        "attack_prey": mix((0, 1, rush(0.34, 350, 1500, 0.55)),
                           (0, 0.5, _wobble(130, 330, 0.3, 30, 0.08))),
        "eating": mix((0, 1, bite), (0.13, 0.8, bite), (0.29, 0.9, bubble(210, 0.16)),
                      (0.38, 0.25, bubbles(4, 0.16, 600, 1000))),
        "prey_escape": mix((0, 0.5, _wobble(700, 1900, 0.35, 24, 0.1)),
                           (0, 0.6, bubbles(9, 0.4, 800, 1800, 1))),
        "whoosh": mix((0, 1, rush(0.6, 1100, 330, 0.3)), (0.2, 0.15, bubbles(5, 0.3, 700, 500, 2))),
        "speed_boost": mix((0, 1, rush(0.9, 300, 1900, 0.25)),
                           (0, 0.35, _wobble(200, 900, 0.7, 14, 0.03)),
                           (0.05, 0.4, bubbles(22, 0.8, 400, 1700, 3))),
        "impact": mix((0, 1, thump(210, 0.3)), (0, 0.9, _crunch(0.16, 200, 1500)),
                      (0.02, 0.45, _wobble(330, 170, 0.28, 22, 0.12))),
        "breakable_wall": mix((0, 1, thump(150, 0.5)), (0, 1.3, _crunch(0.9, 110, 1100)),
                              (0.02, 0.45, clatter(20, 0.7, 220, 750, 0.016, 4)),
                              (0.3, 0.16, bubbles(9, 0.6, 300, 700, 4))),
        "trash_smash": mix((0, 0.8, thump(220, 0.2)), (0, 0.8, _crunch(0.3, 600, 4000)),
                           (0, 0.4, clatter(11, 0.45, 520, 1400, 0.05, 5)),
                           (0.2, 0.25, bubbles(6, 0.35, 500, 900, 5))),
        "splash": mix((0, 0.8, bubble(150, 0.16)), (0.01, 1, _crunch(0.7, 600, 5500)),
                      (0.1, 0.3, bubbles(18, 0.6, 500, 1500, 6))),
        "hook_escape": mix((0, 0.9, _crunch(0.04, 1500, 6000)),
                           (0, 0.7, _wobble(220, 660, 0.4, 17, 0.16)),
                           (0.25, 0.5, _notes(marimba, "G5 E6", 0.08))),
        "net_warning": mix(*((start, 1, _notes(horn, "A4 Eb4", 0.17)) for start in (0, 0.45)),
                           (0, 0.35, _notes(bell, "A5 A5", 0.45))),
        "plankton": mix((0, 0.5, _notes(bell, "C6 G6 D6 A6 E6 C7 G6", 0.06)),
                        (0, 0.3, rush(0.7, 1500, 3000))),
        "checkpoint": mix((0, 0.6, bubble(350, 0.12)),
                          (0.02, 1, _notes(steel_pan, "G4 D5 G5", 0.07, 0.3)),
                          (0.34, 0.2, _notes(bell, "G6", 0.1))),
        "objective_complete": mix((0, 1, _notes(marimba, "E5 G5 - E5 C6", 0.075)),
                                  (0.3, 0.4, _chord(bell, "G5 E6", 0.25))),
        "success": mix((0, 0.7, _notes(harp, "C5 E5 G5 C6 E6 G6", 0.045)),
                       (0.27, 0.6, _chord(bell, "C6 G6", 0.3))),
        "win": mix((0, 1, _notes(horn, "G4 C5 E5 G5", 0.11, 0.5)),
                   (0.33, 0.3, _chord(horn, "C4 E4 C5", 0.5)),
                   (0.33, 0.25, bubbles(10, 0.6, 700, 1600, 7))),
        "level_win": mix((0, 1, _notes(steel_pan, "C5 E5 G5 - F5 A5 C6 - B5 G5 B5 C6", 0.115, 0.8)),
                         (0, 0.3, _chord(horn, "C4 G4", 0.36)),
                         (0.46, 0.3, _chord(horn, "F4 A4", 0.36)),
                         (0.92, 0.3, _chord(horn, "G4 D4", 0.28)),
                         (1.265, 0.3, _chord(horn, "C3 E4 G4 C5", 0.8)),
                         (1.265, 0.2, _notes(bell, "C6 E6 G6 C7", 0.07, 0.4))),
        "level_lost": mix((0, 1, _notes(marimba, "E5 C5 B4 - G#4 A4", 0.2, 0.4)),
                          (0, 0.25, _chord(pad, "E3 B3", 0.6)),
                          (0.9, 0.3, _chord(pad, "A3 C4 E4", 0.6)),
                          (1.1, 0.2, bubbles(5, 0.6, 600, 250, 8))),
        "fail": mix((0, 1, _wobble(440, 140, 0.85, 7, 0.06)),
                    (0.1, 0.5, bubbles(8, 0.7, 650, 220, 9))),
        "negative": mix((0, 1, _wobble(260, 215, 0.11, 0, 0)),
                        (0.12, 1, _wobble(215, 165, 0.17, 0, 0))),
        "correct_answer": mix((0, 1, _notes(bell, "G5 C6 E6", 0.1, 0.2)), (0, 0.5, bubble(520))),
        "wrong_answer": mix((0, 1, _notes(horn, "Eb4 A3", 0.2, 0.4)),
                            (0.2, 0.4, bubble(180, 0.15))),
        "upgrade": mix((0, 0.4, bubbles(10, 0.35, 350, 1300, 10)),
                       (0, 0.8, _notes(marimba, "C5 F5 D5 G5 E5", 0.065)),
                       (0.34, 0.5, _chord(steel_pan, "G5 C6", 0.35))),
        "unlock_boost": mix((0, 0.9, rush(0.7, 300, 2200, 0.8)),
                            (0, 0.5, _notes(harp, "G3 C4 D4 G4 C5 D5 G5 B5", 0.07)),
                            (0.58, 0.4, _chord(horn, "C4 G4 E5", 0.6)),
                            (0.58, 0.5, _chord(bell, "C6 G6", 0.6))),
        "star_1": _star("E5 G5", "C6"),
        "star_2": _star("G5 C6", "C6 E6"),
        "star_3": mix((0, 1, _star("C6 E6", "C6 E6 G6")),
                      (0.25, 0.5, _notes(bell, "E6 G6 C7", 0.07, 0.3))),
    }


def _swimming():
    """Water that swells with each stroke of the tail."""
    stroke = 0.65 + 0.35 * np.sin(2 * np.pi * 1.25 * clock(4))
    return noise(4, 130, 620) * stroke + 0.16 * wrap(bubbles(13, 4, 450, 600, 11), 4)


def _electric_sense():
    """A soft double heartbeat inside a shimmer."""
    t = clock(1.6)
    shimmer = np.sin(2 * np.pi * 660 * t + 2 * np.sin(2 * np.pi * 12.5 * t))
    beats = mix(*((start, gain, _wobble(300, 220, 0.14, 40, 0.04))
                  for start, gain in [(0.1, 1), (0.3, 0.7), (0.9, 1), (1.1, 0.7)]))
    return wrap(beats, 1.6) + 0.1 * shimmer * (1 - np.cos(2 * np.pi * 1.25 * t))


def _engine():
    """A slow diesel and its propeller, heard from below."""
    t = clock(2)
    chug = (0.5 - 0.5 * np.cos(2 * np.pi * 7 * t)) ** 2
    hum = sum(np.sin(2 * np.pi * 56 * n * t + n * n) / n for n in range(1, 10))
    return band(hum * (0.3 + chug) + noise(2, 150, 900) * (0.4 + chug), 70, 900)


ONE_SHOTS = _one_shots()
LOOPS = {"idle": _swimming(), "pulse": _electric_sense(), "trawler_engine": _engine()}

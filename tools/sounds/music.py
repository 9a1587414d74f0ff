"""The three tunes, and the arranger that plays them as stereo loops.

Lengths are in eighth notes. A melody is written as "note:length" words ("r" rests), with "|"
between bars. An accompanying figure is one bar written the same way, but its notes are steps of
the bar's chord (0 root, 1 third, 2 fifth, 3 octave ...), joined by "+" to sound together.
"""

from dataclasses import dataclass

import numpy as np

import instruments as play
from synth import hertz, key_number, reverb, samples, wrap


@dataclass
class Section:
    chords: str  # One to a bar.
    melody: str
    leads: list  # (instrument, gain, transposition in semitones)


@dataclass
class Figure:
    instrument: callable
    gain: float
    pan: float
    lowest: str  # The chord's root lies in the octave from this note up.
    steps: str


@dataclass
class Tune:
    tempo: int
    bar: int
    sections: list
    figures: list
    drums: dict  # Drum name to one digit of strength per eighth.
    room: float


DRUMS = {
    "kick": (0.42, 0, lambda beat: play.thump()),
    "high": (0.16, 0.4, lambda beat: play.bongo(392)),
    "low": (0.2, -0.4, lambda beat: play.bongo(262)),
    "shaker": (0.13, 0.3, play.shaker),
    "drop": (0.12, -0.6, lambda beat: play.bubble(520 + 130 * (beat * 7 % 5))),
}


def _read_bar(text, bar):
    """Yields (eighth, length, name) for each note of a bar."""
    position = 0
    for word in text.split():
        name, length = word.split(":")
        if name != "r":
            yield position, int(length), name
        position += int(length)
    if position != bar:
        raise ValueError(f"bar '{text}' has {position} eighths, not {bar}")


def _chord_key(chord, step, lowest):
    floor = key_number(lowest)
    root = floor + (key_number(chord.rstrip("m") + "4") - floor) % 12
    return root + 12 * (step // 3) + (0, 3 if chord.endswith("m") else 4, 7)[step % 3]


def _play_bar(tune, chord, melody, leads, first_beat):
    """Yields (eighth within the bar, gain, pan, signal) for everything that sounds in it."""
    eighth = 30 / tune.tempo
    for position, length, note in _read_bar(melody, tune.bar):
        for instrument, gain, shift in leads:
            yield position, gain, 0, instrument(hertz(key_number(note) + shift), length * eighth)
    for figure in tune.figures:
        for position, length, steps in _read_bar(figure.steps, tune.bar):
            for step in steps.split("+"):
                pitch = hertz(_chord_key(chord, int(step), figure.lowest))
                yield position, figure.gain, figure.pan, figure.instrument(pitch, length * eighth)
    for name, pattern in tune.drums.items():
        gain, pan, hit = DRUMS[name]
        for beat in range(first_beat, first_beat + tune.bar):
            if strength := int(pattern[beat % len(pattern)]):
                yield beat - first_beat, gain * strength / 9, pan, hit(beat)


def perform(tune):
    """Renders a tune as (samples, 2); its last notes and echo ring on into its first bar."""
    bars = [(chord, melody, section.leads) for section in tune.sections
            for chord, melody in zip(section.chords.split(), section.melody.split("|"),
                                     strict=True)]
    eighth = 30 / tune.tempo
    seconds = len(bars) * tune.bar * eighth
    channels = np.zeros((2, samples(seconds + 4)))
    touch = np.random.default_rng(1)
    for index, bar in enumerate(bars):
        for position, gain, pan, signal in _play_bar(tune, *bar, index * tune.bar):
            start = samples((index * tune.bar + position) * eighth + touch.uniform(0, 0.007))
            gain *= touch.uniform(0.88, 1) * (0.88 if position % 2 else 1)
            channels[:, start:start + len(signal)] += np.outer(np.sqrt([1 - pan, 1 + pan]),
                                                               gain * signal)
    return np.column_stack([wrap(reverb(channel, 2.2, tune.room, seed), seconds)
                            for seed, channel in enumerate(channels)])


def _frontend():
    """A sunny calypso in C major."""
    opening = ("E5:3 G5:3 E5:2 | F5:1 A5:2 F5:1 C5:4 | D5:3 G5:3 F5:2 | E5:1 D5:1 C5:2 G4:4 |"
               "A4:1 C5:2 E5:3 A5:2 |")
    question = opening + "A5:1 G5:1 F5:2 C5:2 F5:2 | G5:3 D5:3 E5:1 F5:1 | D5:6 r:2"
    answer = opening + "A5:2 C6:2 A5:1 G5:1 F5:2 | G5:2 F5:1 D5:2 B4:1 D5:2 | C5:6 r:2"
    bridge = ("A5:4 G5:2 F5:2 | G5:3 D5:3 G5:2 | G5:4 E5:2 B4:2 | C5:2 E5:2 A5:4 |"
              "F5:3 E5:1 D5:2 F5:2 | G5:3 F5:1 E5:2 G5:2 | A5:3 G5:1 A5:2 C6:2 | B5:4 G5:2 r:2")
    pan = (play.steel_pan, 0.45, 0)
    return Tune(
        tempo=112, bar=8, room=0.3,
        sections=[Section("C F G C Am F G G", question, [pan]),
                  Section("C F G C Am F G C", answer, [pan, (play.bell, 0.07, 12)]),
                  Section("F G Em Am Dm Em F G", bridge, [(play.flute, 0.36, 0)]),
                  Section("C F G C Am F G C", answer, [pan, (play.flute, 0.17, -12)])],
        figures=[Figure(play.bass, 0.3, 0, "E2", "0:3 1:3 2:2"),
                 Figure(play.marimba, 0.1, -0.5, "E3", "r:1 1+2+3:2 1+2+3:2 1+2+3:1 2+3:1 r:1"),
                 Figure(play.pad, 0.05, 0.5, "E3", "0+2+4:8")],
        drums={"kick": "80007000", "shaker": "85758575", "high": "00070070",
               "low": "0000000000000607", "drop": "0" * 29 + "789"})


def _game():
    """A prowling tune in D minor that opens out into F major."""
    prowl = "D5:2 r:1 F5:1 A5:2 G5:1 F5:1 | E5:1 G5:2 E5:1 C5:4 | D5:2 r:1 F5:1 Bb5:2 A5:1 G5:1 |"
    question = prowl + ("A5:3 F5:1 C5:4 | Bb4:1 D5:2 G5:3 F5:1 G5:1 | A5:2 F5:1 D5:3 F5:2 |"
                        "F5:2 D5:1 Bb4:3 D5:2 | E5:6 r:2")
    answer = prowl + ("A5:3 C6:1 A5:4 | Bb5:2 A5:1 G5:3 D5:2 | F5:2 G5:1 A5:3 F5:2 |"
                      "G5:2 E5:1 C5:3 E5:2 | D5:6 r:2")
    soaring = ("F5:6 D5:1 F5:1 | G5:4 E5:2 G5:2 | A5:6 G5:1 F5:1 | D5:6 r:2 |"
               "D5:2 F5:2 Bb5:4 | C6:3 Bb5:1 A5:2 G5:2 | A5:4 F5:2 A5:2 | E5:4 C#5:2 r:2")
    hiding = ("A4:2 D5:2 r:4 | F5:1 E5:1 D5:2 r:4 | Bb4:2 D5:2 r:4 | G5:1 F5:1 D5:2 r:4 |"
              "G4:2 Bb4:2 D5:4 | F5:3 D5:1 Bb4:4 | C5:2 E5:2 G5:4 | A5:4 E5:2 r:2")
    marimba, flute = (play.marimba, 0.5, 0), (play.flute, 0.32, 0)
    return Tune(
        tempo=120, bar=8, room=0.34,
        sections=[Section("Dm C Bb F Gm Dm Bb C", question, [marimba, (play.harp, 0.16, -12)]),
                  Section("Dm C Bb F Gm Dm C Dm", answer, [marimba, (play.flute, 0.15, -12)]),
                  Section("Bb C F Dm Bb C F A", soaring, [flute]),
                  Section("Dm C Bb F Gm Dm C Dm", answer, [(play.steel_pan, 0.42, 0)]),
                  Section("Dm Dm Bb Bb Gm Bb C A", hiding, [(play.bell, 0.32, 0)])],
        figures=[Figure(play.bass, 0.3, 0, "E2", "0:2 r:1 0:1 2:2 0:1 2:1"),
                 Figure(play.harp, 0.1, -0.5, "E3", "0:1 2:1 3:1 2:1 4:1 2:1 3:1 2:1"),
                 Figure(play.pad, 0.05, 0.5, "E3", "1+2+3:8")],
        drums={"kick": "90007005", "shaker": "47484748", "low": "00700070",
               "high": "0000000000000506", "drop": "0" * 13 + "807"})


def _comic():
    """A story-book waltz in G major."""
    opening = "B4:2 D5:2 G5:2 | F#5:3 E5:1 D5:2 | E5:2 G5:2 B5:2 | A5:3 G5:1 E5:2 |"
    question = opening + "D5:3 G5:1 D5:2 | C5:2 E5:2 A5:2 | G5:3 F#5:1 E5:2 | D5:4 r:2"
    answer = opening + "D5:2 G5:2 B5:2 | C6:3 B5:1 A5:2 | A5:2 D5:2 F#5:2 | G5:4 r:2"
    wonder = ("G5:4 E5:2 | F#5:4 B4:2 | E5:2 G5:2 C6:2 | B5:6 |"
              "A5:3 G5:1 E5:2 | G5:3 F#5:1 E5:2 | C5:2 E5:2 G5:2 | F#5:4 r:2")
    return Tune(
        tempo=100, bar=6, room=0.45,
        sections=[Section("G D Em C G Am C D", question, [(play.bell, 0.4, 0)]),
                  Section("G D Em C G Am D G", answer,
                          [(play.bell, 0.3, 0), (play.flute, 0.2, -12)]),
                  Section("Em Bm C G Am Em C D", wonder, [(play.flute, 0.3, 0)])],
        figures=[Figure(play.bass, 0.22, 0, "E2", "0:6"),
                 Figure(play.harp, 0.12, -0.45, "C3", "0:1 2:1 3:1 4:1 3:1 2:1"),
                 Figure(play.pad, 0.055, 0.45, "E3", "1+2+3:6")],
        drums={"kick": "400000", "shaker": "005040", "drop": "0" * 22 + "56"})


TUNES = {"music_frontend": _frontend(), "music_game": _game(), "music_comic": _comic()}

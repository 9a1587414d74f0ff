"""The band. Pitched instruments take (frequency, held seconds); the rest are drums and water."""

import numpy as np

from synth import clock, decay, fade, glide, mix, noise, phase


def _struck(frequency, seconds, partials):
    """A struck or plucked body, given as (frequency ratio, level, time constant) partials."""
    t = clock(seconds)
    tone = sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / life)
               for ratio, level, life in partials if frequency * ratio < 12000)
    return fade(tone, release=min(0.15, seconds / 3))


def _blown(frequency, seconds, levels, vibrato):
    """A held tone with the given harmonics and a vibrato that sets in gradually."""
    t = clock(seconds)
    angle = phase(frequency * (1 + vibrato * np.clip(t / 0.4, 0, 1) * np.sin(2 * np.pi * 5.2 * t)))
    return sum(level * np.sin(angle * (index + 1)) for index, level in enumerate(levels))


def marimba(frequency, held):
    return _struck(frequency, held + 0.35, [(1, 1, 0.22), (4, 0.28, 0.05), (9.9, 0.06, 0.015)])


def steel_pan(frequency, held):
    return _struck(frequency, held + 0.3, [(1, 0.8, 0.45), (2.004, 0.45, 0.3), (1.995, 0.12, 0.4),
                                           (3.01, 0.16, 0.16), (4.02, 0.07, 0.08)])


def bell(frequency, held):
    return _struck(frequency, held + 0.5, [(1, 1, 0.35), (2, 0.2, 0.2), (4.01, 0.1, 0.09),
                                           (5.4, 0.04, 0.04)])


def harp(frequency, held):
    return _struck(frequency, held + 0.6, [(n, n ** -1.8, 0.55 / n ** 0.8) for n in range(1, 9)])


def bass(frequency, held):
    """Rich enough in overtones to be heard on a phone's speaker."""
    return _struck(frequency, held + 0.05, [(1, 1, 0.6), (2, 0.55, 0.3), (3, 0.28, 0.16),
                                            (4, 0.12, 0.1), (5, 0.05, 0.06)])


def flute(frequency, held):
    tone = _blown(frequency, held + 0.06, [0.6, 0.13, 0.06, 0.015], 0.005)
    breath = noise(held + 0.06, frequency, frequency * 3)
    return fade(tone + 0.03 * breath, 0.04, 0.12)


def horn(frequency, held):
    tone = _blown(frequency, held + 0.04, [0.5, 0.36, 0.24, 0.13, 0.07, 0.03], 0.008)
    return fade(tone, 0.025, 0.08)


def pad(frequency, held):
    voices = (_blown(frequency * detune, held + 0.5, [0.3, 0.12, 0.06, 0.025], 0.001)
              for detune in (0.997, 1, 1.004))
    return fade(sum(voices), 0.45, 0.7)


def thump(frequency=130, seconds=0.25):
    return decay(np.sin(phase(glide(frequency, frequency * 0.4, seconds))), seconds / 4)


def bongo(frequency):
    return _struck(frequency, 0.2, [(1, 1, 0.05), (1.59, 0.4, 0.025), (2.3, 0.2, 0.012)])


def shaker(seed):
    return fade(decay(noise(0.1, 4500, 9000, seed), 0.025), attack=0.012)


def bubble(frequency, seconds=0.08):
    """A bubble rings higher as it rises."""
    return decay(np.sin(phase(glide(frequency, frequency * 2.1, seconds))), seconds / 3.5)


def bubbles(count, seconds, start, end, seed=0):
    """A stream of bubbles whose pitch drifts from start to end."""
    random = np.random.default_rng(seed)
    return mix(*(((index + random.uniform(0, 0.9)) * seconds / count, random.uniform(0.35, 1),
                  bubble(pitch * random.uniform(0.7, 1.4), random.uniform(0.04, 0.1)))
                 for index, pitch in enumerate(np.geomspace(start, end, count))))


def rush(seconds, start, end, crest=0.4):
    """Water pushed aside: noise that sweeps in pitch and is loudest at the fraction `crest`."""
    centre = glide(start, end, seconds)
    water = sum(level * noise(seconds, 10, min(start, end) * ratio, seed)
                * np.sin(phase(centre * ratio * 2))
                for seed, (ratio, level) in enumerate([(0.3, 0.8), (0.5, 1), (1.1, 0.4)]))
    return fade(water, seconds * crest, seconds * (1 - crest))


def clatter(count, seconds, low, high, ring, seed):
    """Pieces knocking together: stones with a short ring, tins with a long one."""
    random = np.random.default_rng(seed)
    partials = [(1, 1, ring), (1.47, 0.7, ring * 0.7), (2.09, 0.5, ring / 2), (3.4, 0.3, ring / 3)]
    return mix(*((seconds * when ** 1.6, 1 - 0.75 * when,
                  _struck(random.uniform(low, high), ring * 6, partials))
                 for when in np.sort(random.random(count))))

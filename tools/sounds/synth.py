"""Signal building blocks. A signal is a float array of samples at RATE."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample of a signal this long."""
    return np.arange(samples(seconds)) / RATE


def key_number(note):
    """The MIDI number of a note name such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(note[-1]) + 1) + SEMITONES[note[0]] + note.count("#") - note.count("b")


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def phase(frequencies):
    """The phase of an oscillator that is given one frequency per sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def glide(start, end, seconds):
    """Frequencies that slide evenly in pitch."""
    return np.geomspace(start, end, samples(seconds))


def fade(signal, attack=0.003, release=0.02):
    """Rounds off both ends, so that the signal starts and stops without a click."""
    t = np.arange(len(signal)) / RATE
    ramp = np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def decay(signal, seconds):
    """Lets the signal die away with the given time constant."""
    return fade(signal * np.exp(-np.arange(len(signal)) / RATE / seconds))


def shape_spectrum(signal, gain):
    """Filters by gain(frequencies). The signal is taken as periodic, so a loop stays a loop."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE).clip(1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * gain(frequencies), len(signal))


def band(signal, low, high):
    return shape_spectrum(signal, lambda f: ((1 + (low / f) ** 6) * (1 + (f / high) ** 6)) ** -0.5)


def noise(seconds, low, high, seed=0):
    """Band-limited noise at about the level of a half-scale sine."""
    result = band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return 0.35 * result / result.std()


def mix(*parts):
    """Sums (start in seconds, gain, signal) parts."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        result[samples(start):samples(start) + len(signal)] += gain * signal
    return result


def wrap(signal, seconds):
    """Folds whatever sounds past the end back onto the start, which makes a seamless loop."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def reverb(signal, seconds, amount, seed=0):
    """Adds a dark tail, like that of a flooded cave; the result is longer by the tail."""
    response = fade(decay(noise(seconds, 200, 3800, seed), seconds / 6), attack=0.03)
    response *= amount / np.linalg.norm(response)
    response[0] = 1
    length = len(signal) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]

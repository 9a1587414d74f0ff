"""Loudness, peak and seam measurements of mono (samples,) or stereo (samples, 2) signals."""

import numpy as np

from synth import samples, shape_spectrum


def _power(signal):
    """Power per sample, weighted for the ear by an approximation of the broadcast K curve."""
    def weight(f):
        return f ** 2 / (f ** 2 + 38 ** 2) * np.sqrt(1 + 1.51 / (1 + (1500 / f) ** 4))
    return sum(shape_spectrum(channel, weight) ** 2 for channel in np.atleast_2d(signal.T))


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def average_loudness(signal):
    return _lufs(_power(signal).mean())


def burst_loudness(signal):
    """The loudness of the loudest fifth of a second, which is how a short sound is heard."""
    window = samples(0.2)
    energy = np.cumsum(np.pad(_power(signal), window))
    return _lufs((energy[window:] - energy[:-window]).max() / window)


def peak(signal):
    return 20 * np.log10(np.abs(signal).max())


def seam(signal):
    """The jump from end to start over the largest step within 20 ms of it: above 1 may click."""
    reach = samples(0.02)
    steps = np.abs(np.diff(np.concatenate([signal[-reach:], signal[:reach]]), axis=0))
    return steps[reach - 1].max() / np.delete(steps, reach - 1, axis=0).max()

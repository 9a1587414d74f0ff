#!/usr/bin/python3
"""Writes content/sounds/, then decodes each file and checks its loudness, peak and seam."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
import measure
import music
from synth import RATE, band, fade, reverb, samples

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"
MUSIC_LUFS, LOOP_LUFS, EFFECT_LUFS = -20, -26, -16
# Sounds that are heard again and again sit a little lower.
TRIMS = {"button": -4, "collected": -3, "pickup": -1, "whoosh": -1, "idle": -4}


def submerge(signal):
    """Softens an effect, gives it a short echo and cuts the silence after it."""
    wet = band(reverb(signal, 0.6, 0.22), 45, 8000)
    audible = np.flatnonzero(np.abs(wet) > np.abs(wet).max() * 0.006)
    return fade(wet[:audible[-1] + samples(0.03)], 0.001, 0.06)


def encode(signal, path):
    channels = signal.ndim
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}",
                    "--quality=4", "--serial=1", f"--output={path}", "-"],
                   input=(signal.clip(-1, 1) * 32767).round().astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32767


def publish(name, signal, target, loops):
    """Levels, writes and measures one sound. Returns whether the file is fit to ship."""
    loudness = measure.average_loudness if loops else measure.burst_loudness
    target += TRIMS.get(name, 0)
    path = OUTPUT / f"{name}.ogg"
    encode(signal * 10 ** ((target - loudness(signal)) / 20), path)
    heard = decode(path, signal.ndim)
    level, peak, seam = loudness(heard), measure.peak(heard), measure.seam(heard) if loops else 0
    fit = len(heard) == len(signal) and abs(level - target) < 1 and peak < -1 and seam <= 1
    print(f"{name:20}{len(heard) / RATE:6.2f} s {level:6.1f} LUFS  peak {peak:5.1f} dB"
          + (f"  seam {seam:.2f}" if loops else "") + ("" if fit else "  OUT OF LIMITS"))
    return fit


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    results = [publish(name, music.perform(tune), MUSIC_LUFS, True)
               for name, tune in music.TUNES.items()]
    results += [publish(name, loop, LOOP_LUFS, True) for name, loop in effects.LOOPS.items()]
    results += [publish(name, submerge(signal), EFFECT_LUFS, False)
                for name, signal in effects.ONE_SHOTS.items()]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())

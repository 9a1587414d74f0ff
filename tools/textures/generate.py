#!/usr/bin/python3
"""Writes the patterns that the underwater shaders read into content/art/water/."""

import pathlib
import struct
import zlib

import numpy as np

OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "content/art/water"
SIZE = 512


def grid(width, height):
    """The centres of the pixels, from 0 to 1, as x and y."""
    return np.meshgrid((np.arange(width) + 0.5) / width, (np.arange(height) + 0.5) / height)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def noise(seed, frequency):
    """Smooth noise that tiles, with mean 0 and deviation 1."""
    waves = np.fft.fftfreq(SIZE, 1 / SIZE)
    radius = np.hypot(*np.meshgrid(waves, waves))
    spectrum = np.fft.fft2(np.random.RandomState(seed).randn(SIZE, SIZE))
    field = np.fft.ifft2(spectrum * np.exp(-((radius / frequency - 1) ** 2) * 4)).real
    return (field - field.mean()) / field.std()


def caustics(cells=6):
    """A net of bright lines around rounded cells."""
    x, y = grid(SIZE, SIZE)
    x, y = x + 0.011 * noise(1, 5), y + 0.011 * noise(2, 5)
    random = np.random.RandomState(3)
    distances = []
    for row in range(cells):
        for column in range(cells):
            seed_x = (column + 0.5 * (row % 2) + random.uniform(-0.36, 0.36)) / cells
            seed_y = (row + random.uniform(-0.36, 0.36)) / cells
            distances.append(np.hypot((x - seed_x + 0.5) % 1 - 0.5, (y - seed_y + 0.5) % 1 - 0.5))
    nearest = np.sort(np.array(distances) * cells, axis=0)[:4]
    # A soft minimum over the neighbours rounds the corners where the lines meet.
    edge = -np.log(np.exp(-(nearest[1:] - nearest[0]) * 9).sum(axis=0)) / 9
    lines = 0.7 * smoothstep(0.11, -0.04, edge) + 0.3 * smoothstep(0.45, 0, edge) ** 2
    return lines * (0.78 + 0.22 * np.tanh(noise(4, 3)))


def ripples():
    """Wavy ridges of sand, lit on one slope, around a mean of 0.5."""
    x, y = grid(SIZE, SIZE)
    phase = 2 * np.pi * (15 * y + 4 * x + 0.26 * noise(5, 3) + 0.07 * noise(6, 8))
    ridges = np.sin(phase + 0.7 * np.sin(phase))
    strength = 0.65 + 0.35 * np.tanh(noise(7, 5))
    return 0.5 + 0.3 * ridges * strength + 0.035 * noise(8, 130)


def blotches():
    """The order in which sand covers what hides in it."""
    return 0.5 + 0.5 * np.tanh(0.6 * noise(9, 4) + 0.3 * noise(10, 14))


def murk():
    """Billows that shade the fog's colour; their hollows are darker and bluer."""
    billows = 0.5 + 0.5 * np.tanh(0.55 * noise(11, 3) + 0.28 * noise(12, 7) + 0.1 * noise(13, 15))
    hollow = np.array([0.36, 0.4, 0.5])
    return hollow + (1 - hollow) * billows[::2, ::2, np.newaxis]


def white(alpha):
    return np.dstack([np.ones_like(alpha)] * 3 + [alpha])


def shaft():
    """A few rays side by side, which fade out at both ends."""
    x, y = grid(64, 64)
    rays = np.sin(np.pi * x) ** 1.5 * (0.7 + 0.3 * np.sin(x * 17 + 1))
    return white(rays * smoothstep(0, 0.6, y) * smoothstep(1, 0.75, y))


def spot():
    """A round patch with a soft edge."""
    x, y = grid(64, 64)
    return white(smoothstep(0.5, 0.05, np.hypot(x - 0.5, y - 0.5)))


def write_png(name, pixels):
    """Writes rows of RGB or RGBA from 0 to 1, the bottom row first."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    height, width, channels = pixels.shape
    rows = np.round(np.clip(pixels[::-1], 0, 1) * 255).astype(np.uint8)
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if channels == 4 else 2, 0, 0, 0)
    data = zlib.compress(b"".join(b"\0" + row.tobytes() for row in rows), 9)
    (OUTPUT / name).write_bytes(
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")
    )


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    write_png("pattern.png", np.dstack([caustics(), ripples(), blotches()]))
    write_png("murk.png", murk())
    write_png("shaft.png", shaft())
    write_png("spot.png", spot())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""How long a sound lasts, from its first sample that is not silence to its last, in
milliseconds: for the game's WAV files (8 or 16 bits) and for what ALSA's file plugin
caught of Wine's output (32-bit floats, whatever its header says).
Usage: sound_extent.py FILE.wav...
       sound_extent.py --parts FILE.wav: the extent, the milliseconds that sound
       and the longest silence inside the extent (a sound stopped and started again)."""
import array
import struct
import sys


def chunks(data):
    at = 12
    while at + 8 <= len(data):
        name, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        # A capture cut off before its header was finished says 0 or all ones.
        end = len(data) if size in (0, 0xFFFFFFFF) else at + 8 + size
        yield name, data[at + 8:end]
        at = end + (size & 1)


def sounding_frames(path):
    """The frame numbers that are not silence, and the rate."""
    data = open(path, "rb").read()
    found = dict(chunks(data))
    channels, rate = struct.unpack("<HI", found[b"fmt "][2:8])
    bits = struct.unpack("<H", found[b"fmt "][14:16])[0]
    samples = found[b"data"]
    silence = 128 if bits == 8 else 0
    values = array.array({8: "B", 16: "h", 32: "i"}[bits])
    values.frombytes(samples[:len(samples) // values.itemsize * values.itemsize])
    frames = sorted({i // channels for i, value in enumerate(values) if value != silence})
    return frames, rate


def extent_ms(path):
    frames, rate = sounding_frames(path)
    return 1000.0 * (frames[-1] - frames[0] + 1) / rate if frames else 0.0


def parts_ms(path):
    frames, rate = sounding_frames(path)
    gap = max((b - a - 1 for a, b in zip(frames, frames[1:])), default=0)
    return extent_ms(path), 1000.0 * len(frames) / rate, 1000.0 * gap / rate


if __name__ == "__main__":
    if sys.argv[1] == "--parts":
        print(" ".join(f"{value:.2f}" for value in parts_ms(sys.argv[2])))
    else:
        for name in sys.argv[1:]:
            print(f"{extent_ms(name):.2f}")

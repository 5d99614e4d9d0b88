#!/usr/bin/env python3
"""Writes seeded random game scripts for the replay tool: a player who starts play
(or misses the start button for a while), aims, throws, pauses, leaves for the
title and comes back, answers Y or N at the end, and sometimes quits.

Usage: random_games.py SEED COUNT FOLDER
Writes FOLDER/random-NNN.txt; the same seed always gives the same scripts.
"""
import random
import sys

START = (640, 455)
EXIT, MENU, PAUSE = (95, 517), (699, 505), (712, 525)
KEYS = ["space", "up", "down"]


def near(rng, centre, radius):
    return centre[0] + rng.randint(-radius, radius), centre[1] + rng.randint(-radius, radius)


def game(rng):
    lines = []
    frames = rng.randint(200, 1500)
    # The info screen takes clicks from frame 74; some land beside the button first.
    frame = rng.randint(60, 90)
    for _ in range(rng.randint(0, 3)):
        lines.append(f"{frame} click {rng.randint(0, 799)} {rng.randint(0, 599)}")
        frame += rng.randint(1, 10)
    x, y = near(rng, START, 30)
    lines.append(f"{frame} click {x} {y}")
    held = set()
    while frame < frames:
        frame += rng.randint(1, 6)
        roll = rng.random()
        if roll < 0.55:
            key = rng.choice(KEYS)
            lines.append(f"{frame} {'up' if key in held else 'down'} {key}")
            held ^= {key}
        elif roll < 0.62:
            lines.append(f"{frame} down f1")
            lines.append(f"{frame + rng.randint(1, 3)} up f1")
        elif roll < 0.67:
            x, y = near(rng, PAUSE, 12)
            lines.append(f"{frame} click {x} {y}")
        elif roll < 0.69:
            # The menu button, then the start button once the title has run again.
            x, y = near(rng, MENU, 12)
            lines.append(f"{frame} click {x} {y}")
            x, y = near(rng, START, 30)
            lines.append(f"{frame + rng.randint(73, 90)} click {x} {y}")
        elif roll < 0.75:
            key = rng.choice(["y", "y", "y", "n"])
            lines.append(f"{frame} down {key}")
            lines.append(f"{frame + 1} up {key}")
        elif roll < 0.80:
            lines.append(f"{frame} move {rng.randint(0, 799)} {rng.randint(0, 599)}")
        elif roll < 0.801:
            x, y = near(rng, EXIT, 14)
            lines.append(f"{frame} click {x} {y}")
        elif roll < 0.802:
            lines.append(f"{frame} down escape")
    return frames, lines


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    seed, count, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    for n in range(count):
        rng = random.Random(seed * 100003 + n)
        frames, lines = game(rng)
        with open(f"{folder}/random-{n:03d}.txt", "w") as out:
            out.write(f"# random game {n} of seed {seed}; run with --frames {frames}\n")
            out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

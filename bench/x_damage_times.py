#!/usr/bin/env python3
"""Prints when the X server sees each change of a window, as the player's screen
would, on the monotonic clock: "damage SECONDS SIZE" per damage report, SIZE the
size of FILE at that moment (the sound written so far, with SDL's disk driver),
and "line SECONDS TEXT" for each line the game adds to TRACE (its trace).

Usage: x_damage_times.py WINDOW_ID FILE TRACE   (stops when the window goes away)
"""
import os
import select
import sys
import time

from x11_damage import Watch, x11

STRUCTURE_NOTIFY_MASK = 1 << 17
DESTROY_NOTIFY = 17


def size_of(path):
    try:
        return os.path.getsize(path)
    except OSError:
        return 0


def main():
    sound, trace_path = sys.argv[2], sys.argv[3]
    watch = Watch(int(sys.argv[1], 0))
    x11.XSelectInput(watch.display, watch.window, STRUCTURE_NOTIFY_MASK)
    trace = None
    pending = ""
    while True:
        for kind in watch.events():
            if kind == DESTROY_NOTIFY:
                return
            if kind == watch.damage_event:
                print(f"damage {time.monotonic():.6f} {size_of(sound)}", flush=True)
        select.select([watch.connection], [], [], 0.001)
        if trace is None and os.path.exists(trace_path):
            trace = open(trace_path)
        if trace is not None:
            pending += trace.read()
            while "\n" in pending:
                line, pending = pending.split("\n", 1)
                print(f"line {time.monotonic():.6f} {line}", flush=True)


main()

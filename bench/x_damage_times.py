#!/usr/bin/env python3
"""Prints when the X server sees each change of a window, as the player's screen
would, on the monotonic clock: "damage SECONDS SIZE" per damage report, SIZE the
size of FILE at that moment (the sound written so far, with SDL's disk driver),
and "line SECONDS TEXT" for each line the game adds to TRACE (its trace).

Usage: x_damage_times.py WINDOW_ID FILE TRACE   (stops when the window goes away)
"""
import ctypes
import os
import select
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
xdamage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_ulong]

REPORT_NON_EMPTY = 3
STRUCTURE_NOTIFY_MASK = 1 << 17
DESTROY_NOTIFY = 17


def size_of(path):
    try:
        return os.path.getsize(path)
    except OSError:
        return 0


def main():
    window = int(sys.argv[1], 0)
    sound, trace_path = sys.argv[2], sys.argv[3]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(display, ctypes.byref(event_base),
                                         ctypes.byref(error_base)):
        sys.exit("no DAMAGE extension")
    damage = xdamage.XDamageCreate(display, window, REPORT_NON_EMPTY)
    x11.XSelectInput(display, window, STRUCTURE_NOTIFY_MASK)
    x11.XFlush(display)
    connection = x11.XConnectionNumber(display)
    event = ctypes.create_string_buffer(192)
    trace = None
    pending = ""
    while True:
        while x11.XPending(display):
            x11.XNextEvent(display, event)
            kind = ctypes.c_int.from_buffer(event).value
            if kind == DESTROY_NOTIFY:
                return
            if kind == event_base.value:
                now = time.monotonic()
                xdamage.XDamageSubtract(display, damage, 0, 0)
                x11.XFlush(display)
                print(f"damage {now:.6f} {size_of(sound)}", flush=True)
        select.select([connection], [], [], 0.001)
        if trace is None and os.path.exists(trace_path):
            trace = open(trace_path)
        if trace is not None:
            pending += trace.read()
            while "\n" in pending:
                line, pending = pending.split("\n", 1)
                print(f"line {time.monotonic():.6f} {line}", flush=True)


main()

#!/usr/bin/env python3
"""Milliseconds from starting the game to its first frame on the X server: the
first change of the screen after which its middle pixel is no longer black (a
mapped window is black before its first frame). Run on an X display with nothing
else moving; prints "first frame on the X server: N ms".

Usage: x_first_frame.py path/to/vossik [game options]
"""
import ctypes
import select
import subprocess
import sys
import time

from x11_damage import Watch, x11

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


def pixel(watch, x, y):
    image = x11.XGetImage(watch.display, watch.window, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return 0
    data = ctypes.c_void_p.from_address(image + 16).value  # XImage.data
    return ctypes.c_uint32.from_address(data).value & 0xFFFFFF


def main():
    watch = Watch()
    x = x11.XDisplayWidth(watch.display, 0) // 2
    y = x11.XDisplayHeight(watch.display, 0) // 2
    start = time.monotonic()
    game = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = None
    while shown is None and time.monotonic() - start < 10:
        for kind in watch.events():
            if kind == watch.damage_event and pixel(watch, x, y) != 0:
                shown = time.monotonic()
                break
        select.select([watch.connection], [], [], 0.01)
    game.terminate()
    game.wait()
    if shown is None:
        sys.exit("no frame within 10 s")
    print(f"first frame on the X server: {1000 * (shown - start):.0f} ms")


main()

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

x11 = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage = None  # a macro; the few 1x1 images are left to the process end
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
xdamage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_ulong]
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


def middle_pixel(display, root, x, y):
    image = x11.XGetImage(display, root, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return 0
    data = ctypes.c_void_p.from_address(image + 16).value  # XImage.data
    return ctypes.c_uint32.from_address(data).value & 0xFFFFFF


def main():
    display = x11.XOpenDisplay(None)
    root = x11.XDefaultRootWindow(display)
    x, y = x11.XDisplayWidth(display, 0) // 2, x11.XDisplayHeight(display, 0) // 2
    base, error = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(display, ctypes.byref(base), ctypes.byref(error)):
        sys.exit("no DAMAGE extension")
    damage = xdamage.XDamageCreate(display, root, 3)  # a report when damage appears
    x11.XFlush(display)
    event = ctypes.create_string_buffer(192)
    start = time.monotonic()
    game = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = None
    while shown is None and time.monotonic() - start < 10:
        while x11.XPending(display):
            x11.XNextEvent(display, event)
            if ctypes.c_int.from_buffer(event).value == base.value:
                now = time.monotonic()
                xdamage.XDamageSubtract(display, damage, 0, 0)
                if middle_pixel(display, root, x, y) != 0:
                    shown = now
                    break
        select.select([x11.XConnectionNumber(display)], [], [], 0.01)
    game.terminate()
    game.wait()
    if shown is None:
        sys.exit("no frame within 10 s")
    print(f"first frame on the X server: {1000 * (shown - start):.0f} ms")


main()

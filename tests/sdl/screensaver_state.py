#!/usr/bin/env python3
"""Prints the X server's screensaver state and the idle time, as libXss reports
them: "on 2300" (saving, 2300 ms since the last input), "off 400" or "disabled 0".

Usage: screensaver_state.py   (on $DISPLAY)
"""
import ctypes
import sys


class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong),
                ("eventMask", ctypes.c_ulong)]


x11 = ctypes.CDLL("libX11.so.6")
xss = ctypes.CDLL("libXss.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xss.XScreenSaverAllocInfo.restype = ctypes.POINTER(Info)
xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
info = xss.XScreenSaverAllocInfo()
if not xss.XScreenSaverQueryInfo(display, x11.XDefaultRootWindow(display), info):
    sys.exit("no MIT-SCREEN-SAVER extension")
names = {0: "off", 1: "on", 3: "disabled"}
print(names.get(info.contents.state, str(info.contents.state)), info.contents.idle)

"""Xlib and the DAMAGE extension through ctypes, for the benchmarks that watch
what the X server shows (no compiled helper, no Python package needed)."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
xdamage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_ulong]

REPORT_NON_EMPTY = 3  # one report each time the damage goes from none to some


class Watch:
    """Damage reports for `window` (the root window by default)."""

    def __init__(self, window=None):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("no X display")
        base, error = ctypes.c_int(), ctypes.c_int()
        if not xdamage.XDamageQueryExtension(self.display, ctypes.byref(base),
                                             ctypes.byref(error)):
            sys.exit("no DAMAGE extension")
        self.damage_event = base.value
        self.window = window if window is not None else x11.XDefaultRootWindow(self.display)
        self.damage = xdamage.XDamageCreate(self.display, self.window, REPORT_NON_EMPTY)
        x11.XFlush(self.display)
        self.connection = x11.XConnectionNumber(self.display)
        self.event = ctypes.create_string_buffer(192)  # an XEvent

    def events(self):
        """The types of the events waiting now; a damage report is answered at once."""
        while x11.XPending(self.display):
            x11.XNextEvent(self.display, self.event)
            kind = ctypes.c_int.from_buffer(self.event).value
            if kind == self.damage_event:
                xdamage.XDamageSubtract(self.display, self.damage, 0, 0)
                x11.XFlush(self.display)
            yield kind

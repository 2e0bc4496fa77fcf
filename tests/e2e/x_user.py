# What a user does on an X display: find windows, click, type, press keys, read the clipboard, ask a window to close.
import ctypes
import ctypes.util
import os
import re
import subprocess
import time

from screen_image import ScreenImage


class XUser:
    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)

    def _run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, timeout=30)
        if check and result.returncode != 0:
            raise AssertionError("%s failed: %s" % (" ".join(args), result.stderr.decode(errors="replace")))
        return result.stdout.decode(errors="replace")

    # ---- Windows ----

    def visible_windows(self, pid):
        out = self._run("xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "", check=False)
        return [int(w) for w in out.split()]

    def window_name(self, window):
        return self._run("xdotool", "getwindowname", str(window), check=False).rstrip("\n")

    def window_geometry(self, window):
        """(x, y, width, height) of the window on the screen."""
        out = self._run("xdotool", "getwindowgeometry", "--shell", str(window))
        values = dict(re.findall(r"^(\w+)=(\d+)$", out, re.M))
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def focus(self, window):
        # With no window manager nobody else gives a window the keyboard.
        self._run("xdotool", "windowfocus", str(window))
        time.sleep(0.1)

    # ---- Mouse and keyboard ----

    def click(self, x, y, count=1):
        self._run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.05)
        self._run("xdotool", "click", "--repeat", str(count), "--delay", "60", "1")
        time.sleep(0.1)

    def ctrl_click(self, x, y):
        self._run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.05)
        self._run("xdotool", "keydown", "ctrl", "click", "1", "keyup", "ctrl")
        time.sleep(0.1)

    def key(self, *keys):
        self._run("xdotool", "key", "--delay", "40", *keys)
        time.sleep(0.1)

    def make_typeable(self, text):
        """Gives every Latin-1 letter of text a key of its own before a program starts, so that typing it needs
        no key remapped on the fly (which a program may read after the mapping has already been undone)."""
        _add_latin1_keys(self.display, sorted({ch for ch in text if 0xA0 <= ord(ch) <= 0xFF}))

    def type_text(self, text):
        # One line at a time with Return between, so a newline never depends on xdotool's keymap.
        for index, line in enumerate(text.split("\n")):
            if index:
                self._run("xdotool", "key", "Return")
            if line:
                self._run("xdotool", "type", "--delay", "15", "--", line)
        time.sleep(0.1)

    # ---- Screen and clipboard ----

    def screenshot(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, timeout=30, check=True).stdout
        return ScreenImage.from_ppm(data)

    def save_screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True, timeout=30)

    def set_clipboard(self, text):
        # xclip stays behind as the clipboard's owner until a program takes the clipboard over.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=True)

    def primary_selection(self):
        result = subprocess.run(["xclip", "-selection", "primary", "-o"], env=self.env, capture_output=True,
                                timeout=10)
        return result.stdout.decode("latin-1") if result.returncode == 0 else None

    def middle_click(self, x, y):
        self._run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.05)
        self._run("xdotool", "click", "2")
        time.sleep(0.1)

    def clipboard(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env, capture_output=True,
                                timeout=10)
        return result.stdout.decode("latin-1") if result.returncode == 0 else None

    # ---- Closing ----

    def request_close(self, window):
        """Sends the window the close request a window manager's close button sends (WM_DELETE_WINDOW)."""
        _send_delete_window(self.display, window)


def _xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return x11


def _connect(x11, display_name):
    connection = x11.XOpenDisplay(display_name.encode())
    if not connection:
        raise AssertionError("cannot connect to display " + display_name)
    return connection


def _add_latin1_keys(display_name, characters):
    if not characters:
        return
    x11 = _xlib()
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    connection = _connect(x11, display_name)
    try:
        low, high = ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(connection, ctypes.byref(low), ctypes.byref(high))
        per_key = ctypes.c_int()
        count = high.value - low.value + 1
        mapping = x11.XGetKeyboardMapping(connection, low.value, count, ctypes.byref(per_key))
        free_keys = [low.value + k for k in range(count)
                     if all(mapping[k * per_key.value + level] == 0 for level in range(per_key.value))]
        x11.XFree(mapping)
        if len(free_keys) < len(characters):
            raise AssertionError("the display has no free key for %r" % characters)
        for keycode, character in zip(reversed(free_keys), characters):
            # A Latin-1 character's keysym is its code; the shifted level gets the same one.
            keysyms = (ctypes.c_ulong * 2)(ord(character), ord(character))
            x11.XChangeKeyboardMapping(connection, keycode, 2, keysyms, 1)
        x11.XSync(connection, 0)
    finally:
        x11.XCloseDisplay(connection)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


_CLIENT_MESSAGE = 33


def _send_delete_window(display_name, window):
    x11 = _xlib()
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_XEvent)]
    connection = _connect(x11, display_name)
    try:
        event = _XEvent()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.display = connection
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        if not x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event)):
            raise AssertionError("the close request could not be sent")
        x11.XFlush(connection)
    finally:
        x11.XCloseDisplay(connection)

# One run of the real Quillmere program on the test display: its own program folder, its window, its panes.
import os
import shutil
import subprocess

from screen_image import rgb_of_tcolor
from xvfb_server import wait_until

# Colours the window is known by, as 0x00BBGGRR values.
GUTTER = rgb_of_tcolor(0x00E1E1E1)
ERROR_LIST = rgb_of_tcolor(0x00EFEBE9)
ERROR_LINE_BG = rgb_of_tcolor(13487588)
ERROR_LINE_FG = rgb_of_tcolor(170)
EDITOR_BG = (255, 255, 255)


def program_folder_files(source_dir):
    """What the program folder holds: the program, the checker and every data file the build puts beside them."""
    data_dir = os.path.join(source_dir, "data")
    data = sorted(name for name in os.listdir(data_dir) if name != "CMakeLists.txt")
    return ["quillmere", "jasscheck"] + data


def copy_program_folder(build_program_dir, source_dir, target):
    """A private program folder, so that this run's input.j and output.txt meet no other test's."""
    os.makedirs(target)
    for name in program_folder_files(source_dir):
        source = os.path.join(build_program_dir, name)
        if not os.path.isfile(source):
            raise AssertionError("%s is missing: build the program first" % source)
        try:
            os.link(source, os.path.join(target, name))
        except OSError:
            shutil.copy2(source, os.path.join(target, name))
    return target


class Panes:
    """Where the editor's text area and the error list lie on the screen."""

    def __init__(self, image, window_geometry):
        wx, wy, ww, wh = window_geometry
        gutter = image.find_block(GUTTER, wx, wy, wx + ww // 2, wy + wh, 20, 100)
        if gutter is None:
            raise AssertionError("the editor's gutter is not on the screen")
        self.gutter_left, self.text_top = gutter
        self.text_left = image.run_right(GUTTER, *gutter) + 1
        self.text_bottom = image.run_down(GUTTER, *gutter)
        # The text area's white ends at the vertical scroll bar; the last row has no text to interrupt it.
        self.text_right = image.run_right(EDITOR_BG, self.text_left + 1, self.text_bottom - 1)
        corner = image.find_block(ERROR_LIST, wx, self.text_bottom + 1, wx + ww // 2, wy + wh, 100, 40)
        if corner is None:
            raise AssertionError("the error list is not on the screen")
        self.list_left, self.list_top = corner
        self.list_right = image.run_right(ERROR_LIST, *corner)
        self.list_bottom = image.run_down(ERROR_LIST, *corner)

    def error_line_bands(self, image):
        """Row bands of the text area painted mostly in the error background, top to bottom."""
        width = self.text_right - self.text_left
        step = max(1, width // 60)
        samples = range(self.text_left, self.text_right, step)

        def mostly_error_colour(y):
            return sum(image.pixel(x, y) == ERROR_LINE_BG for x in samples) * 2 > len(samples)

        return image.row_bands(mostly_error_colour, self.text_top, self.text_bottom + 1)

    def list_item_bands(self, image):
        """Row bands of the error list that carry text: one per item while no item is selected."""
        return image.row_bands(
            lambda y: image.row_has_ink(y, self.list_left + 2, self.list_right - 1, ERROR_LIST),
            self.list_top, self.list_bottom + 1)


class QuillmereRun:
    def __init__(self, user, program, work_dir, home=None, arguments=()):
        self.user = user
        self.program = program
        self.arguments = list(arguments)
        self.work_dir = work_dir
        self.home = home or os.path.join(work_dir, "home")
        self.log_path = os.path.join(work_dir, "quillmere.log")
        self.process = None
        self.window = None

    def start(self):
        os.makedirs(self.home, exist_ok=True)
        runtime_dir = os.path.join(self.work_dir, "runtime")
        os.makedirs(runtime_dir, mode=0o700, exist_ok=True)
        env = dict(self.user.env, HOME=self.home, XDG_RUNTIME_DIR=runtime_dir, QT_QPA_PLATFORM="xcb")
        for inherited in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_STYLE_OVERRIDE", "XDG_DATA_HOME"):
            env.pop(inherited, None)
        # Started from an unrelated folder: the program must find its folder through its own path.
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([self.program, *self.arguments], cwd=self.work_dir, env=env, stdout=log,
                                            stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        return self

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def log(self):
        try:
            with open(self.log_path, "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def check_running(self):
        code = self.process.poll()
        if code is not None:
            raise AssertionError("Quillmere ended with status %d:\n%s" % (code, self.log()))

    def wait_for_window(self, title, timeout=20):
        """The visible window with exactly this title."""
        def found():
            self.check_running()
            for window in self.user.visible_windows(self.process.pid):
                if self.user.window_name(window) == title:
                    return window
            return None
        return wait_until(found, timeout, 'a window titled "%s"' % title)

    def wait_for_new_window(self, known, what, timeout=20):
        """A visible window with a title that is none of the known windows, such as a dialog just opened."""
        def found():
            self.check_running()
            fresh = [w for w in self.user.visible_windows(self.process.pid)
                     if w not in known and self.user.window_name(w)]
            return fresh[0] if fresh else None
        return wait_until(found, timeout, what)

    def wait_for_main_window(self, title="Quillmere - Untitled"):
        self.window = self.wait_for_window(title)
        # The first paint follows the mapping; the gutter is the last thing a window shows before it is usable.
        wait_until(lambda: self.try_panes(), 10, "the main window's first paint")
        return self.window

    def try_panes(self):
        try:
            return self.panes()
        except AssertionError:
            return None

    def panes(self):
        return Panes(self.user.screenshot(), self.user.window_geometry(self.window))

    def title(self):
        return self.user.window_name(self.window)

    def wait_for_exit(self, timeout=15):
        wait_until(lambda: self.process.poll() is not None, timeout, "Quillmere to end")
        return self.process.returncode

    def choose_from_menu(self, menu_key, item_key):
        """Opens a menu of the main menu by its access key and chooses an item by its access letter, each step
        only once the one before it shows, so that no key overtakes the menu."""
        pid = self.process.pid
        known = set(self.user.visible_windows(pid))
        self.user.focus(self.window)
        self.user.key(menu_key)
        popup = wait_until(lambda: next((w for w in self.user.visible_windows(pid) if w not in known), None), 10,
                           "the menu opened by " + menu_key)
        self.user.key(item_key)
        wait_until(lambda: popup not in self.user.visible_windows(pid), 10, "the menu to close")

    def switch_automatic_checks_off(self):
        """Tools > Auto Syntax Check, so that only F6 starts a check."""
        self.choose_from_menu("alt+t", "a")

    def click_editor_line_start(self, panes):
        """Clicks into the text area's first line and puts the caret at its start."""
        self.user.focus(self.window)
        self.user.click(panes.text_left + 4, panes.text_top + 4)
        self.user.key("ctrl+Home")

    def wait_for_error_list(self, panes, what, timeout=15):
        """The error list's item bands once it shows items and two screenshots in a row agree."""
        def settled():
            first = panes.list_item_bands(self.user.screenshot())
            return first if first and first == panes.list_item_bands(self.user.screenshot()) else None
        return wait_until(settled, timeout, what)

    def read_error_list(self, panes, bands):
        """The error list's items, read through the clipboard one by one from the first: click, Ctrl+C, Down."""
        self.user.focus(self.window)
        first_top, first_bottom = bands[0]
        self.user.click(panes.list_left + 12, (first_top + first_bottom) // 2)
        items = []
        for _ in range(len(bands)):
            self.user.set_clipboard("<nothing copied>")
            self.user.key("ctrl+c")
            items.append(wait_until(lambda: _changed(self.user.clipboard()), 5, "an item on the clipboard"))
            self.user.key("Down")
        return items


def _changed(text):
    return text if text is not None and text != "<nothing copied>" else None

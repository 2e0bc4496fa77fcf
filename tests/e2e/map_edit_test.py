#!/usr/bin/env python3
# A map archive and a folder map opened through the open dialog, edited and saved; the map read back with StormLib.
import os
import subprocess
import sys
import time

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import read_file, run_case  # noqa: E402
from xvfb_server import wait_until  # noqa: E402

SCRIPT = b"function main takes nothing returns nothing\r\nendfunction\r\n"
TYPED = "// edited in Quillmere"


def map_tool(case, *args, script=None):
    tool = os.path.join(case.program_dir, os.pardir, "tests", "test-map-tool")
    return subprocess.run([tool, *args], input=script, capture_output=True, check=True).stdout


def open_through_dialog(case, app, window, path):
    case.user.key("ctrl+o")
    dialog = app.wait_for_new_window([window], "the open dialog")
    case.user.focus(dialog)
    case.user.key("ctrl+a")  # the name box holds the name last chosen
    case.user.type_text(path)
    case.user.key("Return")


def type_at_start(case, app, window):
    # Without a window manager the first click after a dialog only makes the window active again.
    app.click_editor_line_start(app.panes())
    time.sleep(0.3)
    app.click_editor_line_start(app.panes())
    case.user.type_text(TYPED)


def body(case):
    case.user.make_typeable(TYPED)
    archive = case.path("maps", "Example Map.w3x")
    os.makedirs(os.path.dirname(archive))
    map_tool(case, "build", archive, script=SCRIPT)
    entries_before = map_tool(case, "entries", archive).splitlines()

    app = case.start_quillmere()
    window = app.wait_for_main_window("Quillmere - Untitled")

    # The archive: opened, typed into, saved with Ctrl+S, read back from the map.
    open_through_dialog(case, app, window, archive)
    wait_until(lambda: app.title() == "Quillmere - Example Map.w3x", 10, "the title naming the map")
    type_at_start(case, app, window)
    case.user.key("ctrl+s")
    expected = TYPED.encode() + SCRIPT
    wait_until(lambda: map_tool(case, "read", archive, "war3map.j") == expected, 10, "the edited script in the map")
    entries_after = map_tool(case, "entries", archive).splitlines()
    unchanged = lambda lines: [line for line in lines if not line.split(b"\t")[0] in
                               (b"war3map.j", b"(listfile)", b"(attributes)")]
    assert unchanged(entries_after) == unchanged(entries_before), "other entries changed: %r" % entries_after
    case.user.save_screenshot(case.path("map-saved.png"))

    # A folder map: its folder named in the open dialog opens its war3map.j.
    folder = case.path("maps", "Folder Map.w3x")
    os.makedirs(os.path.join(folder, "scripts"))
    script_file = os.path.join(folder, "scripts", "war3map.j")
    with open(script_file, "wb") as f:
        f.write(SCRIPT)
    open_through_dialog(case, app, window, folder)
    wait_until(lambda: app.title() == "Quillmere - Folder Map.w3x", 10, "the title naming the folder map")
    type_at_start(case, app, window)
    case.user.key("ctrl+s")
    wait_until(lambda: read_file(script_file) == expected, 10, "the edited script in the folder map")

    # Everything saved: closing asks nothing.
    case.user.request_close(window)
    code = app.wait_for_exit()
    assert code == 0, "Quillmere ended with status %d" % code


if __name__ == "__main__":
    sys.exit(run_case("map_edit", body))

#!/usr/bin/env python3
# The desktop's habits in the real program: a file named on the command line opens at start (extra arguments are
# named on stderr), one that cannot be read shows the error box, selecting sets the X11 primary selection and the
# middle button pastes it.
import os
import sys

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import run_case  # noqa: E402
from xvfb_server import wait_until  # noqa: E402

SCRIPT = b"function Wave takes nothing returns nothing\ncall Spawn()\nendfunction\n"


def editor_text(app):
    """The editor's whole text, through a click into it, Ctrl+A and Ctrl+C."""
    user = app.user
    app.click_editor_line_start(app.panes())
    user.set_clipboard("<nothing copied>")
    user.key("ctrl+a", "ctrl+c")
    return wait_until(lambda: (lambda t: t if t != "<nothing copied>" else None)(user.clipboard()), 5,
                      "the editor's text on the clipboard")


def body(case):
    user = case.user
    script = case.path("maps", "wave.j")
    os.makedirs(os.path.dirname(script))
    with open(script, "wb") as f:
        f.write(SCRIPT)

    # A file that cannot be read: the error box over an untitled editor.
    missing = case.path("maps", "missing.j")
    app = case.start_quillmere(arguments=[missing])
    box = app.wait_for_window("Quillmere")
    user.focus(box)
    user.key("Return")
    app.wait_for_main_window("Quillmere - Untitled")
    app.stop()

    # The file opens at start; the second argument is named on stderr and ignored.
    app = case.start_quillmere(arguments=[script, "extra.j"])
    app.wait_for_main_window("Quillmere - wave.j")
    assert "ignoring extra.j" in app.log(), "no word about the extra argument:\n" + app.log()
    text = editor_text(app)
    assert text == SCRIPT.decode().rstrip("\n"), "the editor holds %r" % text

    # Selecting line 2 with the keys sets the primary selection; a middle click pastes it at the clicked place.
    panes = app.panes()
    app.click_editor_line_start(panes)
    user.key("Down", "shift+End")
    wait_until(lambda: user.primary_selection() == "call Spawn()", 5, "the selection as the primary selection")
    line_height = 15  # the editor's rows at its normal font; the click lands in the first row, well inside it
    user.middle_click(panes.text_left + 2, panes.text_top + line_height // 2)
    expected = "call Spawn()function Wave takes nothing returns nothing\ncall Spawn()\nendfunction"
    wait_until(lambda: editor_text(app) == expected, 5, "the primary selection pasted at the start of line 1")


if __name__ == "__main__":
    sys.exit(run_case("desktop", body))

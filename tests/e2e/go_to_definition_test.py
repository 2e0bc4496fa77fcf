#!/usr/bin/env python3
# A script opened through the dialog: Ctrl+click on a call goes to its function, Alt+Left comes back.
import os
import sys

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import read_file, run_case  # noqa: E402
from quillmere_run import EDITOR_BG  # noqa: E402
from xvfb_server import wait_until  # noqa: E402

SCRIPT = [
    "function Target takes nothing returns nothing",
    "endfunction",
    "function Caller takes nothing returns nothing",
    "call Target()",  # line 4: the call that is Ctrl+clicked
    "endfunction",
]


def ink_runs(image, top, bottom, left, right):
    """Runs of columns with text ink between the rows top and bottom; a gap wider than the space between letters ends a word."""
    def inked(x):
        return any(sum(abs(a - b) for a, b in zip(image.pixel(x, y), EDITOR_BG)) > 120 for y in range(top, bottom + 1))
    runs, start, last = [], None, None
    for x in range(left, right):
        if inked(x):
            if start is None:
                start = x
            elif x - last > 6:
                runs.append((start, last))
                start = x
            last = x
    if start is not None:
        runs.append((start, last))
    return runs


def lines_of_input(program):
    text = read_file(os.path.join(program, "input.j"))
    return None if text is None else text.decode().replace("\r\n", "\n").split("\n")


def body(case):
    script = case.path("navigation.j")
    with open(script, "w") as f:
        f.write("\n".join(SCRIPT) + "\n")
    app = case.start_quillmere()
    window = app.wait_for_main_window("Quillmere - Untitled")
    user = case.user
    program = case.private_program_folder()
    app.switch_automatic_checks_off()

    user.key("ctrl+o")
    dialog = app.wait_for_new_window([window], "the open dialog")
    user.focus(dialog)
    user.type_text(script)
    user.key("Return")
    wait_until(lambda: app.title() == "Quillmere - navigation.j", 10, "the opened script's name in the title")
    user.focus(window)
    panes = app.panes()

    # The rows of the five text lines, and the words of line 4 ("call", "Target()").
    image = user.screenshot()
    bands = image.row_bands(lambda y: image.row_has_ink(y, panes.text_left + 3, panes.text_right, EDITOR_BG),
                            panes.text_top, panes.text_bottom)
    assert len(bands) >= 5, "the script's lines are not on the screen: %r" % bands
    top, bottom = bands[3]
    words = ink_runs(image, top, bottom, panes.text_left + 3, panes.text_right)
    assert len(words) == 2, "line 4 does not show two words: %r" % words

    # The index is built a moment after the text arrives; then Ctrl+click on the called name.
    def jumped():
        user.ctrl_click(words[1][0] + 8, (top + bottom) // 2)
        user.type_text("X")
        user.key("F6")
        lines = wait_until(lambda: lines_of_input(program), 10, "input.j")
        if lines[0].startswith("function XTarget") or lines[0].startswith("function TXarget"):
            return lines
        user.key("ctrl+z")  # not jumped yet: the X went into line 4
        return None
    lines = wait_until(jumped, 20, "Ctrl+click on Target to put the caret into line 1")
    assert lines[3] == "call Target()", "the call line changed: %r" % lines

    # Alt+Left: back on the line of the call.
    user.key("alt+Left")
    user.type_text("Y")

    def checked_with_y():
        # A check still running makes F6 wait its turn; pressing it again once it is done writes input.j.
        user.key("F6")
        lines = lines_of_input(program)
        return lines if lines and "Y" in "".join(lines) else None
    lines = wait_until(checked_with_y, 20, "input.j with Y typed after Alt+Left")
    assert lines[3].replace("Y", "") == "call Target()", "Y is not on the call's line: %r" % lines


if __name__ == "__main__":
    sys.exit(run_case("go_to_definition", body))

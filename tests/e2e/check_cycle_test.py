#!/usr/bin/env python3
# F6 on a typed faulty script: the shipped checker's errors in the list with the summary, red lines, and a double-click jump.
import os
import sys

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import read_file, run_case  # noqa: E402
from quillmere_run import ERROR_LINE_FG  # noqa: E402
from xvfb_server import wait_until  # noqa: E402

# Typed without indentation: the editor indents a new line like the one before it.
SCRIPT = [
    "function Spawn takes nothing returns nothing",
    "local integer count = 0",
    "set total = count + 1",  # line 3: total is not declared
    "set count = count + 2",
    "call KillUnit(count)",  # line 5: an integer where a unit is wanted
    "endfunction",
]
FAULTY_LINES = [3, 5]


def crlf_text(lines):
    # A document never read from a file goes to the checker with CR LF after every line.
    return "".join(line + "\r\n" for line in lines).encode()


def body(case):
    app = case.start_quillmere()
    app.wait_for_main_window("Quillmere - Untitled")
    user = case.user
    panes = app.panes()

    # Automatic checks off, so that the report shown below is the one F6 asked for.
    app.switch_automatic_checks_off()

    app.click_editor_line_start(panes)
    user.type_text("\n".join(SCRIPT))
    assert not panes.list_item_bands(user.screenshot()), "a check ran although automatic checking is off"

    user.key("F6")
    bands = app.wait_for_error_list(panes, "the report in the error list")
    items = app.read_error_list(panes, bands)
    program = case.private_program_folder()
    assert read_file(os.path.join(program, "input.j")) == crlf_text(SCRIPT), "input.j is not the typed text"
    assert items[-1] == "Syntax Check completed - 2 errors", "summary: %r" % items
    for item, line in zip(items, FAULTY_LINES):
        assert item.startswith("Line %d:" % line), "error items %r do not name lines %s" % (items, FAULTY_LINES)
    assert len(items) == 3, "error list: %r" % items

    # The reported lines are painted dark red on pale red, one line high each, at their places in the text.
    image = user.screenshot()
    red = panes.error_line_bands(image)
    assert len(red) == 2, "expected two red lines, found row bands %r" % red
    line_height = red[0][1] - red[0][0] + 1
    for (top, bottom), line in zip(red, FAULTY_LINES):
        assert bottom - top + 1 == line_height, "red lines of different heights: %r" % red
        expected_top = panes.text_top + (line - 1) * line_height
        assert abs(top - expected_top) <= 1, "red band %r is not at line %d (top %d)" % ((top, bottom), line,
                                                                                        expected_top)
    assert any(image.pixel(x, y) == ERROR_LINE_FG
               for y in range(red[0][0], red[0][1] + 1) for x in range(panes.text_left, panes.text_right)), \
        "the text of a red line is not dark red"

    # A double-click on the second error puts the caret at the start of line 5 and the focus in the editor.
    top, bottom = bands[1]
    user.click(panes.list_left + 12, (top + bottom) // 2, count=2)
    user.type_text("X")
    user.key("F6")
    marked = SCRIPT[:4] + ["X" + SCRIPT[4]] + SCRIPT[5:]
    wait_until(lambda: read_file(os.path.join(program, "input.j")) == crlf_text(marked), 15,
               "the text with X at the start of line 5 in input.j")


if __name__ == "__main__":
    sys.exit(run_case("check_cycle", body))

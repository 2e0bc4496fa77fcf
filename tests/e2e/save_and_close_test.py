#!/usr/bin/env python3
# Typed text saved through the save dialog byte for byte, then closing with unsaved changes asks before it ends.
import os
import sys

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import read_file, run_case  # noqa: E402
from xvfb_server import wait_until  # noqa: E402

# The e with an acute accent is one byte, 0xE9, in the file: text is kept as 8-bit characters.
TYPED = "// caf\u00e9 au lait\nfunction Main takes nothing returns nothing\nendfunction"
# A document never read from a file is written with CR LF after every line, the last one included.
SAVED = b"// caf\xe9 au lait\r\nfunction Main takes nothing returns nothing\r\nendfunction\r\n"


def body(case):
    case.user.make_typeable(TYPED)
    app = case.start_quillmere()
    window = app.wait_for_main_window("Quillmere - Untitled")
    user = case.user
    panes = app.panes()
    app.click_editor_line_start(panes)
    user.type_text(TYPED)

    # Ctrl+S on an untitled document asks for a name in the save dialog.
    target = case.path("documents", "saved script.j")
    os.makedirs(os.path.dirname(target))
    user.key("ctrl+s")
    dialog = app.wait_for_new_window([window], "the save dialog")
    user.focus(dialog)
    user.type_text(target)
    user.key("Return")
    wait_until(lambda: app.title() == "Quillmere - saved script.j", 10, "the title with the saved file's name")
    assert read_file(target) == SAVED, "the saved file holds %r" % read_file(target)

    # One more character, then the window's close button: the question comes, Esc answers No.
    user.focus(window)
    user.click(panes.text_left + 4, panes.text_top + 4)
    user.key("ctrl+End")
    user.type_text("x")
    user.request_close(window)
    question = app.wait_for_window("Confirm")
    assert app.process.poll() is None, "Quillmere ended without asking about the unsaved change"
    user.focus(question)
    user.key("Escape")
    code = app.wait_for_exit()
    assert code == 0, "Quillmere ended with status %d" % code
    assert read_file(target) == SAVED, "No in the question still changed the file: %r" % read_file(target)


if __name__ == "__main__":
    sys.exit(run_case("save_and_close", body))

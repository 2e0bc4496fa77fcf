#!/usr/bin/env python3
# Cyrillic and Chinese pasted from another program's clipboard turn the document into UTF-8 after one question, and save byte for byte.
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import read_file, run_case  # noqa: E402
from xvfb_server import wait_until  # noqa: E402

PASTED = "\u041f\u0440\u0438\u0432\u0435\u0442 \u4f60\u597d"  # "Privet" in Cyrillic, "ni hao" in Chinese
# The typed line's trailing blank goes when Return ends it, so the paste follows the e acute.
SAVED = ("// caf\u00e9" + PASTED + "\r\nfunction Main takes nothing returns nothing\r\n").encode("utf-8")


def body(case):
    case.user.make_typeable("\u00e9")
    app = case.start_quillmere()
    window = app.wait_for_main_window("Quillmere - Untitled")
    user = case.user
    panes = app.panes()
    app.click_editor_line_start(panes)
    user.type_text("// caf\u00e9 \nfunction Main takes nothing returns nothing")
    user.key("ctrl+Home", "End")

    # Another program's text on the clipboard: Windows-1252 cannot store it, so Quillmere asks first.
    user.set_clipboard(PASTED)
    user.key("ctrl+v")
    question = app.wait_for_window("Confirm")
    user.focus(question)
    user.key("Return")  # Yes, the default button
    wait_until(lambda: question not in user.visible_windows(app.process.pid), 10, "the question to close")

    target = case.path("utf8 script.j")
    user.focus(window)
    user.key("ctrl+s")
    dialog = app.wait_for_new_window([window], "the save dialog")
    user.focus(dialog)
    user.type_text(target)
    user.key("Return")
    wait_until(lambda: app.title() == "Quillmere - utf8 script.j", 10, "the title with the saved file's name")
    saved = read_file(target)
    assert saved == SAVED, "the saved file holds %r" % saved

    # Copying the line back gives the same characters to other programs.
    user.focus(window)
    user.click(panes.text_left + 4, panes.text_top + 4)
    user.key("ctrl+Home", "shift+End")
    user.set_clipboard("<nothing copied>")
    user.key("ctrl+c")
    copied = wait_until(lambda: _changed(user.clipboard()), 5, "the line on the clipboard")
    assert copied.encode("latin-1").decode("utf-8") == "// caf\u00e9" + PASTED, "copied %r" % copied


def _changed(text):
    return text if text is not None and text != "<nothing copied>" else None


if __name__ == "__main__":
    sys.exit(run_case("utf8_paste", body))

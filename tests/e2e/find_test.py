#!/usr/bin/env python3
# Ctrl+F, a word typed into the find bar and Enter select its second match, marked matches show, Esc returns to the editor.
import os
import sys

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import run_case  # noqa: E402
from screen_image import rgb_of_tcolor  # noqa: E402
from xvfb_server import wait_until  # noqa: E402

TEXT = "a UNIT here\nb unit there\nc Unit everywhere"
# The find bar's pale background of a match that is not the current one (0x00BBGGRR).
MATCH_BG = rgb_of_tcolor(0x0080E8FF)


def body(case):
    app = case.start_quillmere()
    app.wait_for_main_window("Quillmere - Untitled")
    user = case.user
    panes = app.panes()
    app.switch_automatic_checks_off()
    app.click_editor_line_start(panes)
    user.type_text(TEXT)
    user.key("ctrl+Home")

    # The bar opens with the word at the caret selected in its field; typing replaces it and searches.
    user.key("ctrl+f")
    user.type_text("unit")
    user.key("Return")

    # The other two matches carry the pale background while the bar is open.
    def marked():
        image = user.screenshot()
        return any(image.pixel(x, y) == MATCH_BG
                   for y in range(panes.text_top, panes.text_top + 60, 2)
                   for x in range(panes.text_left, panes.text_left + 200, 2))
    wait_until(marked, 10, "matches marked in the match colour")

    # Esc puts the focus back in the editor with the match selected: typing replaces it.
    user.key("Escape")
    user.type_text("X")
    user.key("ctrl+a", "ctrl+c")
    wait_until(lambda: (user.clipboard() or "").replace("\r\n", "\n") == TEXT.replace("b unit", "b X"), 10,
               "the second match (line 2's \"unit\") replaced by the typed X; clipboard %r" % user.clipboard())


if __name__ == "__main__":
    sys.exit(run_case("find", body))

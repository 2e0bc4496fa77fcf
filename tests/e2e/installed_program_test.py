#!/usr/bin/env python3
# The installed program started through its ~/.local/bin link checks a script with the installed checker.
import os
import subprocess
import sys

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import run_case  # noqa: E402
from xvfb_server import wait_until  # noqa: E402

SCRIPT = "function F takes nothing returns nothing\ncall Nowhere()\nendfunction"


def install(case, home, *args):
    env = dict(os.environ, HOME=home)
    env.pop("XDG_DATA_HOME", None)
    result = subprocess.run([os.path.join(case.source_dir, "install"), *args], env=env, capture_output=True,
                            text=True, timeout=60)
    if result.returncode != 0:
        raise AssertionError("./install %s failed:\n%s%s" % (" ".join(args), result.stdout, result.stderr))


def body(case):
    home = case.path("home")
    os.makedirs(home)
    install(case, home, "--from", case.program_dir)
    installed_folder = os.path.join(home, ".local", "lib", "quillmere")

    # The link is what the user starts; the program must find its folder behind it.
    app = case.start_quillmere(program=os.path.join(home, ".local", "bin", "quillmere"), home=home)
    window = app.wait_for_main_window("Quillmere - Untitled")
    user = case.user
    panes = app.panes()
    app.click_editor_line_start(panes)
    user.type_text(SCRIPT)
    user.key("F6")

    # An automatic check may come first with part of the text; the report of the whole text follows it.
    def whole_report():
        bands = panes.list_item_bands(user.screenshot())
        if len(bands) != 2:
            return None
        items = app.read_error_list(panes, bands)
        return items if items[0].startswith("Line 2:") else None

    items = wait_until(whole_report, 20, "the error of line 2 in the error list")
    assert items[1] == "Syntax Check completed - 1 errors", "error list: %r" % items
    with open(os.path.join(installed_folder, "input.j"), "rb") as checked:
        assert checked.read() == SCRIPT.replace("\n", "\r\n").encode() + b"\r\n", "input.j is not the typed text"

    user.request_close(window)
    question = app.wait_for_window("Confirm")
    user.focus(question)
    user.key("Escape")
    assert app.wait_for_exit() == 0, "Quillmere did not end cleanly"

    install(case, home, "--uninstall")
    assert not os.path.exists(installed_folder), "uninstall left %s: %s" % (installed_folder,
                                                                           os.listdir(installed_folder))


if __name__ == "__main__":
    sys.exit(run_case("installed_program", body))

#!/usr/bin/env python3
# A missing jasscheck, then a missing Make.bat: each shows in the error list instead of leaving the check stuck.
import os
import sys

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_case import run_case  # noqa: E402
from xvfb_server import wait_until  # noqa: E402


def body(case):
    program = case.private_program_folder()
    os.remove(os.path.join(program, "jasscheck"))
    app = case.start_quillmere()
    app.wait_for_main_window("Quillmere - Untitled")
    user = case.user
    panes = app.panes()
    app.switch_automatic_checks_off()

    user.key("F6")
    bands = app.wait_for_error_list(panes, "the report of the driver without its checker")
    items = app.read_error_list(panes, bands)
    assert len(items) == 2 and items[0].startswith("Line 1:") and "jasscheck was not found" in items[0], \
        "error list without jasscheck: %r" % items
    assert items[1] == "Syntax Check completed - 1 errors", "error list without jasscheck: %r" % items

    # Without a driver no report can come; the check gives up on it and says so.
    os.remove(os.path.join(program, "Make.bat"))
    user.key("F6")

    def single_item():
        found = panes.list_item_bands(user.screenshot())
        return found if len(found) == 1 else None

    bands = wait_until(single_item, 30, "the error list to show the failed check")
    items = app.read_error_list(panes, bands)
    assert items == ["Error with syntax check"], "error list without Make.bat: %r" % items


if __name__ == "__main__":
    sys.exit(run_case("broken_checker", body))

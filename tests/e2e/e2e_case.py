# The frame every end-to-end test runs in: arguments, a private display and folder, skip and failure reports.
import argparse
import os
import shutil
import sys
import tempfile
import traceback

from quillmere_run import QuillmereRun, copy_program_folder
from x_user import XUser
from xvfb_server import NoDisplay, XvfbServer

# ctest reads this exit status as "skipped" (SKIP_RETURN_CODE).
SKIPPED = 77
# Xvfb itself is looked for when the display starts.
REQUIRED_TOOLS = ("xdotool", "xclip", "import")


def read_file(path):
    """A file's bytes, or None when it cannot be read (not written yet, or removed)."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


class Case:
    def __init__(self, args, work_dir, user):
        self.program_dir = args.program_dir
        self.source_dir = args.source_dir
        self.work_dir = work_dir
        self.user = user
        self.runs = []

    def path(self, *names):
        return os.path.join(self.work_dir, *names)

    def private_program_folder(self):
        """A copy of the build's program folder for this test alone."""
        folder = self.path("program")
        if not os.path.isdir(folder):
            copy_program_folder(self.program_dir, self.source_dir, folder)
        return folder

    def start_quillmere(self, program=None, home=None, arguments=()):
        if program is None:
            program = os.path.join(self.private_program_folder(), "quillmere")
        run = QuillmereRun(self.user, program, self.work_dir, home, arguments)
        self.runs.append(run)
        return run.start()


def run_case(name, body):
    parser = argparse.ArgumentParser(description="End-to-end test " + name)
    parser.add_argument("--program-dir", required=True, help="the build's program folder (<build>/bin)")
    parser.add_argument("--source-dir", required=True, help="the source tree")
    parser.add_argument("--artifacts-dir", required=True, help="where a failing test leaves its screenshot")
    args = parser.parse_args()

    missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
    if missing:
        print("SKIPPED: the end-to-end test %s needs %s (scripts/install-deps installs them)"
              % (name, ", ".join(missing)))
        return SKIPPED

    work_dir = tempfile.mkdtemp(prefix="quillmere-e2e-%s-" % name)
    try:
        with XvfbServer() as server:
            case = Case(args, work_dir, XUser(server.display))
            try:
                body(case)
            except AssertionError as failure:
                report_failure(name, case, args.artifacts_dir, failure)
                return 1
            finally:
                for run in case.runs:
                    run.stop()
    except NoDisplay as reason:
        print("SKIPPED: no X server for the end-to-end test %s: %s" % (name, reason))
        return SKIPPED
    finally:
        shutil.rmtree(work_dir, ignore_errors=True)
    print("PASSED: " + name)
    return 0


def report_failure(name, case, artifacts_dir, failure):
    traceback.print_exception(failure, file=sys.stdout)
    os.makedirs(artifacts_dir, exist_ok=True)
    shot = os.path.join(artifacts_dir, name + "-failure.png")
    case.user.save_screenshot(shot)
    print("FAILED: %s: %s\nThe screen at the failure: %s" % (name, failure, shot))
    for run in case.runs:
        log = run.log().strip()
        if log:
            print("Quillmere's output:\n" + log)

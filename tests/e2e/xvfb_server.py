# A private Xvfb display for one end-to-end run: started on a free display number, stopped with the run.
import os
import shutil
import subprocess
import time


class NoDisplay(Exception):
    """No X server could be started here; the test skips with this reason."""


class XvfbServer:
    SCREEN = "1280x1024x24"

    def __init__(self):
        self.process = None
        self.display = None

    def __enter__(self):
        if shutil.which("Xvfb") is None:
            raise NoDisplay("Xvfb is not installed (scripts/install-deps installs it)")
        # Xvfb picks a free display number itself and writes it to the pipe once it accepts clients.
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.SCREEN, "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            reason = self.process.stderr.read().decode(errors="replace").strip().splitlines()
            self.process.wait()
            raise NoDisplay("Xvfb could not start: " + (reason[-1] if reason else "no reason given"))
        self.display = ":" + number.decode()
        return self

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process and self.process.stderr:
            self.process.stderr.close()
        return False


def wait_until(condition, timeout, what, interval=0.1):
    """Polls condition() until it returns something true and returns that; a time-out fails with what."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("gave up after %g s waiting for %s" % (timeout, what))
        time.sleep(interval)

#!/usr/bin/env python3
# ./install into a throwaway home from the build's program folder, the installed checker run by hand, and --uninstall.
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

# The helpers beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from quillmere_run import program_folder_files  # noqa: E402

ICON_SIZES = [16, 32, 48, 256]


def tree(root):
    """Every folder and file under root, as paths relative to it."""
    found = set()
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def run_install(source_dir, home, *args):
    env = dict(os.environ, HOME=home)
    env.pop("XDG_DATA_HOME", None)
    return subprocess.run([os.path.join(source_dir, "install"), *args], env=env, capture_output=True, text=True,
                          timeout=60)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def check_jass_type_registered(share, desktop_entry):
    """The JASS MIME type is in the user's database and the menu entry opens files of it."""
    expect('quillmere" %f' in desktop_entry and "\nMimeType=text/x-jass;\n" in desktop_entry,
           "the desktop entry does not open JASS scripts:\n" + desktop_entry)
    with open(os.path.join(share, "mime", "packages", "quillmere-jass.xml")) as description:
        xml = description.read()
    for part in ('type="text/x-jass"', '<sub-class-of type="text/plain"/>', '<glob pattern="*.j"/>',
                 '<glob pattern="*.ai"/>'):
        expect(part in xml, "the MIME type description lacks %s:\n%s" % (part, xml))
    # The caches the desktop reads, as the tools rebuilt them.
    if shutil.which("update-mime-database"):
        with open(os.path.join(share, "mime", "globs2")) as globs:
            patterns = globs.read()
        expect("text/x-jass:*.j\n" in patterns and "text/x-jass:*.ai\n" in patterns,
               "the MIME database does not know *.j and *.ai:\n" + patterns)
        with open(os.path.join(share, "mime", "subclasses")) as subclasses:
            expect("text/x-jass text/plain\n" in subclasses.read(), "text/x-jass is no kind of text/plain")
    if shutil.which("update-desktop-database"):
        with open(os.path.join(share, "applications", "mimeinfo.cache")) as cache:
            expect("text/x-jass=quillmere.desktop;" in cache.read(), "the menu entry is not in the MIME cache")


def check_installed(source_dir, program_dir, home):
    lib = os.path.join(home, ".local", "lib", "quillmere")
    for name in program_folder_files(source_dir):
        installed = os.path.join(lib, name)
        expect(os.path.isfile(installed), "%s was not installed" % installed)
        expect(filecmp.cmp(installed, os.path.join(program_dir, name), shallow=False), "%s differs" % installed)
    for program in ("quillmere", "jasscheck"):
        expect(os.access(os.path.join(lib, program), os.X_OK), program + " is not executable")
    expect(os.access(lib, os.W_OK), "the program folder is not writable: the check could not write input.j")

    link = os.path.join(home, ".local", "bin", "quillmere")
    expect(os.path.islink(link) and os.path.realpath(link) == os.path.realpath(os.path.join(lib, "quillmere")),
           "%s is not a link to the installed program" % link)

    share = os.path.join(home, ".local", "share")
    for size in ICON_SIZES:
        icon = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps", "quillmere.png")
        expect(filecmp.cmp(icon, os.path.join(source_dir, "src", "app", "resources", "icon-%d.png" % size),
                           shallow=False), "the %d pixel icon was not installed" % size)
    desktop = os.path.join(share, "applications", "quillmere.desktop")
    with open(desktop) as entry:
        text = entry.read()
    expect('Exec="%s"' % os.path.join(lib, "quillmere") in text and "Icon=quillmere" in text,
           "the desktop entry does not start the installed program:\n" + text)
    validation = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
    expect(validation.returncode == 0, "the desktop entry is not valid: " + validation.stdout + validation.stderr)
    check_jass_type_registered(share, text)

    # The installed driver and checker work from the program folder whatever the current folder is.
    with open(os.path.join(lib, "input.j"), "wb") as script:
        script.write(b"function F takes nothing returns nothing\ncall Nowhere()\nendfunction\n")
    subprocess.run(["/bin/sh", os.path.join(lib, "Make.bat")], cwd=home, timeout=30, capture_output=True)
    with open(os.path.join(lib, "output.txt"), "rb") as report:
        lines = report.read().splitlines()
    expect(len(lines) > 2 and lines[2].startswith(b"input.j:2:"), "the installed checker reported %r" % lines)


def main():
    parser = argparse.ArgumentParser(description="install and uninstall in a throwaway home")
    parser.add_argument("--program-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    args = parser.parse_args()
    home = tempfile.mkdtemp(prefix="quillmere-install-home-")
    try:
        # Someone else's files in the folders install shares: they must outlive install and uninstall.
        for path in ((".local", "bin", "other-tool"), (".local", "share", "applications", "other.desktop")):
            os.makedirs(os.path.join(home, *path[:-1]), exist_ok=True)
            with open(os.path.join(home, *path), "w") as other:
                other.write("not Quillmere's\n")
        before = tree(home)

        for attempt in ("first install", "install over the first"):
            result = run_install(args.source_dir, home, "--from", args.program_dir)
            expect(result.returncode == 0, "%s failed:\n%s%s" % (attempt, result.stdout, result.stderr))
            check_installed(args.source_dir, args.program_dir, home)

        result = run_install(args.source_dir, home, "--uninstall")
        expect(result.returncode == 0, "uninstall failed:\n" + result.stdout + result.stderr)
        expect(tree(home) == before, "uninstall left or took away: %s" % sorted(tree(home) ^ before))

        result = run_install(args.source_dir, home, "--uninstall")
        expect(result.returncode != 0 and "not installed" in result.stderr,
               "uninstall without an install: " + result.stderr)

        # A file of the user's where the link would go stops the install before it changes anything.
        foreign = os.path.join(home, ".local", "bin", "quillmere")
        with open(foreign, "w") as mine:
            mine.write("the user's own\n")
        result = run_install(args.source_dir, home, "--from", args.program_dir)
        expect(result.returncode != 0 and foreign in result.stderr, "install over a foreign file: " + result.stderr)
        expect(tree(home) == before | {os.path.relpath(foreign, home)}, "a refused install changed the home")
    except AssertionError as failure:
        print("FAILED: install: %s" % failure)
        return 1
    finally:
        shutil.rmtree(home, ignore_errors=True)
    print("PASSED: install")
    return 0


if __name__ == "__main__":
    sys.exit(main())

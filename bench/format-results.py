#!/usr/bin/env python3
# Turns the raw benchmark output of bench/run-all into RESULTS.md: headline figures with ratios and goals, then every figure.
import argparse
import datetime
import glob
import json
import os
import platform
import re

VIEW_EDITORS = {"synedit": "Quillmere", "synedit-index": "Quillmere with its document index live",
                "synedit-utf8": "Quillmere on a UTF-8 script", "plain": "QPlainTextEdit", "qsci": "QScintilla"}


def significant(value, digits=3):
    """A number with about three significant digits and thousands separators."""
    if value is None:
        return "n/a"
    if value == 0:
        return "0"
    magnitude = len(str(int(abs(value)))) if abs(value) >= 1 else 0
    decimals = max(0, digits - magnitude) if abs(value) >= 1 else digits
    return "{:,.{}f}".format(value, decimals)


def millions(value):
    return None if value is None else significant(value / 1e6) + " M"


# ---- Reading the raw output ----

def read_google_benchmarks(results):
    """{program: {benchmark name: run}} from the JSON files Google Benchmark wrote."""
    found = {}
    for path in sorted(glob.glob(os.path.join(results, "*.json"))):
        with open(path) as f:
            data = json.load(f)
        runs = {}
        for run in data.get("benchmarks", []):
            if run.get("run_type", "iteration") == "iteration":
                # Manual-time and fixed-iteration runs carry suffixes; the plain name finds them.
                name = re.sub(r"/(manual_time|real_time|iterations:\d+)", "", run["name"])
                runs[name] = run
        found[os.path.splitext(os.path.basename(path))[0]] = runs
    return found


def read_view_table(results):
    """The editor view harness's rows as dicts keyed by its own column names, or None."""
    path = os.path.join(results, "bench_editor_view.txt")
    if not os.path.exists(path):
        return None
    with open(path, errors="replace") as f:
        lines = [line.rstrip("\n") for line in f]
    header = next((line.split("\t") for line in lines if line.startswith("editor\tlines\t")), None)
    if header is None:
        return None
    rows = []
    for line in lines:
        cells = line.split("\t")
        if len(cells) == len(header) and cells[0] in VIEW_EDITORS:
            rows.append(dict(zip(header, cells)))
    return {"header": header, "rows": rows}


def read_checker_program(results):
    """The program timings of run-checker-bench.sh: {file: (lines, seconds, lines/s, peak KB, bytes/line)}."""
    path = os.path.join(results, "run-checker-bench.txt")
    if not os.path.exists(path):
        return None
    pattern = re.compile(r"^(\S+)\s+(\d+) lines\s+([\d.]+) s\s+(\d+) lines/s.*?peak\s+(\d+) KB\s+([\d.]*) B/line")
    found = {}
    with open(path, errors="replace") as f:
        for line in f:
            match = pattern.match(line)
            if match:
                name, lines, seconds, rate, peak, per_line = match.groups()
                found[name] = (int(lines), float(seconds), int(rate), int(peak),
                               float(per_line) if per_line else None)
    return found, path


def read_search(results):
    """bench_search's lines: [(figure, wall ms, processor ms, grep -c ms, rest of the line)], and the file's path."""
    path = os.path.join(results, "bench_search.txt")
    if not os.path.exists(path):
        return None
    pattern = re.compile(r"^(.+?)\s+([\d.]+) ms \(processor\s+([\d.]+) ms\)\s+grep -c\s+([\d.]+) ms\s+ratio\s+\S+x(.*)$")
    found = []
    with open(path, errors="replace") as f:
        for line in f:
            match = pattern.match(line.rstrip())
            if match:
                name, wall, cpu, grep, rest = match.groups()
                found.append((name, float(wall), float(cpu), float(grep), rest.strip()))
    return found, path


# ---- Picking figures ----

def time_ms(run):
    if run is None or run.get("error_occurred"):
        return None
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
    return run["cpu_time"] * scale


def counter(run, name):
    if run is None or run.get("error_occurred"):
        return None
    return run.get(name)


def goal(text, met):
    if met is None:
        return text
    return "%s (%s)" % (text, "met" if met else "not met")


def ratio_text(ours, theirs, smaller_is_better=True):
    if not ours or not theirs:
        return "n/a"
    factor = theirs / ours if smaller_is_better else ours / theirs
    return ("%s× faster" % significant(factor, 2)) if factor >= 1 else ("%s× slower" % significant(1 / factor, 2))


def view_rows(view):
    rows = []
    if not view or not view["rows"]:
        return [("Editor view", "all figures", "not measured", "", "", "")]
    by = {}
    for row in view["rows"]:
        by.setdefault(int(row["lines"]) // 1000 * 1000, {})[row["editor"]] = row
    sizes = sorted(by)

    def figure(size, column, editor):
        row = by[size].get(editor)
        return float(row[column]) if row else None

    def compared(size, column, unit):
        parts = []
        for editor in ("plain", "qsci"):
            value = figure(size, column, editor)
            if value is not None:
                parts.append("%s %s %s" % (VIEW_EDITORS[editor], significant(value), unit))
        return ", ".join(parts)

    def faster_baseline(size, column):
        values = [v for v in (figure(size, column, "plain"), figure(size, column, "qsci")) if v]
        return min(values) if values else None

    for size in sizes:
        ours = figure(size, "open+paint ms", "synedit")
        base = faster_baseline(size, "open+paint ms")
        if size >= 1_000_000:
            aim = goal("within 500 ms", ours <= 500 if ours is not None else None)
        elif size == 100_000:
            aim = goal("no slower than the faster other", ours <= base if ours and base else None)
        else:
            aim = ""
        rows.append(("Editor view", "Open a file and paint it, %s lines" % format(size, ","),
                     "%s ms" % significant(ours), compared(size, "open+paint ms", "ms"),
                     ratio_text(ours, base) + " than the faster other", aim))
    for size in sizes:
        ours = figure(size, "mid key median", "synedit")
        base = faster_baseline(size, "mid key median")
        met = None if ours is None else ours < 1 and (base is None or ours * 2 <= base)
        rows.append(("Editor view", "Keystroke with its repaint, median, middle of %s lines" % format(size, ","),
                     "%s ms" % significant(ours), compared(size, "mid key median", "ms"),
                     ratio_text(ours, base) + " than the faster other",
                     goal("under 1 ms and 2× faster than the faster other", met)))
    largest = sizes[-1]
    live = figure(largest, "mid key median", "synedit-index")
    alone = figure(largest, "mid key median", "synedit")
    if live is not None:
        rows.append(("Editor view", "Keystroke with its repaint, median, middle of %s lines, while the document "
                     "index builds" % format(largest, ","), "%s ms" % significant(live),
                     "without the index %s ms" % significant(alone) if alone is not None else "",
                     ratio_text(live, alone) + " than without" if alone else "",
                     goal("no worse than without the index", live <= alone * 1.1 if alone else None)))
    middle = 100_000 if 100_000 in by else sizes[-1]
    ours = figure(middle, "page mean", "synedit")
    rows.append(("Editor view", "Page down with its paint, mean, %s lines" % format(middle, ","),
                 "%s ms" % significant(ours), compared(middle, "page mean", "ms"),
                 ratio_text(ours, faster_baseline(middle, "page mean")) + " than the faster other",
                 goal("under 2 ms", ours < 2 if ours is not None else None)))
    # The same script in UTF-8 (a tenth of its strings Chinese and Cyrillic) against the Windows-1252 figures.
    for column, what in (("open+paint ms", "Open and paint a UTF-8 script"), ("mid key median", "Keystroke, UTF-8 script"),
                         ("page mean", "Page down, UTF-8 script")):
        for size in sizes:
            utf8, plain = figure(size, column, "synedit-utf8"), figure(size, column, "synedit")
            if utf8 is None or plain is None:
                continue
            rows.append(("Editor view", "%s, %s lines" % (what, format(size, ",")), "%s ms" % significant(utf8),
                         "Windows-1252 %s ms" % significant(plain), "%s× the Windows-1252 time" % significant(utf8 / plain, 2),
                         goal("within 20% of Windows-1252", utf8 <= plain * 1.2)))
    largest = sizes[-1]
    file_kb = figure(largest, "file KB", "synedit")
    if file_kb:
        # Memory the open document holds, and the highest it went while the file was read and painted.
        held_column = next((c for c in view["header"] if c.startswith("RSS") and "after open" in c), None)

        def times_file(editor, column):
            value = figure(largest, column, editor) if column else None
            return value / file_kb if value is not None else None

        def both(editor):
            held, peak = times_file(editor, held_column), times_file(editor, "peak over empty KB")
            if held is None:
                return "%s× the file at the peak" % significant(peak, 2)
            return "%s× the file, %s× at the peak" % (significant(held, 2), significant(peak, 2))

        others = ", ".join("%s %s" % (VIEW_EDITORS[e], both(e)) for e in ("plain", "qsci")
                           if figure(largest, "peak over empty KB", e) is not None)
        held, peak = times_file("synedit", held_column), times_file("synedit", "peak over empty KB")
        if held is not None and peak is not None and (held < 2) != (peak < 2):
            aim = "under 2× the file (met after opening, not at the peak)" if held < 2 else \
                "under 2× the file (met at the peak, not after opening)"
        else:
            aim = goal("under 2× the file", (held if held is not None else peak) < 2 if peak is not None else None)
        rows.append(("Editor view", "Memory over the empty program after opening %s lines" % format(largest, ","),
                     both("synedit"), others, "", aim))
    return rows


def tokenizer_rows(benchmarks):
    runs = benchmarks.get("bench_highlight", {})
    tokenize, plain = runs.get("BM_TokenizeLineByLine"), runs.get("BM_PlainLineEndScan")
    if tokenize is None:
        return [("Tokenizer", "all figures", "not measured", "", "", "")]
    ours, scan = counter(tokenize, "bytes_per_second"), counter(plain, "bytes_per_second")
    share = scan / ours if ours and scan else None
    return [("Tokenizer", "Tokenizing 1M generated lines line by line, as the editor does",
             "%sB/s (%s lines/s)" % (millions(ours), millions(counter(tokenize, "lines/s"))),
             "plain line-end scan %sB/s" % millions(scan) if scan else "",
             "1/%s of the scan's speed" % significant(share, 2) if share else "n/a",
             goal("1/10 of the scan or better", share <= 10 if share else None))]


def checker_rows(benchmarks, program):
    rows = []
    runs = benchmarks.get("bench_checker", {})
    valid = runs.get("ValidScript/1000000")
    if valid is not None:
        rate = counter(valid, "lines/s")
        rows.append(("Checker", "jasscheck core, valid 1M-line script with the library", "%s lines/s" % millions(rate),
                     "", "", goal("1.5 M lines/s", rate >= 1.5e6 if rate else None)))
    undeclared = time_ms(runs.get("UndeclaredNames/10000"))
    if undeclared is not None:
        rows.append(("Checker", "jasscheck core, 10,000 undeclared names", "%s ms" % significant(undeclared), "", "",
                     goal("under 200 ms", undeclared < 200)))
    library = time_ms(runs.get("LibraryAlone"))
    if library is not None:
        rows.append(("Checker", "jasscheck core, the built-in library alone", "%s ms" % significant(library), "", "",
                     ""))
    if program:
        timings, _ = program
        one_million = timings.get("valid-1m.j")
        if one_million:
            lines, seconds, rate, peak, per_line = one_million
            rows.append(("Checker", "jasscheck program as Make.bat runs it, valid 1M-line script",
                         "%s s, %s lines/s" % (significant(seconds), millions(rate)), "", "",
                         goal("within 1 s", seconds <= 1)))
            if per_line is not None:
                rows.append(("Checker", "jasscheck program, peak memory per line of the 1M-line script",
                             "%s bytes" % significant(per_line), "", "", goal("under 150 bytes", per_line < 150)))
    return rows or [("Checker", "all figures", "not measured", "", "", "")]


def index_rows(benchmarks):
    runs = benchmarks.get("bench_script_index", {})
    if not runs:
        return [("Script index", "all figures", "not measured", "", "", "")]
    rows = []
    for lines, limit in ((100_000, 30), (1_000_000, 400)):
        build = time_ms(runs.get("BM_IndexBuild/%d" % lines))
        snapshot = time_ms(runs.get("BM_Snapshot/%d" % lines))
        if build is not None:
            rows.append(("Script index", "Index of the generated %s-line script, on the worker thread" % format(lines, ","),
                         "%s ms" % significant(build),
                         "snapshot of the text on the user-interface thread %s ms" % significant(snapshot)
                         if snapshot is not None else "", "", goal("at most %d ms" % limit, build <= limit)))
    lookup = time_ms(runs.get("BM_NameLookup"))
    if lookup is not None:
        rows.append(("Script index", "Name lookup at the caret, 1M-line script", "%s µs" % significant(lookup * 1000),
                     "", "", goal("at most 50 µs", lookup * 1000 <= 50)))
    return rows


def model_rows(benchmarks):
    runs = benchmarks.get("bench_editor_model", {})
    rows = []
    opened, floor = time_ms(runs.get("BM_OpenFile/1000000")), time_ms(runs.get("BM_ReadFileFloor/1000000"))
    if opened is not None:
        rows.append(("Editor model", "Open a 1M-line file: read, split into lines", "%s ms" % significant(opened),
                     "reading the file alone %s ms" % significant(floor) if floor else "",
                     "%s× the bare read" % significant(opened / floor, 2) if floor else "", ""))
    typed = time_ms(runs.get("BM_TypeInMiddle/1000000"))
    if typed is not None:
        rows.append(("Editor model", "Type a character in the middle of 1M lines", "%s µs" % significant(typed * 1000),
                     "", "", ""))
    for name, what in (("BM_DetectEncoding/1000000", "Detect the encoding of the 1M-line script"),
                       ("BM_DetectEncodingUtf8/1000000", "Detect the encoding of its UTF-8 version")):
        detected = time_ms(runs.get(name))
        if detected is not None:
            rows.append(("Editor model", what, "%s ms" % significant(detected), "", "",
                         goal("at most 20 ms", detected <= 20)))
    memory = counter(runs.get("BM_MemoryPerFileByte/1000000"), "memory/file")
    if memory is not None:
        rows.append(("Editor model", "Memory of a loaded 1M-line document", "%s× the file" % significant(memory, 2),
                     "", "", ""))
    return rows or [("Editor model", "all figures", "not measured", "", "", "")]


def search_rows(search):
    """Find, count and Replace All on the 1M-line script, in processor time (grep -c's too), with their goals."""
    if not search or not search[0]:
        return [("Search", "all figures", "not measured", "", "", "")]
    rows = []
    goals = (("find the one match at the end, ignoring case", 20, "within 20 ms"),
             ("count", 60, "within 60 ms, no slice over 16 ms"),
             ("Replace All", 300, "within 300 ms, memory within 2× the file"),
             ("undo of that Replace All", None, ""))
    for prefix, limit, goal_text in goals:
        entry = next((e for e in search[0] if e[0].startswith(prefix)), None)
        if entry is None:
            continue
        name, wall, cpu, grep, rest = entry
        met = None if limit is None else cpu <= limit
        slice_match = re.search(r"longest slice [\d.]+ ms wall, ([\d.]+) ms processor", rest)
        if slice_match and met is not None:
            met = met and float(slice_match.group(1)) <= 16
        memory_match = re.search(r"memory \+([\d.]+)x", rest)
        if memory_match and met is not None:
            met = met and float(memory_match.group(1)) <= 2
        detail = "; ".join(part for part in rest.split(",") if part) if rest else ""
        rows.append(("Search", "%s, 1M lines%s" % (name, " (%s)" % detail.strip() if detail else ""),
                     "%s ms processor (%s ms wall)" % (significant(cpu), significant(wall)),
                     "grep -c %s ms" % significant(grep), "%s× grep -c" % significant(cpu / grep, 2) if grep else "",
                     goal(goal_text, met) if goal_text else ""))
    return rows


# ---- Writing ----

def markdown_table(header, rows):
    out = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    out += ["| " + " | ".join(str(cell).replace("|", "\\|") for cell in row) + " |" for row in rows]
    return "\n".join(out)


def source_of_run(results):
    """The commit the run measured, as bench/run-all noted it before building."""
    try:
        with open(os.path.join(results, "source")) as f:
            return f.read().strip()
    except OSError:
        return "this tree"


def machine_line(results):
    cpu = platform.processor() or "unknown processor"
    try:
        with open("/proc/cpuinfo") as f:
            names = re.findall(r"^model name\s*:\s*(.+)$", f.read(), re.M)
        if names:
            cpu = names[0]
    except OSError:
        pass
    return "%s, %s, %d cores, Release build of %s" % (datetime.date.today().isoformat(), cpu, os.cpu_count() or 0,
                                                      source_of_run(results))


def read_harness_text(results, name):
    """The text a harness that prints its own figures left, or None."""
    path = os.path.join(results, name + ".txt")
    if not os.path.exists(path):
        return None
    with open(path, errors="replace") as f:
        return f.read()


def check_feedback_rows(text):
    """F6 to the error list filled and the red lines painted, the folder watched against the poll alone."""
    if not text:
        return []
    figures = {}
    for line in text.splitlines()[1:]:
        fields = line.split("\t")
        if len(fields) >= 7:
            figures[(int(fields[0]), fields[1])] = (float(fields[3]), float(fields[6]))
    goals = {70000: 100.0, 1000000: 600.0}
    rows = []
    for lines, limit in goals.items():
        watched = figures.get((lines, "watched"))
        polled = figures.get((lines, "poll only"))
        if not watched or not polled:
            continue
        rows.append(("Syntax check", "F6 to the errors listed and painted, %s lines with 10 errors, median" % format(lines, ","),
                     "%s ms" % significant(watched[0]),
                     "the 500 ms poll alone %s ms; Make.bat alone %s ms" % (significant(polled[0]), significant(watched[1])),
                     ratio_text(watched[0], polled[0]),
                     goal("at most %d ms" % limit, watched[0] <= limit)))
    return rows


def all_figures(benchmarks, view, program, search=None, harnesses=()):
    parts = []
    for name, runs in sorted(benchmarks.items()):
        rows = []
        for bench, run in runs.items():
            if run.get("error_occurred"):
                rows.append((bench, "error: " + run.get("error_message", ""), "", ""))
                continue
            skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
                    "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index", "label"}
            counters = ", ".join("%s %s" % (k, significant(v)) for k, v in run.items()
                                 if k not in skip and isinstance(v, (int, float)))
            rows.append((bench, "%s %s" % (significant(run["cpu_time"]), run["time_unit"]),
                         "%s %s" % (significant(run["real_time"]), run["time_unit"]), counters))
        parts.append("### %s\n\n%s" % (name, markdown_table(("Benchmark", "CPU time", "Wall time", "Counters"), rows)))
    if view and view["rows"]:
        parts.append("### bench_editor_view (wall time, offscreen)\n\n" +
                     markdown_table(view["header"], [[row[c] for c in view["header"]] for row in view["rows"]]))
    if program:
        _, path = program
        with open(path, errors="replace") as f:
            parts.append("### run-checker-bench.sh (the jasscheck program, best of three)\n\n```\n%s```" % f.read())
    if search:
        with open(search[1], errors="replace") as f:
            parts.append("### bench_search (medians of five; processor and wall time, grep -c's processor time)\n\n"
                         "```\n%s```" % f.read())
    for name, text in harnesses:
        if text:
            parts.append("### %s\n\n```\n%s```" % (name, text))
    return "\n\n".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--results", required=True, help="the folder bench/run-all filled")
    parser.add_argument("--out", required=True, help="the Markdown file to write")
    parser.add_argument("--quick", action="store_true", help="the figures come from a quick run")
    parser.add_argument("--readme", help="a file whose headline block is replaced by the new headline table")
    args = parser.parse_args()

    benchmarks = read_google_benchmarks(args.results)
    view = read_view_table(args.results)
    program = read_checker_program(args.results)
    search = read_search(args.results)
    harnesses = [(name, read_harness_text(args.results, name)) for name in ("bench_check_feedback", "bench_map_script")]
    headline = view_rows(view) + tokenizer_rows(benchmarks) + checker_rows(benchmarks, program) + \
        check_feedback_rows(harnesses[0][1]) + model_rows(benchmarks) + search_rows(search) + index_rows(benchmarks)

    failed_path = os.path.join(args.results, "failed")
    failed = open(failed_path).read().split() if os.path.exists(failed_path) else []
    notes = [
        "Written by `bench/run-all`: %s." % machine_line(args.results),
        "Google Benchmark figures are per second of CPU time; the editor view harness measures wall time on "
        "Qt's offscreen platform, each editor in a process of its own. Other programs running at the same time "
        "slow the wall-time figures down.",
    ]
    if args.quick:
        notes.append("**Quick run** (`--quick`): short runs without the 1M-line editor documents; rough figures.")
    if failed:
        notes.append("**Failed, so not measured:** %s." % ", ".join(failed))

    table = markdown_table(("Area", "Figure", "Quillmere", "Compared with", "Ratio", "Goal"), headline)
    text = "# Benchmark figures\n\n%s\n\n## Headline figures\n\n%s\n\n## Every figure\n\n%s\n" % (
        "\n".join(notes), table, all_figures(benchmarks, view, program, search, harnesses))
    with open(args.out, "w") as f:
        f.write(text)
    if args.readme:
        replace_block(args.readme, notes[0] + "\n\n" + table)


README_BLOCK_START = "<!-- bench/run-all: headline figures -->"
README_BLOCK_END = "<!-- end of headline figures -->"


def replace_block(path, content):
    """Puts content between the two marker lines of the file; the rest of the file stays as it is."""
    with open(path) as f:
        text = f.read()
    start, end = text.find(README_BLOCK_START), text.find(README_BLOCK_END)
    if start < 0 or end < start:
        raise SystemExit("format-results: %s has no '%s' ... '%s' block" % (path, README_BLOCK_START,
                                                                          README_BLOCK_END))
    text = text[:start + len(README_BLOCK_START)] + "\n" + content + "\n" + text[end:]
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()

#!/bin/sh
# Times the jasscheck program as Make.bat runs it (built-in library + one script) and reports peak memory.
# Usage: bench/checker/run-checker-bench.sh [BUILD_DIR]   (default: build)
set -eu
root=$(cd "$(dirname -- "$0")/../.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target jasscheck jasscheck_generate qm_data >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin="$build/bin"

"$build/bench/checker/jasscheck_generate" valid 100000 >"$work/valid-100k.j"
"$build/bench/checker/jasscheck_generate" valid 1000000 >"$work/valid-1m.j"
"$build/bench/checker/jasscheck_generate" undeclared 10000 >"$work/undeclared-10k.j"
: >"$work/empty.j"

run() {
    # best of three runs: elapsed seconds and peak resident memory
    best=""
    for _ in 1 2 3; do
        /usr/bin/time -f "%e %M" -o "$work/time" "$bin/jasscheck" --library-table "$bin/jass-api.tsv" "$1" >/dev/null || true
        # the last line holds the figures; a line before it may say the exit status was 1
        seconds=$(tail -n 1 "$work/time" | cut -d' ' -f1)
        kb=$(tail -n 1 "$work/time" | cut -d' ' -f2)
        if [ -z "$best" ] || [ "$(echo "$seconds < $best" | bc)" = 1 ]; then best=$seconds; mem=$kb; fi
    done
    lines=$(wc -l <"$1")
    total=$((lines + 4845))
    rate=$(echo "scale=0; $total / ($best + 0.0005)" | bc)
    perline=""
    if [ "$lines" -gt 0 ]; then perline=$(echo "scale=1; $mem * 1024 / $lines" | bc); fi
    printf '%-20s %8d lines  %6.3f s  %10s lines/s (with library)  peak %7d KB  %s B/line\n' \
        "$(basename "$1")" "$lines" "$best" "$rate" "$mem" "$perline"
}

run "$work/empty.j"
run "$work/valid-100k.j"
run "$work/valid-1m.j"
run "$work/undeclared-10k.j"

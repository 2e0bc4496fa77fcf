#!/bin/sh
# Builds the checker's libFuzzer target with clang and fuzzes the lexer and parser.
# Usage: checker/fuzz/run-fuzz.sh [SECONDS] [--merge]
#   SECONDS  how long to fuzz (default 300)
#   --merge  afterwards rewrite checker/fuzz/corpus as a small set of inputs that covers every
#            code edge reached, so the kept corpus stays small
# Crashing inputs are saved in checker/fuzz/crashes/; rerun one with: jasscheck_fuzz FILE
set -eu
here=$(cd "$(dirname -- "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${QM_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-300}
merge=${2:-}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target jasscheck_fuzz
fuzzer="$build/checker/fuzz/jasscheck_fuzz"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$here/crashes"
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$here/crashes/" "$scratch" "$here/corpus"

if [ "$merge" = "--merge" ]; then
    merged=$(mktemp -d)
    # Edge coverage only (no hit counters): a few hundred inputs instead of thousands.
    "$fuzzer" -set_cover_merge=1 -use_counters=0 -max_len=4096 "$merged" "$here/corpus" "$scratch"
    rm -f "$here"/corpus/*
    cp "$merged"/* "$here/corpus/"
    rm -rf "$merged"
    echo "corpus: $(ls "$here/corpus" | wc -l) inputs, $(du -sh "$here/corpus" | cut -f1)"
fi

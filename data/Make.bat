#!/bin/sh
# The check driver: runs jasscheck on input.j and publishes the report as output.txt in one rename.
# The editor starts it from the program folder with no arguments ("sh Make.bat"); the report is
# written to a temporary file beside output.txt and renamed, so the editor never reads half of it.
# Started by another path, it moves to its own folder first. The folder is cut from "$0" by
# parameter expansion, which keeps every byte of the name (a command substitution would drop
# trailing line breaks and so name another folder); CDPATH must not redirect the move.
case $0 in
    */*) CDPATH= cd -- "${0%/*}/" || exit 2 ;;
esac

rm -f output.txt
tmp="output.txt.$$.tmp"
trap 'rm -f "$tmp"; exit 2' HUP INT TERM

# The game's own library files when the user put both beside the program, else the built-in table.
if [ -f common.j ] && [ -f Blizzard.j ]; then
    set -- common.j Blizzard.j input.j
else
    set -- --library-table jass-api.tsv input.j
fi

if [ -x ./jasscheck ]; then
    ./jasscheck "$@" >"$tmp" 2>&1
    status=$?
else
    : >"$tmp"
    status=127
fi

# 0 and 1 are the checker's answers. Anything else means it could not run or stopped on the way:
# say so in the report, after the two header lines the editor drops, instead of showing no error.
if [ "$status" -gt 1 ]; then
    while [ "$(wc -l <"$tmp")" -lt 2 ]; do
        echo "jasscheck did not finish" >>"$tmp"
    done
    if [ "$status" -eq 127 ]; then
        reason="jasscheck was not found beside Make.bat"
    else
        reason="jasscheck stopped with status $status; the list may be incomplete"
    fi
    printf 'input.j:1:1: The syntax check failed: %s\nParse failed: 1 error total\n' "$reason" >>"$tmp"
fi

mv -f "$tmp" output.txt
exit "$status"

#!/bin/sh
# Usage: same_replay.sh TOOL REFERENCE_TOOL
# TOOL, run from a folder of its own with no --data, finds its data and writes
# the same trace, draws and all, as REFERENCE_TOOL for a game with a click, a
# throw, a pause and Escape.
set -eu
tool=$1; reference=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cat >"$work/game.txt" <<'SCRIPT'
74 click 640 455
80 down space
90 up space
95 down up
96 up up
130 down space
131 up space
200 down escape
SCRIPT
(cd "$work" && "$tool" --script game.txt --trace "$work/got.jsonl" --draws)
"$reference" --script "$work/game.txt" --trace "$work/want.jsonl" --draws
grep -q '"end": "exit"' "$work/got.jsonl" || { echo "FAIL: the game did not end on Escape"; exit 1; }
cmp "$work/got.jsonl" "$work/want.jsonl" || { echo "FAIL: $tool traces differently"; exit 1; }
echo "ok: $tool gives the same $(wc -l <"$work/got.jsonl") trace lines"

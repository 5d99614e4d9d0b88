#!/bin/sh
# Usage: runs_to_its_end.sh path/to/vossik-null path/to/vossik-replay
# The template backend plays a whole run, start to end, through the same shell
# as every host: traced and recorded, it ends with status 0 after its thirty
# frames, and the recording replays to the same frames (the close request is
# the player's, which a replay plays on past).
set -eu
null=$1 replay=$2
work=$(mktemp -d /tmp/vossik-null-XXXXXX)
trap 'rm -rf "$work"' EXIT
status=0
timeout 20 "$null" --trace "$work/live.jsonl" --record "$work/run.rec" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: status $status"; exit 1; }
last=$(tail -n 1 "$work/live.jsonl")
[ "$last" = '{"end": "exit", "frame": 30, "status": 0}' ] || { echo "FAIL: the run ended: $last"; exit 1; }
"$replay" --script "$work/run.rec" --trace "$work/replay.jsonl" --frames 30
head -n 30 "$work/live.jsonl" >"$work/live.frames"
head -n 30 "$work/replay.jsonl" >"$work/replay.frames"
cmp "$work/live.frames" "$work/replay.frames" || { echo "FAIL: the replay differs"; exit 1; }
echo "ok: $(wc -l <"$work/live.jsonl") trace lines, replayed the same"

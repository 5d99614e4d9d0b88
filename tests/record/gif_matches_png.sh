#!/bin/sh
# The GIF of a run against the PNG frames of the same run: ImageMagick reads it,
# it has one frame per pass in range at 10 cs each, its frames are stored as the
# rectangles that changed, and each frame, put together, has the PNG's pixels.
# And `--from play` starts the GIF at the first frame the trace shows of play.
# Usage: gif_matches_png.sh path/to/vossik-replay
set -eu
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "$*"; exit 1; }

# Start play, throw, pause (the still frames), end the pause, stop at pass 112.
cat > game.txt <<'SCRIPT'
74 click 640 455
76 down up
77 up up
80 down space
84 up space
90 click 712 525
100 down f1
101 up f1
SCRIPT
from=70 to=110
"$replay" --script game.txt --frames 112 --png png --gif run.gif --from $from --to $to

frames=$(identify run.gif | wc -l)
[ "$frames" -eq $((to - from + 1)) ] || fail "$frames frames, not one for each of passes $from to $to"
delays=$(identify -format '%T\n' run.gif | sort -u | tr '\n' ' ')
[ "$delays" = "10 " ] || fail "frame delays are '$delays', not 10 cs"
identify -format '%W %H %w %h\n' run.gif | head -n 1 | grep -qx '800 600 800 600' ||
  fail "the first frame is not the whole screen"
identify -format '%w %h\n' run.gif | grep -qx '1 1' || fail "no unchanged frame was stored as one pixel"
identify -format '%w %h\n' run.gif | awk '$1 * $2 > 1 && $1 * $2 < 800 * 600 { part = 1 } END { exit !part }' ||
  fail "no frame was stored as a part of the screen"

convert run.gif -coalesce -define png:color-type=2 whole-%03d.png
i=0
for pass in $(seq $from $to); do
  png=$(printf 'png/frame-%05d.png' "$pass")
  differ=$(compare -metric AE "whole-$(printf %03d $i).png" "$png" null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "GIF frame $i differs from $png in $differ pixels"
  i=$((i + 1))
done
echo "$frames frames, $(wc -c < run.gif) bytes, every frame equal to its PNG"

"$replay" --script game.txt --frames 112 --trace trace.jsonl
first_play=$(grep -n '"screen": "game"' trace.jsonl | head -n 1 | cut -d: -f1)
[ -n "$first_play" ] || fail "the script never reached play"
"$replay" --script game.txt --frames 112 --gif from-play.gif --from play --to $to
"$replay" --script game.txt --frames 112 --gif from-number.gif --from "$first_play" --to $to
cmp -s from-play.gif from-number.gif || fail "--from play is not --from $first_play, play's first frame"
echo "--from play starts at frame $first_play"

#!/bin/sh
# Usage: no_display.sh path/to/vossik
# With no display to reach (none named, a dead one, a garbled name) the game
# does not play unseen on SDL's invisible drivers: it says what to do in one
# line and ends with status 1, at once. Asked for by name, those drivers still run.
set -eu
game=$1
line="vossik: no display: set DISPLAY or WAYLAND_DISPLAY, or run under a desktop"
work=$(mktemp -d /tmp/vossik-no-display-XXXXXX)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

for display in unset :987 'no such:display' ''; do
  status=0
  start=$(date +%s%N)
  if [ "$display" = unset ]; then
    env -u DISPLAY timeout 10 "$game" 2>"$work/err" || status=$?
  else
    DISPLAY=$display timeout 10 "$game" 2>"$work/err" || status=$?
  fi
  took=$((($(date +%s%N) - start) / 1000000))
  [ "$status" -eq 1 ] || { echo "FAIL: DISPLAY $display: status $status"; cat "$work/err"; exit 1; }
  [ "$took" -lt 2000 ] || { echo "FAIL: DISPLAY $display: $took ms to say so"; exit 1; }
  printf '%s\n' "$line" | diff - "$work/err" || { echo "FAIL: DISPLAY $display: not the one line"; exit 1; }
done

# Asked for, the dummy driver plays (the test scripts use it).
status=0
env -u DISPLAY SDL_VIDEODRIVER=dummy timeout 3 "$game" --trace "$work/trace" 2>"$work/err" || status=$?
[ "$status" -eq 124 ] || { echo "FAIL: SDL_VIDEODRIVER=dummy: status $status"; cat "$work/err"; exit 1; }
[ -s "$work/trace" ] || { echo "FAIL: SDL_VIDEODRIVER=dummy played no frame"; exit 1; }
echo ok

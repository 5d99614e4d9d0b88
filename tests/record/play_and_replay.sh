#!/bin/sh
# Plays the real game under a virtual X display with xdotool, recording and
# tracing it, then replays the recording and expects the very same trace.
# Usage: play_and_replay.sh path/to/vossik path/to/vossik-replay WIDTH HEIGHT [taps]
# With "taps", keys are tapped faster than a frame lasts (press and release at once).
set -eu
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
game=$(absolute "$1") replay=$(absolute "$2") width=$3 height=$4 style=${5:-held}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$work/user"  # where F12 puts its screenshots

cd "$work"
xvfb-run -a -s "-screen 0 ${width}x${height}x24" sh -c '
set -eu
width=$1 height=$2 style=$3 game=$4
"$game" --record rec.txt --trace live.trace --draws 2>game.err & pid=$!

fail() { echo "$*"; cat game.err; tail -n 1 live.trace 2>/dev/null | cut -c1-400; kill $pid 2>/dev/null || true; exit 1; }
# Waits (up to $2 seconds) until the last trace line matches $1.
wait_for() {
  tries=$(( $2 * 10 ))
  while ! tail -n 1 live.trace 2>/dev/null | grep -q "$1"; do
    kill -0 $pid 2>/dev/null || fail "the game ended while waiting for $1"
    tries=$((tries - 1)); [ $tries -gt 0 ] || fail "timed out waiting for $1"
    sleep 0.1
  done
}
# Screen position of game pixel ($1, $2): the game fills the largest 4:3 box, centred.
at() {
  awk -v w=$width -v h=$height -v x=$1 -v y=$2 "BEGIN {
    bw = w; bh = int(w * 600 / 800); if (bh > h) { bh = h; bw = int(h * 800 / 600) }
    printf \"%d %d\", int((w - bw) / 2 + (x + 0.5) * bw / 800), int((h - bh) / 2 + (y + 0.5) * bh / 600) }"
}
click() { xdotool mousemove $(at $1 $2) click 1; }
# A key as the player presses it: held a few frames, or tapped within one.
press() {
  if [ "$style" = taps ]; then xdotool key "$1"; else xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; fi
}
throw() { xdotool keydown space; sleep "$1"; xdotool keyup space; sleep 0.4; }

wait_for "\"screen\": \"info\"" 30
for _ in $(seq 40); do
  tail -n 1 live.trace | grep -q "\"screen\": \"game\"" && break
  click 640 455; sleep 0.5
done
wait_for "\"screen\": \"game\"" 5
press Up; sleep 0.3; press Up; sleep 0.3
throw 0.4; throw 0.6
[ "$style" = taps ] && { xdotool key space; sleep 0.3; xdotool key space; sleep 0.3; }
press Down; sleep 0.3
throw 0.3; throw 0.5; throw 0.7
xdotool keydown F12; sleep 0.3; xdotool keyup F12
click 712 525
wait_for "\"Paused\": true" 5
sleep 0.5
press F1
wait_for "\"Paused\": false" 5
wait_for "\"\(Lost\|Won\)\": true" 60
sleep 1
press y
wait_for "\"Lost\": false, \"LoseTicks\": 0" 5
sleep 0.5
press Escape
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the game did not quit on Escape"
wait $pid || fail "the game ended with status $?: $(cat game.err)"
' sh "$width" "$height" "$style" "$game"

# The session did what it was meant to show.
for seen in '"screen": "entry"' '"screen": "info"' '"Click"' '"BoyShoot"' '"ManHit"' \
            '"Paused": true' '"\(Lost\|Won\)": true' '"end": "exit", "frame": [0-9]*, "status": 0'; do
  grep -q "$seen" live.trace || { echo "the live session never showed $seen"; exit 1; }
done
if [ "$style" = taps ]; then
  grep -q '"AimLevel": 0' live.trace && grep -q '"AimLevel": 2' live.trace ||
    { echo "the tapped aim keys were not seen"; exit 1; }
fi
grep -q '^# Vossik game recorded ' rec.txt || { echo "the recording has no header"; exit 1; }
# F12 saved the screen and said where; the game's keyboard never saw the key (code 88).
shot=$(sed -n 's/^vossik: screenshot saved as //p' game.err)
case "$shot" in "$XDG_DATA_HOME"/vossik/vossik-*.png) ;; *) echo "F12 saved no screenshot: $(cat game.err)"; exit 1 ;; esac
[ "$(identify -format '%w %h' "$shot")" = "800 600" ] || { echo "the screenshot is not an 800x600 picture"; exit 1; }
! grep -q ' 88$' rec.txt || { echo "F12 reached the game's keyboard"; exit 1; }

"$replay" --script rec.txt --trace replay.trace --draws
if ! cmp live.trace replay.trace; then
  diff live.trace replay.trace | cut -c1-300 | head -n 6
  echo "the replay of the recording differs from the live session"
  exit 1
fi
echo "$(wc -l < live.trace) trace lines identical; $(grep -c -v '^#' rec.txt) recorded actions;" \
  "$(grep -c '"ManHit"' live.trace) hits"

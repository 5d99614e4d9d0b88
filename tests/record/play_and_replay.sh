#!/bin/sh
# Plays the real game under a virtual X display with xdotool, recording and
# tracing it, then replays the recording and expects the very same trace.
# Usage: play_and_replay.sh path/to/vossik path/to/vossik-replay WIDTH HEIGHT [taps]
# With "taps", keys are tapped faster than a frame lasts (press and release at once).
set -eu
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
game=$(absolute "$1") replay=$(absolute "$2") width=$3 height=$4 style=${5:-held}
. "$(dirname "$0")/../support/display.sh"
work=$(mktemp -d)
at_exit='rm -rf "$work"'
export SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$work/user"  # where F12 puts its screenshots

cd "$work"
display_start "${width}x${height}"
game_start "$game" --record rec.txt --trace live.trace --draws 2>game.err
fail() { echo "FAIL: $*"; cat game.err; tail -n 1 live.trace 2>/dev/null | cut -c1-400; exit 1; }
# Screen position of game pixel ($1, $2): the game fills the largest 4:3 box, centred.
at() {
  awk -v w=$width -v h=$height -v x=$1 -v y=$2 "BEGIN {
    bw = w; bh = int(w * 600 / 800); if (bh > h) { bh = h; bw = int(h * 800 / 600) }
    printf \"%d %d\", int((w - bw) / 2 + (x + 0.5) * bw / 800), int((h - bh) / 2 + (y + 0.5) * bh / 600) }"
}
# A key as the player presses it: held a few frames, or tapped within one.
press() {
  if [ "$style" = taps ]; then xdotool key "$1"; else xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; fi
}
# Aims once with Up or Down and waits until the game has seen the key come up again.
aim() {
  press "$1"
  wait_for_trace "\"AimLevel\": $2,.*\"$3\": false" 5 live.trace
}
# Holds Space for $1 seconds (or taps it) and waits for the rock to leave.
throw() {
  shots=$(grep -c '"BoyShoot"' live.trace || true)
  if [ "$1" = tap ]; then xdotool key space; else xdotool keydown space; sleep "$1"; xdotool keyup space; fi
  thrown() { [ "$(grep -c '"BoyShoot"' live.trace)" -gt "$shots" ]; }
  wait_until "rock $((shots + 1)) to be thrown" 5 thrown
}

wait_for_trace '"screen": "info"' 60 live.trace
click_until '"screen": "game"' 20 $(at 640 455) live.trace
aim Up 1 UpHeld
aim Up 2 UpHeld
throw 0.4; throw 0.6
[ "$style" = taps ] && { throw tap; throw tap; }
aim Down 1 DownHeld
throw 0.3; throw 0.5; throw 0.7
xdotool keydown F12; sleep 0.3; xdotool keyup F12
xdotool mousemove $(at 712 525) click 1
wait_for_trace '"Paused": true' 5 live.trace
press F1
wait_for_trace '"Paused": false' 5 live.trace
wait_for_trace '"\(Lost\|Won\)": true' 60 live.trace
press y
wait_for_trace '"Lost": false, "LoseTicks": 0' 5 live.trace
press Escape
wait_for_exit "the game to quit on Escape" 5
[ $game_status -eq 0 ] || fail "the game ended with status $game_status: $(cat game.err)"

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

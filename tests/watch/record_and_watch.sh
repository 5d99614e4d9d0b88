#!/bin/sh
# Plays the real game under a virtual X display with xdotool, recording it; then
# watches the recording in the real window, at 1x (with the speed and hold keys
# pressed on the way) and at 8x, and expects the replay tool's trace byte for
# byte each time; then stops a viewing with Escape.
# Usage: record_and_watch.sh path/to/vossik path/to/vossik-replay
set -eu
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
game=$(absolute "$1") replay=$(absolute "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$work/user"

cd "$work"
"$(dirname "$0")/../support/on_display.sh" 800x600 sh -c '
set -eu
game=$1 replay=$2
pid=
fail() { echo "$*"; cat game.err 2>/dev/null; [ -n "$pid" ] && kill $pid 2>/dev/null; exit 1; }
# Waits (up to $3 seconds) until the last line of trace $1 matches $2.
wait_for() {
  tries=$(( $3 * 10 ))
  while ! tail -n 1 "$1" 2>/dev/null | grep -q "$2"; do
    kill -0 $pid 2>/dev/null || fail "the game ended while waiting for $2 in $1"
    tries=$((tries - 1)); [ $tries -gt 0 ] || fail "timed out waiting for $2 in $1"
    sleep 0.1
  done
}
# Waits (up to $1 seconds) for the game to end, and fails unless with status 0.
wait_end() {
  tries=$(( $1 * 10 ))
  while kill -0 $pid 2>/dev/null; do
    tries=$((tries - 1)); [ $tries -gt 0 ] || fail "the game did not end"
    sleep 0.1
  done
  wait $pid || fail "the game ended with status $?"
}
# Waits (up to 5 seconds) until the game window is named $1.
wait_title() {
  tries=50
  while :; do
    for w in $(xdotool search --name "^Vossik" 2>/dev/null); do
      [ "$(xdotool getwindowname $w)" = "$1" ] && return 0
    done
    tries=$((tries - 1)); [ $tries -gt 0 ] || fail "the window was never named \"$1\""
    sleep 0.1
  done
}
press() { xdotool keydown "$1"; sleep 0.2; xdotool keyup "$1"; }

# A short game, played live and recorded.
"$game" --record rec.txt --trace live.trace 2>game.err & pid=$!
wait_for live.trace "\"screen\": \"info\"" 30
for _ in $(seq 40); do
  tail -n 1 live.trace | grep -q "\"screen\": \"game\"" && break
  xdotool mousemove 640 455 click 1; sleep 0.5
done
wait_for live.trace "\"screen\": \"game\"" 5
press Up; sleep 0.3
xdotool keydown space; sleep 0.5; xdotool keyup space; sleep 0.5
press Down; sleep 0.3
xdotool keydown space; sleep 0.3; xdotool keyup space
sleep 4  # time to press the watching keys in play, where the game would read them
press Escape
wait_end 10

"$replay" --script rec.txt --trace replay.trace --draws
"$replay" --script rec.txt --trace plain.trace

# At 1x, with the speed and hold keys pressed in play: they change only the pace.
"$game" --play rec.txt --trace watch1.trace --draws 2>game.err & pid=$!
wait_title "Vossik (watching, 1x)"
wait_for watch1.trace "\"screen\": \"game\"" 15
press equal
wait_title "Vossik (watching, 2x)"
press space
wait_title "Vossik (watching, held)"
held=$(wc -l < watch1.trace)
sleep 0.5
[ "$(wc -l < watch1.trace)" = "$held" ] || fail "the game went on while held"
press space
wait_title "Vossik (watching, 2x)"
press minus
wait_title "Vossik (watching, 1x)"
wait_end 60
cmp watch1.trace replay.trace || fail "the watched trace at 1x differs from the replay"

"$game" --play rec.txt --speed 8 --trace watch8.trace --draws 2>game.err & pid=$!
wait_end 30
cmp watch8.trace replay.trace || fail "the watched trace at 8x differs from the replay"

# Escape in play stops watching, at once and with status 0, and never ends the game.
"$game" --play rec.txt --speed 2 --trace stopped.trace 2>game.err & pid=$!
wait_for stopped.trace "\"screen\": \"game\"" 10
press Escape
wait_end 5
tail -n 1 stopped.trace | grep -q "^{\"end\": \"stopped\", \"frame\": [0-9]*}$" ||
  fail "Escape did not stop watching: $(tail -n 1 stopped.trace)"
passes=$(($(wc -l < stopped.trace) - 1))
[ $passes -lt 90 ] || fail "Escape took $passes frames to stop watching"
head -n $passes plain.trace > plain.head
head -n $passes stopped.trace | cmp - plain.head || fail "the frames watched before Escape differ from the replay"
echo "$(wc -l < replay.trace) trace lines identical at 1x and 8x; stopped after $passes frames"
' sh "$game" "$replay"

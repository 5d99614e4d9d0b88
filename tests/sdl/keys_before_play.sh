#!/bin/sh
# Usage: keys_before_play.sh path/to/vossik
# Escape and Space tapped while the title and the info screen run (they read no
# keys) must not reach play: after the start button the game plays on, and no
# rock is thrown. Read from the game's own trace.
set -eu
export SDL_AUDIODRIVER=dummy
exec "$(dirname "$0")/../support/on_display.sh" 800x600 sh -c '
  game=$1
  trace=$(mktemp)
  fail() { echo "FAIL: $*"; kill $pid 2>/dev/null; cp "$trace" /tmp/i20_last_trace.jsonl; exit 1; }
  "$game" --trace "$trace" >/dev/null 2>&1 & pid=$!
  screen() { tail -n 1 "$trace" | sed -n "s/.*\"screen\": \"\([a-z]*\)\".*/\1/p"; }
  frames() { grep -c "\"screen\": \"$1\"" "$trace" || true; }
  await() {  # await SCREEN: until the last trace line is of that screen
    for _ in $(seq 200); do
      kill -0 $pid 2>/dev/null || fail "the game ended before $1: $(tail -n 1 "$trace")"
      [ "$(screen)" = "$1" ] && return
      sleep 0.1
    done
    fail "no $1 screen"
  }
  taps() { for _ in 1 2 3; do xdotool key Escape; sleep 0.15; xdotool key space; sleep 0.15; done; }
  await entry
  taps
  await info
  taps
  sleep 0.5  # the taps have outlived a frame
  for _ in $(seq 20); do
    [ "$(screen)" = game ] && break
    xdotool mousemove 640 455 click 1; sleep 0.3
  done
  await game
  first=$(frames game)
  for _ in $(seq 100); do [ $(frames game) -ge $((first + 10)) ] && break; kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null || fail "the game ended in play: $(tail -n 1 "$trace")"
  [ $(frames game) -ge $((first + 10)) ] || fail "play does not go on"
  grep "\"screen\": \"game\"" "$trace" | grep -q "\"BoyShoot\"" && fail "a rock was thrown"
  xdotool keydown Escape; sleep 0.3; xdotool keyup Escape
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "Escape in play did not quit"
  status=0; wait $pid || status=$?
  [ $status -eq 0 ] || fail "exit status $status"
  echo "ok: $(frames game) play frames, no rock, quit by Escape"
  rm -f "$trace"
' sh "$1"

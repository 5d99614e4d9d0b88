#!/bin/sh
# Usage: window_smoke.sh path/to/vossik
set -eu
game=$1
export SDL_AUDIODRIVER=dummy
exec xvfb-run -a -s "-screen 0 800x600x24" sh -c '
  "$0" & pid=$!
  # The title runs 7.2 s, then the info screen waits for its start button. Keep
  # clicking it for a while, in case the machine is slow: in play the spot is empty.
  sleep 8
  if ! kill -0 $pid 2>/dev/null; then echo "the game ended on its own"; wait $pid; exit 1; fi
  for _ in 1 2 3 4 5 6; do xdotool mousemove 640 455 click 1; sleep 0.5; done
  sleep 1
  # Held for a few frames: the game polls the keyboard once a frame.
  xdotool keydown Escape; sleep 0.5; xdotool keyup Escape
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 $pid 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 $pid 2>/dev/null; then echo "the game did not quit on Escape"; kill $pid; exit 1; fi
  wait $pid
  status=$?
  echo "exit status $status"
  exit $status
' "$game"

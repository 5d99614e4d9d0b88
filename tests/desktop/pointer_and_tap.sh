#!/bin/sh
# Usage: pointer_and_tap.sh path/to/vossik full|window
# On a 1280x1024 screen the game is letterboxed (full screen) or in the 800x600
# window made by Alt+Enter. A click on the info screen's start button, where the
# letterbox puts it, starts play; then Escape tapped once, down and up at once
# between two frames, quits: only play reads the keyboard, so both must work.
set -eu
export SDL_AUDIODRIVER=dummy
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  game=$1; mode=$2
  fail() { echo "FAIL: $*"; kill $pid 2>/dev/null; exit 1; }
  "$game" & pid=$!
  sleep 1
  if [ "$mode" = window ]; then
    xdotool mousemove 640 512 key alt+Return; sleep 1
    eval $(xdotool getwindowgeometry --shell $(xdotool search --onlyvisible --name "^Vossik\$"))
    x=$((X + 640)); y=$((Y + 455))
    [ $WIDTH = 800 ] || fail "the window is $WIDTH wide"
  else
    # 1280x960 of game below a 32-pixel bar: game pixel (640, 455) at (1024, 32 + 728).
    x=1024; y=760
  fi
  # The title runs 7.2 s; keep clicking the start button a while on slow machines.
  sleep 7
  kill -0 $pid 2>/dev/null || fail "the game ended on its own"
  for _ in 1 2 3 4 5 6; do xdotool mousemove $x $y click 1; sleep 0.4; done
  sleep 0.5
  xdotool keydown Escape keyup Escape
  for _ in $(seq 30); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "one tap of Escape did not quit (or the click missed the button)"
  status=0; wait $pid || status=$?
  [ $status -eq 0 ] || fail "exit status $status"
  echo "ok ($mode)"
' sh "$1" "$2"

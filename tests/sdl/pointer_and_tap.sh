#!/bin/sh
# Usage: pointer_and_tap.sh path/to/vossik full|window
# On a 1280x1024 screen the game is letterboxed (full screen) or in the 800x600
# window made by Alt+Enter. A click on the info screen's start button, where the
# letterbox puts it, starts play; then Escape tapped once, down and up at once
# between two frames, quits: only play reads the keyboard, so both must work.
set -eu
. "$(dirname "$0")/../support/display.sh"
game=$1 mode=$2
work=$(mktemp -d)
at_exit='rm -rf "$work"'
export SDL_AUDIODRIVER=dummy
display_start 1280x1024
game_start "$game" --trace "$work/trace"
wait_for_window "0,0 1280x1024"
if [ "$mode" = window ]; then
  xdotool mousemove 640 512 key alt+Return
  wait_for_window "* 800x600"
  eval "$(xdotool getwindowgeometry --shell "$window_id")"
  x=$((X + 640)) y=$((Y + 455))
else
  # 1280x960 of game below a 32-pixel bar: game pixel (640, 455) at (1024, 32 + 728).
  x=1024 y=760
fi
# The title runs 7.2 s, then the info screen waits for its start button.
wait_for_trace '"screen": "info"' 60 "$work/trace"
click_until '"screen": "game"' 10 $x $y "$work/trace"
xdotool keydown Escape keyup Escape
wait_for_exit "one tap of Escape to quit" 5
[ $game_status -eq 0 ] || fail "exit status $game_status"
echo "ok ($mode)"

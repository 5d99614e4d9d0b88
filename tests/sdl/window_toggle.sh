#!/bin/sh
# Usage: window_toggle.sh path/to/vossik none|openbox
# Alt+Enter to the 800x600 window (a normal one: decorated, movable, in the
# taskbar, with its icon) and back to full screen, with or without a window
# manager; then the window is destroyed from outside, which ends the game like a
# close request: status 0, no X error text, and the --stats figures.
set -eu
. "$(dirname "$0")/../support/display.sh"
game=$1 wm=$2
work=$(mktemp -d)
at_exit='rm -rf "$work"'
out=$work/out err=$work/err
export SDL_AUDIODRIVER=dummy
display_start 1280x1024
[ "$wm" = openbox ] && openbox_start
game_start "$game" --stats --trace "$work/trace" >"$out" 2>"$err"
wait_for_window "0,0 1280x1024"
# Keys reach the game once it runs its frames.
wait_for_trace '"frame": ' 20 "$work/trace"

xdotool mousemove 640 512 key alt+Return
wait_for_window "* 800x600"
props=$(xprop -id "$window_id")
echo "$props" | grep -q "_NET_WM_ICON(CARDINAL)" || fail "no icon"
echo "$props" | grep -q "SKIP_TASKBAR" && fail "kept out of the taskbar"
echo "$props" | grep -q "_NET_WM_WINDOW_TYPE_UTILITY" && fail "a utility window, left out of Alt+Tab"
if [ "$wm" = openbox ]; then
  echo "$props" | grep -q "_NET_FRAME_EXTENTS(CARDINAL) = [1-9]" || fail "no decorations"
  before=$(geometry "$window_id" | cut -d" " -f1)
  xdotool windowmove "$window_id" 100 80
  moved() { [ "$(geometry "$window_id" | cut -d" " -f1)" != "$before" ]; }
  wait_until "the window to move away from $before" 5 moved
fi
eval "$(xdotool getwindowgeometry --shell "$window_id")"
xdotool mousemove $((X + 400)) $((Y + 300))

xdotool key alt+Return
wait_for_window "0,0 1280x1024"

xdotool windowclose "$window_id"
wait_for_exit "the game to end without its window" 5
[ $game_status -eq 0 ] || { cat "$err"; fail "exit status $game_status"; }
if grep -q "X Error\|BadWindow" "$err"; then cat "$err"; fail "X error text"; fi
# One line per figure.
[ "$(grep -cE "^[a-z ]+: [0-9.]+( ms| s)?\$" "$out")" -eq 7 ] || { cat "$out"; fail "--stats lines"; }
grep -q "^frames shown: [1-9]" "$out" || fail "no frames counted"
echo "ok ($wm)"

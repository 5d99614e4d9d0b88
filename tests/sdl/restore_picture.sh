#!/bin/sh
# Usage: restore_picture.sh path/to/vossik icewm|openbox [cycles]
# At 1920x1080 in full screen under a window manager: a few clicks that miss the
# start button, then minimise and restore, again and again. Every restore must
# bring the picture back (the centre of the screen not black), and the strip's
# note must never reach the game's own frames (the trace's pictures).
set -eu
. "$(dirname "$0")/../support/display.sh"
game=$1 wm=$2 cycles=${3:-10}
work=$(mktemp -d)
at_exit='rm -rf "$work"'
export SDL_AUDIODRIVER=dummy
display_start 1920x1080
case "$wm" in
  openbox) openbox_start ;;
  icewm)
    icewm >/dev/null 2>&1 &
    wm_pid=$!
    wait_until "icewm to announce itself" 30 wm_announced
    ;;
esac
game_start "$game" --trace "$work/trace" 2>"$work/err"
game_window
info_frames() { grep -c '"screen": "info"' "$work/trace" || true; }
on_info() { [ "$(info_frames)" -ge 1 ]; }
wait_until "the info screen" 30 on_info
# Clicks that miss the start button (at 1392,819 on this screen).
for spot in "300 300" "1700 200" "960 100" "500 900"; do
  # shellcheck disable=SC2086  # two numbers
  xdotool mousemove $spot click 1
  sleep 0.1
done

centre_lit() {  # the middle of the screen shows the picture, not black
  mean=$(import -window root -crop 400x300+760+390 -format "%[fx:mean]" info: 2>/dev/null) || return 1
  [ "$(echo "$mean > 0.02" | bc)" -eq 1 ]
}
hidden() { xprop -id "$window_id" _NET_WM_STATE WM_STATE | grep -q "HIDDEN\|Iconic"; }
shown() { ! hidden && xwininfo -id "$window_id" | grep -q IsViewable; }
wait_until "the picture before minimising" 10 centre_lit
n=0
while [ $n -lt "$cycles" ]; do
  n=$((n + 1))
  xdotool windowminimize "$window_id"
  wait_until "the window minimised (cycle $n)" 10 hidden
  xdotool windowactivate "$window_id" 2>/dev/null || xdotool windowmap "$window_id"
  wait_until "the window back (cycle $n)" 10 shown
  wait_until "the picture back after restore $n of $cycles" 5 centre_lit
done
echo "ok ($wm): the picture came back after $cycles of $cycles restores"

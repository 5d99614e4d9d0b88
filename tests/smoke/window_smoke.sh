#!/bin/sh
# Usage: window_smoke.sh path/to/vossik
# The real game in a real window: a click on the info screen's start button starts
# play, Escape quits, and the game ends cleanly.
set -eu
. "$(dirname "$0")/../support/display.sh"
work=$(mktemp -d)
at_exit='rm -rf "$work"'
export SDL_AUDIODRIVER=dummy
display_start 800x600
game_start "$1" --trace "$work/trace"
# The title runs 7.2 s, then the info screen waits for its start button.
wait_for_trace '"screen": "info"' 60 "$work/trace"
click_until '"screen": "game"' 10 640 455 "$work/trace"
# Held until the game is gone: it polls the keyboard once a frame.
xdotool keydown Escape
wait_for_exit "the game to quit on Escape" 10
xdotool keyup Escape
echo "exit status $game_status"
exit $game_status

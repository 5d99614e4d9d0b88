#!/bin/sh
# Usage: moved_keys.sh path/to/vossik
# key_throw = W: in play W throws, and Space, given up, throws no more. The
# recording holds the game's own key (space), so it replays anywhere.
set -eu
. "$(dirname "$0")/../support/display.sh"
game=$1
work=$(mktemp -d)
at_exit='rm -rf "$work"'
export SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME/vossik"
echo "key_throw = W" >"$XDG_CONFIG_HOME/vossik/settings.ini"
display_start 800x600
game_start "$game" --record "$work/game.txt" --trace "$work/trace"
wait_for_window "0,0 800x600"
wait_for_trace '"screen": "info"' 60 "$work/trace"
click_until '"screen": "game"' 10 640 455 "$work/trace"
# hold KEY: down for three frames, then up, and three frames more.
hold() {
  xdotool keydown "$1"
  frame=$(tail -n 1 "$work/trace" | sed 's/{"frame": \([0-9]*\).*/\1/')
  wait_for_trace "\"frame\": $((frame + 3))," 5 "$work/trace"
  xdotool keyup "$1"
  wait_for_trace "\"frame\": $((frame + 6))," 5 "$work/trace"
}
hold space
grep -q '"BoyShoot"' "$work/trace" && fail "Space still throws"
hold w
grep -q '"BoyShoot"' "$work/trace" || fail "W does not throw"
xdotool key Escape
wait_for_exit "Escape to quit" 5
grep -qE "^[0-9]+ down space\$" "$work/game.txt" || { cat "$work/game.txt"; fail "no space in the recording"; }
echo ok

#!/bin/sh
# Usage: scale_whole.sh path/to/vossik
# scale = whole on a 3840x2160 screen: the picture is 2400x1800 (three screen
# pixels a game pixel), centred, black around it; and a click lands where that
# picture shows the info screen's start button. A bad value beside it is told of
# in one line, and the file stays as it was, as no setting changed.
set -eu
. "$(dirname "$0")/../support/display.sh"
game=$1
work=$(mktemp -d)
at_exit='rm -rf "$work"'
export SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME/vossik"
settings=$XDG_CONFIG_HOME/vossik/settings.ini
printf "scale = whole\nvolume = loud\n" >"$settings"
cp "$settings" "$work/before"
display_start 3840x2160
game_start "$game" --trace "$work/trace" 2>"$work/err"
wait_for_window "0,0 3840x2160"
wait_for_trace '"screen": "info"' 60 "$work/trace"
sleep 0.3  # the info screen's first frame is on the screen
import -window root "$work/shot.png"
box=$(convert "$work/shot.png" -trim -format "%wx%h%X%Y" info:)
[ "$box" = "2400x1800+720+180" ] || fail "the picture is at $box"
# Game pixel (640, 455) at 720 + 3 * 640, 180 + 3 * 455.
click_until '"screen": "game"' 10 2640 1545 "$work/trace"
xdotool key Escape
wait_for_exit "Escape to quit" 5
told="vossik: $settings:2: expected volume: a whole number from 0 to 100, not \"loud\"; the defaults stand in for what could not be read"
[ "$(cat "$work/err")" = "$told" ] || { cat "$work/err"; fail "the bad value was not told in its one line"; }
cmp -s "$settings" "$work/before" || fail "the settings file was written with no setting changed"
echo "ok: the picture at $box"

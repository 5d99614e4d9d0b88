#!/bin/sh
# The real Windows game under Wine keeps the player's settings in
# %APPDATA%\Vossik\settings.ini, the file the desktop game keeps: Alt+Enter to the
# window and M for no sound; started again, the game opens in the window, and its
# sound keys still say the sound is off. Then in full screen with scale = whole,
# the picture is the largest whole multiple, centred: 2400x1800 on 3000x2000
# (where the fit would be 2666x2000).
# Usage: settings_kept.sh WINE_FOLDER GAME.exe OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 out=$3
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session settings_kept
work=$out/settings-kept
rm -rf "$work"
mkdir -p "$work"
trace=$work/game.jsonl

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  [ -n "${settings:-}" ] && [ -f "$settings" ] && sed 's/^/  settings: /' "$settings"
  exit 1
}

screen_size=3000x2000
display_start $screen_size
appdata=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
settings=$(winepath -u "$appdata\\Vossik\\settings.ini" 2>/dev/null)
[ -n "$settings" ] || fail "no APPDATA folder in the prefix"
game_start wine "$game" --trace "$(winepath -w "$trace")" >"$work/game.log" 2>&1
wait_for_window "0,0 $screen_size"
wait_for_trace '"frame": ' 20 "$trace"
xdotool windowfocus "$window_id" 2>/dev/null || fail "the game's window would not take the keyboard"
xdotool key alt+Return
in_window() { window_matches "*" && [ "$(geometry "$window_id" | cut -d' ' -f2)" != "$screen_size" ]; }
wait_until "the game in a window" 10 in_window
xdotool key m
wait_until "the sound kept off" 5 grep -q "^mute = yes" "$settings"
grep -q "^fullscreen = no" "$settings" || fail "the window was not kept"
xdotool key alt+F4
wait_for_exit "the game to close" 10

game_start wine "$game" >"$work/game.log" 2>&1
wait_until "the game in a window again" 20 in_window
xdotool windowfocus "$window_id" 2>/dev/null || true
xdotool key m
wait_until "the sound key to turn the sound back on" 5 grep -q "^mute = no" "$settings"
xdotool key alt+F4
wait_for_exit "the game to close" 10

sed -i 's/^scale = fit/scale = whole/' "$settings"
game_start wine "$game" --window --trace "$(winepath -w "$trace")" >"$work/game.log" 2>&1
wait_until "the game in a window" 20 in_window
xdotool windowfocus "$window_id" 2>/dev/null || true
xdotool key alt+Return
wait_for_window "0,0 $screen_size"
wait_for_trace '"screen": "info"' 30 "$trace"
sleep 0.5
import -window root "$work/whole.png"
box=$(convert "$work/whole.png" -trim -format "%wx%h%X%Y" info:)
xdotool key alt+F4
wait_for_exit "the game to close" 10
[ "$box" = "2400x1800+300+100" ] || fail "the whole-multiple picture is at $box"
grep -q "^fullscreen = yes" "$settings" || fail "Alt+Enter after --window was not kept"
echo "ok: $settings kept the window and no sound; scale = whole at $box"

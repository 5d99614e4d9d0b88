#!/bin/sh
# Usage: window_scale.sh path/to/vossik
# The window follows the desktop's scale: at Xft.dpi 192 (200 %) it is 1600x1200
# on a 3840x2160 screen, but on a 1920x1080 one, where that would not fit, 800x600.
# window_scale = 3 asks for 2400x1800 whatever the desktop says.
set -eu
. "$(dirname "$0")/../support/display.sh"
game=$1
export SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME/vossik"
settings=$XDG_CONFIG_HOME/vossik/settings.ini
# window_size SCREEN SETTINGS SIZE: the window the game opens with SETTINGS on SCREEN.
window_size() {
  printf "fullscreen = no\n%s\n" "$2" >"$settings"
  display_start "$1" -noreset
  echo "Xft.dpi: 192" | xrdb -nocpp -merge
  game_start "$game"
  wait_for_window "* $3"
  kill "$pid"
  wait "$pid" || true
  pid=
  kill "$xvfb_pid"
  wait "$xvfb_pid" || true
  rm -f "$display_number_file"
}
window_size 3840x2160 "" 1600x1200
window_size 1920x1080 "" 800x600
window_size 3840x2160 "window_scale = 3" 2400x1800
echo ok

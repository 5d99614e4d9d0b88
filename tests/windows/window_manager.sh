#!/bin/sh
# The game's window under Wine with a window manager (openbox), as a desktop shows
# it: in the taskbar and in Alt+Tab with the game's icon, full screen and in the
# 800x600 window (each mode as the game starts in it); with Wine's sound turned off
# it plays on in silence.
# Usage: window_manager.sh WINE_FOLDER GAME.exe WINDOW_TOOL.exe OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 tool=$3 out=$4
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session window_manager  # Wine's sound turned off below stays in it
rm -rf "$out"
mkdir -p "$out"

fail() {
  echo "FAIL: $*"
  [ -f "$out/game.log" ] && sed 's/^/  game: /' "$out/game.log"
  exit 1
}

# The windows openbox manages that are named NAME (and of CLASS, when given). The
# window manager's own list: a walk of the whole tree meets windows that vanish
# under it, as Wine and openbox make and drop many small ones.
managed() {  # managed NAME [CLASS]
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ,); do
    props=$(xprop -id "$id" WM_NAME WM_CLASS 2>/dev/null) || continue
    echo "$props" | grep -qx "WM_NAME(STRING) = \"$1\"" || continue
    [ -z "${2:-}" ] || echo "$props" | grep -q "\"$2\"" || continue
    printf "%d\n" "$id"
  done
}
game_managed() {
  window=$(managed Vossik | head -n 1)
  [ -n "$window" ]
}
start_game() {  # start_game ARGS...: the game, and its one managed window in $window
  game_start wine "$game" "$@" >"$out/game.log" 2>&1
  wait_until "a window named Vossik that openbox manages" 10 game_managed
}
sized() {  # WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]
}
wait_for_size() {  # WIDTH HEIGHT
  wait_until "a ${1}x$2 window" 5 sized "$1" "$2"
}
check_taskbar() {  # MODE: the window is one a player can switch back to, with its icon
  props=$(xprop -id "$window")
  echo "$props" | grep -q '_NET_WM_ICON(CARDINAL)' || fail "$1: the window has no icon"
  echo "$props" | grep -q 'SKIP_TASKBAR' && fail "$1: the window is kept out of the taskbar"
  echo "$props" | grep -q 'SKIP_PAGER' && fail "$1: the window is kept out of the pager"
  echo "$props" | grep -q '_NET_WM_WINDOW_TYPE_UTILITY' && fail "$1: a utility window, not in Alt+Tab"
  echo "$1: icon $(echo "$props" | grep -c '_NET_WM_ICON(CARDINAL)') property, state:" \
    "$(echo "$props" | grep '_NET_WM_STATE(ATOM)' | cut -d= -f2)"
}
close_and_expect_end() {  # WHAT: closes the game's window; the game ends with status 0
  wine "$tool" close >/dev/null
  wait_for_exit "$1 to end the game" 10
  [ "$game_status" -eq 0 ] || fail "$1 ended the game with status $game_status"
}

display_start "$VOSSIK_WINE_SCREEN"
openbox_start

start_game
wait_for_size "${VOSSIK_WINE_SCREEN%x*}" "${VOSSIK_WINE_SCREEN#*x}"
check_taskbar "full screen"
close_and_expect_end "closing the full-screen window"

start_game --window --stats
wait_for_size 800 600
check_taskbar "started with --window"
close_and_expect_end "closing the window"
# --stats: the same seven figures as on the desktop, one a line.
tr -d '\r' <"$out/game.log" | grep -E '^[a-z ]+: [0-9.]+( ms| s)?$' >"$out/stats.txt" || true
[ "$(wc -l <"$out/stats.txt")" -eq 7 ] || fail "--stats printed $(wc -l <"$out/stats.txt") figures, not 7"
grep -q '^frames shown: [1-9]' "$out/stats.txt" || fail "--stats counted no frame"
sed 's/^/  --stats: /' "$out/stats.txt"

# No sound device: Wine with no audio driver at all, as a PC with none.
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >/dev/null 2>&1
trace=$out/silent.trace
start_game --window --trace "$(winepath -w "$trace")"
grep -q 'cannot open the sound device.*; playing without sound' "$out/game.log" ||
  fail "with no sound device the game did not say it plays without sound"
# Ten frames of the title after its sound, which played into nothing.
wait_until "ten frames of the title after its sound" 20 grep -q '"frame": 11,' "$trace"
head -n 1 "$trace" | grep -q '"sounds": \["Intro"\]' || fail "the title's first frame played no sound"
[ "$(managed Vossik | wc -l)" -eq 1 ] || fail "with no sound device a message box showed"
close_and_expect_end "closing the silent game"
echo "no sound device: $(grep 'sound device' "$out/game.log" | head -n 1), then status 0"

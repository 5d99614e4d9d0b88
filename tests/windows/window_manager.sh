#!/bin/sh
# The game's window under Wine with a window manager (openbox), as a desktop shows
# it: in the taskbar and in Alt+Tab with the game's icon, full screen and in the
# 800x600 window (each mode as the game starts in it); with Wine's sound turned off it plays on in silence.
# Usage: window_manager.sh WINE_FOLDER GAME.exe WINDOW_TOOL.exe OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 tool=$3 out=$4
. "$here/wine_env.sh" "$wine_folder"
wine_own_session window_manager  # Wine's sound turned off below stays in it
rm -rf "$out"
mkdir -p "$out"

game_pid="" wm_pid="" xvfb=""
fail() {
  echo "FAIL: $*"
  [ -f "$out/game.log" ] && sed 's/^/  game: /' "$out/game.log"
  exit 1
}
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  wine_session_stop  # before the display its programs use
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${VOSSIK_WINE_SCREEN}x24" -nolisten tcp 3>"$out/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$out/display")"
openbox >/dev/null 2>&1 &
wm_pid=$!
wm_up=""
for _ in $(seq 50); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    wm_up=1
    break
  fi
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended as it started"
  sleep 0.1
done
[ -n "$wm_up" ] || fail "waited 5 s for openbox to announce itself"
sleep 1  # openbox announces itself a moment before it manages windows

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
start_game() {  # start_game ARGS...: the game, and its one visible window in $window
  wine "$game" "$@" >"$out/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(managed Vossik | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.1
  done
  fail "no visible window named Vossik came in 10 s"
}
wait_for_size() {  # WIDTH HEIGHT
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && return 0
    sleep 0.1
  done
  fail "waited 5 s for a ${1}x$2 window; it is ${WIDTH}x$HEIGHT"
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
. "$here/game_end.sh"

start_game
wait_for_size "${VOSSIK_WINE_SCREEN%x*}" "${VOSSIK_WINE_SCREEN#*x}"
check_taskbar "full screen"
wine "$tool" close >/dev/null
expect_end 0 "closing the full-screen window did not end the game" "closing the full-screen window ended the game"

start_game --window --stats
wait_for_size 800 600
check_taskbar "started with --window"
wine "$tool" close >/dev/null
expect_end 0 "closing the window did not end the game" "closing the window ended the game"
# --stats: the same seven figures as on the desktop, one a line.
tr -d '\r' <"$out/game.log" | grep -E '^[a-z ]+: [0-9.]+( ms| s)?$' >"$out/stats.txt" || true
[ "$(wc -l <"$out/stats.txt")" -eq 7 ] || fail "--stats printed $(wc -l <"$out/stats.txt") figures, not 7"
grep -q '^frames shown: [1-9]' "$out/stats.txt" || fail "--stats counted no frame"
sed 's/^/  --stats: /' "$out/stats.txt"

# No sound device: Wine with no audio driver at all, as a PC with none.
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >/dev/null 2>&1
start_game --window
grep -q 'cannot open the sound device.*; playing without sound' "$out/game.log" ||
  fail "with no sound device the game did not say it plays without sound"
sleep 1  # a second of the title, with its sound played into nothing
kill -0 "$game_pid" 2>/dev/null || fail "with no sound device the game did not play on"
[ "$(managed Vossik | wc -l)" -eq 1 ] || fail "with no sound device a message box showed"
wine "$tool" close >/dev/null
expect_end 0 "closing the silent game did not end it" "closing the silent game ended it"
echo "no sound device: $(grep 'sound device' "$out/game.log" | head -n 1), then status 0"

#!/bin/sh
# Usage: menu_entry_game.sh DESKTOP_FILE [ROOT]
# Starts the game as its menu entry does: the entry's Exec line, with the search
# path a desktop started by systemd has (no /usr/games, no prefix of one's own),
# from a working folder of its own (so nothing is found by chance in the current
# one), under a virtual X display. ROOT, for an unpacked package, stands for /
# under the entry's full path. The title must show in a window
# whose class is the entry's StartupWMClass; then the start button is clicked, and
# Escape in play must end the game with status 0.
set -eu
entry=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=
[ $# -lt 2 ] || root=$(cd "$2" && pwd)
export SDL_AUDIODRIVER=dummy
exec "$(dirname "$0")/../support/on_display.sh" 800x600 sh -c '
  entry=$1; root=$2
  work=$(mktemp -d); trap "rm -rf \"$work\"" EXIT
  cd "$work"
  fail() { echo "FAIL: $*"; kill $pid 2>/dev/null; exit 1; }
  exec_line=$(sed -n "s/^Exec=//p" "$entry")
  wm_class=$(sed -n "s/^StartupWMClass=//p" "$entry")
  [ -n "$exec_line" ] && [ -n "$wm_class" ] || { echo "FAIL: no Exec or StartupWMClass in $entry"; exit 1; }
  # The trace says which screen each frame ran; it is written as each frame ends.
  case "$exec_line" in /*) exec_line=$root$exec_line ;; esac
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    $exec_line --trace "$work/trace.jsonl" 2>"$work/err" & pid=$!
  # Waits up to 30 s for the trace to show screen $1.
  await_screen() {
    for _ in $(seq 300); do
      grep -q "\"screen\": \"$1\"" "$work/trace.jsonl" 2>/dev/null && return 0
      kill -0 $pid 2>/dev/null || { cat "$work/err"; fail "the game ended before the $1 screen"; }
      sleep 0.1
    done
    fail "no $1 screen"
  }
  await_screen entry
  id=$(xdotool search --classname "^$wm_class\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] || fail "no window of class $wm_class: $(xprop -root _NET_CLIENT_LIST 2>&1)"
  xprop -id "$id" WM_CLASS | grep -q "\"$wm_class\", \"$wm_class\"" ||
    fail "window class $(xprop -id "$id" WM_CLASS)"
  # The title, drawn: many colours on the screen, not a blank one.
  colours=$(import -window root png:- | identify -format "%k" -)
  [ "$colours" -gt 8 ] || fail "the title screen shows $colours colours"
  await_screen info
  xdotool mousemove 640 455
  for _ in $(seq 50); do
    grep -q "\"screen\": \"game\"" "$work/trace.jsonl" && break
    xdotool click 1; sleep 0.2
  done
  await_screen game
  # Held until the game ends: it reads the keyboard once a frame.
  xdotool keydown Escape
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  xdotool keyup Escape
  kill -0 $pid 2>/dev/null && fail "the game did not quit on Escape"
  status=0; wait $pid || status=$?
  [ $status -eq 0 ] || { cat "$work/err"; fail "exit status $status"; }
  echo "ok: $exec_line showed the title in a $wm_class window and quit on Escape"
' sh "$entry" "$root"

#!/bin/sh
# Usage: window_toggle.sh path/to/vossik none|openbox
# Alt+Enter to the 800x600 window (a normal one: decorated, movable, in the
# taskbar, with its icon) and back to full screen, with or without a window
# manager; then the window is destroyed from outside, which ends the game like a
# close request: status 0, no X error text, and the --stats figures.
set -eu
export SDL_AUDIODRIVER=dummy
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  game=$1; wm=$2
  fail() { echo "FAIL: $*"; kill $pid 2>/dev/null; exit 1; }
  if [ "$wm" = openbox ]; then
    openbox >/dev/null 2>&1 & wmpid=$!
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    # openbox announces itself a moment before it manages windows: one mapped in
    # that moment can stay unmapped, which no player starting the game meets.
    sleep 1
  fi
  out=$(mktemp); err=$(mktemp)
  "$game" --stats >"$out" 2>"$err" & pid=$!
  window() {  # the game'"'"'s visible window, once there is exactly one
    for _ in $(seq 50); do
      ids=$(xdotool search --onlyvisible --name "^Vossik\$" 2>/dev/null || true)
      [ -n "$ids" ] && [ $(echo "$ids" | wc -l) -eq 1 ] && { echo $ids; return; }
      sleep 0.1
    done
    fail "no single game window"
  }
  geometry() { xwininfo -id $1 | awk "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width/{w=\$2} /Height/{h=\$2} END{print x\",\"y\" \"w\"x\"h}"; }
  # Waits until the one game window has the size (and place) asked for; prints its id.
  await() {
    for _ in $(seq 40); do
      id=$(window) || { echo "$id"; exit 1; }
      case "$(geometry $id)" in $1) echo $id; return;; esac
      sleep 0.1
    done
    fail "the window is $(geometry $id), not $1"
  }
  id=$(await "0,0 1280x1024") || fail "$id"

  sleep 0.5
  xdotool mousemove 640 512 key alt+Return
  id=$(await "* 800x600") || fail "$id"
  props=$(xprop -id $id)
  echo "$props" | grep -q "_NET_WM_ICON(CARDINAL)" || fail "no icon"
  echo "$props" | grep -q "SKIP_TASKBAR" && fail "kept out of the taskbar"
  echo "$props" | grep -q "_NET_WM_WINDOW_TYPE_UTILITY" && fail "a utility window, left out of Alt+Tab"
  if [ "$wm" = openbox ]; then
    echo "$props" | grep -q "_NET_FRAME_EXTENTS(CARDINAL) = [1-9]" || fail "no decorations"
    before=$(geometry $id | cut -d" " -f1)
    xdotool windowmove $id 100 80; sleep 0.5
    [ "$(geometry $id | cut -d" " -f1)" != "$before" ] || fail "the window cannot be moved"
    eval $(xdotool getwindowgeometry --shell $id)
    xdotool mousemove $((X + 400)) $((Y + 300))
  else
    eval $(xdotool getwindowgeometry --shell $id)
    xdotool mousemove $((X + 400)) $((Y + 300))
  fi

  xdotool key alt+Return
  id=$(await "0,0 1280x1024") || fail "$id"

  xdotool windowclose $id
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "the game went on without its window"
  status=0; wait $pid || status=$?
  [ $status -eq 0 ] || fail "exit status $status"
  if grep -q "X Error\|BadWindow" "$err"; then cat "$err"; fail "X error text"; fi
  # One line per figure.
  [ $(grep -cE "^[a-z ]+: [0-9.]+( ms| s)?\$" "$out") -eq 7 ] || { cat "$out"; fail "--stats lines"; }
  grep -q "^frames shown: [1-9]" "$out" || fail "no frames counted"
  [ -n "${wmpid:-}" ] && kill $wmpid
  echo "ok ($wm)"
' sh "$1" "$2"

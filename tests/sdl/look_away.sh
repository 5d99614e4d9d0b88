#!/bin/sh
# Usage: look_away.sh path/to/vossik path/to/vossik-replay full|window
# Under openbox, in play: another window takes the keyboard for 3 s (no frame
# may pass meanwhile), then Alt+Tab brings the game back (it is a normal window,
# in full screen in the window manager's full-screen state) and play goes on;
# then the same for a second minimised.
# The recorded session then replays to the same trace, byte for byte.
set -eu
export SDL_AUDIODRIVER=dummy
exec "$(dirname "$0")/../support/on_display.sh" 800x600 sh -c '
  game=$1; replay=$2; mode=$3
  dir=$(mktemp -d)
  fail() { echo "FAIL: $*"; kill $pid 2>/dev/null; kill ${other:-} ${wmpid:-} 2>/dev/null; exit 1; }
  openbox >/dev/null 2>&1 & wmpid=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  sleep 1  # openbox announces itself a moment before it manages windows
  flag=; [ "$mode" = window ] && flag=--window
  "$game" $flag --record "$dir/game.txt" --trace "$dir/live.jsonl" >/dev/null 2>&1 & pid=$!
  frames() { grep -c "\"screen\": \"$1\"" "$dir/live.jsonl" || true; }
  active() { xprop -root _NET_ACTIVE_WINDOW | sed "s/.*# //"; }
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^Vossik\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no game window"
  state=$(xprop -id $id _NET_WM_STATE)
  case "$state" in *SKIP_TASKBAR*|*SKIP_PAGER*) fail "kept out of the taskbar: $state";; esac
  if [ "$mode" = full ]; then
    case "$state" in *_NET_WM_STATE_FULLSCREEN*) ;; *) fail "not in the full-screen state: $state";; esac
  fi
  for _ in $(seq 120); do [ $(frames info) -ge 1 ] && break; sleep 0.1; done
  eval $(xdotool getwindowgeometry --shell $id)
  for _ in $(seq 20); do
    [ $(frames game) -ge 1 ] && break
    xdotool mousemove $((X + 640)) $((Y + 455)) click 1; sleep 0.3
  done
  [ $(frames game) -ge 1 ] || fail "play did not start"
  xdotool keydown space  # held as the player looks away: no throw while away
  xmessage -name other "another window" & other=$!
  for _ in $(seq 50); do [ $(( $(active) )) -ne $((id)) ] && [ $(( $(active) )) -ne 0 ] && break; sleep 0.1; done
  [ $(( $(active) )) -ne $((id)) ] || fail "the other window did not take the keyboard"
  xdotool keyup space
  sleep 0.3
  held=$(frames game)
  sleep 3
  [ $(frames game) -eq $held ] || fail "$(( $(frames game) - held )) frames passed while away"
  xdotool key alt+Tab
  for _ in $(seq 50); do [ $(( $(active) )) -eq $((id)) ] && break; sleep 0.1; done
  [ $(( $(active) )) -eq $((id)) ] || fail "Alt+Tab did not bring the game back"
  for _ in $(seq 50); do [ $(frames game) -ge $((held + 5)) ] && break; sleep 0.1; done
  [ $(frames game) -ge $((held + 5)) ] || fail "play did not go on"
  xdotool windowminimize $id
  for _ in $(seq 50); do xprop -id $id _NET_WM_STATE | grep -q HIDDEN && break; sleep 0.1; done
  sleep 0.3
  held=$(frames game)
  sleep 1
  [ $(frames game) -eq $held ] || fail "$(( $(frames game) - held )) frames passed while minimised"
  xdotool windowactivate $id
  for _ in $(seq 50); do [ $(frames game) -ge $((held + 5)) ] && break; sleep 0.1; done
  [ $(frames game) -ge $((held + 5)) ] || fail "play did not go on after the window came back"
  xdotool keydown Escape; sleep 0.3; xdotool keyup Escape
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "Escape did not quit"
  status=0; wait $pid || status=$?
  [ $status -eq 0 ] || fail "exit status $status"
  "$replay" --script "$dir/game.txt" --trace "$dir/replay.jsonl"
  cmp "$dir/live.jsonl" "$dir/replay.jsonl" || fail "the replay differs"
  kill $other $wmpid 2>/dev/null || true
  echo "ok ($mode): $held play frames before looking away, none while away, replay equal"
  rm -rf "$dir"
' sh "$1" "$2" "$3"

#!/bin/sh
# Usage: screensaver.sh path/to/vossik
# The screensaver may start on the title and in a pause, where the player may have
# walked away, and not in play: with the server's timeout at one second, it comes
# on while the title runs and while the game is paused, and stays off through
# two idle seconds of play before the pause and after it. Read with libXss.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/display.sh"
game=$1
export SDL_AUDIODRIVER=dummy
trace=$(mktemp)
at_exit='rm -f "$trace"'
display_start 800x600

saver() { python3 "$here/screensaver_state.py"; }
saver_on() { saver | grep -q "^on "; }
# Idle for two seconds, twice the timeout: the saver is off (or held) if it ever will be.
idle_long() { [ "$(saver | cut -d" " -f2)" -ge 2000 ]; }
expect_held() {
  wait_until "two idle seconds $1" 10 idle_long
  state=$(saver)
  case "$state" in on*) fail "the screensaver came on $1 ($state)" ;; esac
}

game_start "$game" --trace "$trace" 2>/dev/null
wait_for_trace '"screen": "entry"' 30 "$trace"
# Once the game is connected: with no client left the server resets its settings.
xset s 1 1
wait_until "the screensaver on the title" 10 saver_on
click_until '"screen": "game"' 30 640 455 "$trace"
expect_held "in play"
xdotool mousemove 712 525 click 1
wait_until "the screensaver in a pause" 10 saver_on
xdotool key F1
expect_held "in play after the pause"
xdotool keydown Escape
wait_until "the game to quit on Escape" 10 sh -c "! kill -0 $pid 2>/dev/null"
xdotool keyup Escape
status=0; wait "$pid" || status=$?; pid=
[ $status -eq 0 ] || fail "exit status $status"
echo "ok: the screensaver came on on the title and in a pause, not in play"

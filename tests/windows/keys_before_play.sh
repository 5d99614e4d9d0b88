#!/bin/sh
# The real Windows game under Wine: Escape and Space tapped while the title and the
# info screen run (they read no keys) must not reach play. After the start button the
# game plays on, no rock is thrown and it does not end; then Escape in play quits.
# Read from the game's own trace.
# Usage: keys_before_play.sh WINE_FOLDER GAME.exe OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 out=$3
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session keys_before_play
work=$out/keys-before-play
rm -rf "$work"
mkdir -p "$work"
trace=$work/game.jsonl

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  [ -f "$trace" ] && echo "  the trace's last line: $(tail -n 1 "$trace")"
  [ -n "${window_id:-}" ] && echo "  the game's window: $(geometry "$window_id" 2>/dev/null)"
  exit 1
}

play_frames() { grep -c '"screen": "game"' "$trace" || true; }
has_play_frames() { [ "$(play_frames)" -ge "$1" ]; }
# Escape and Space, each let go well within a frame, a few times over.
taps() {
  for _ in 1 2 3; do
    xdotool key Escape
    sleep 0.12
    xdotool key space
    sleep 0.12
  done
}

display_start "$VOSSIK_WINE_SCREEN"
game_start wine "$game" --trace "$(winepath -w "$trace")" >"$work/game.log" 2>&1
game_window
xdotool windowfocus "$window_id" 2>/dev/null || fail "the game's window would not take the keyboard"
wait_for_trace '"screen": "entry"' 20 "$trace"
taps
wait_for_trace '"screen": "info"' 20 "$trace"
taps
# The last taps outlive a frame of the info screen before the click.
frames=$(wc -l <"$trace")
wait_until "two frames after the last tap" 5 eval '[ "$(wc -l <"$trace")" -ge $((frames + 2)) ]'
# The start button (640,455 in the game's pixels) where the letterbox puts it in the window.
place=$(geometry "$window_id")
set -- $(echo "$place" | tr ',x' '  ')  # X Y WIDTH HEIGHT
box_h=$(($4 < $3 * 3 / 4 ? $4 : $3 * 3 / 4))
box_w=$((box_h * 4 / 3))
click_x=$(($1 + ($3 - box_w) / 2 + 640 * box_w / 800))
click_y=$(($2 + ($4 - box_h) / 2 + 455 * box_h / 600))
click_until '"screen": "game"' 10 "$click_x" "$click_y" "$trace"
first=$(play_frames)
wait_until "ten play frames after the first" 10 has_play_frames $((first + 10))
grep '"screen": "game"' "$trace" | grep -q '"BoyShoot"' && fail "a Space tapped before play threw a rock"
xdotool keydown Escape
sleep 0.3
xdotool keyup Escape
wait_for_exit "Escape in play to quit" 10
[ "$game_status" -eq 0 ] || fail "Escape in play quit with status $game_status"
echo "ok: $(play_frames) play frames after taps on the title and the info screen, no rock;" \
  "Escape in play quits"

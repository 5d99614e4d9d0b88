#!/bin/sh
# The real Windows game under Wine and openbox. In play the key labelled Y on a
# German layout (virtual key Y, the scan code of a US keyboard's Z) reaches the
# game as its Y: the recording says `down y`. Minimised for 3 s no frame passes;
# restored, play goes on from the same frame.
# Usage: look_away.sh WINE_FOLDER GAME.exe WINDOW_TOOL.exe OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 tool=$3 out=$4
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session look_away
work=$out/look-away
rm -rf "$work"
mkdir -p "$work"
trace=$work/game.jsonl record=$work/game.rec

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  [ -f "$trace" ] && echo "  the trace's last line: $(tail -n 1 "$trace")"
  exit 1
}
frames() { wc -l <"$trace"; }
more_frames() { [ "$(frames)" -ge "$1" ]; }
hidden() { xprop -id "$window_id" _NET_WM_STATE WM_STATE 2>/dev/null | grep -q "HIDDEN\|Iconic"; }

display_start "$VOSSIK_WINE_SCREEN"
openbox_start
game_start wine "$game" --window --trace "$(winepath -w "$trace")" \
  --record "$(winepath -w "$record")" >"$work/game.log" 2>&1
game_window
wait_for_trace '"screen": "info"' 30 "$trace"
place=$(geometry "$window_id")
set -- $(echo "$place" | tr ',x' '  ')  # X Y WIDTH HEIGHT
box_h=$(($4 < $3 * 3 / 4 ? $4 : $3 * 3 / 4))
box_w=$((box_h * 4 / 3))
click_x=$(($1 + ($3 - box_w) / 2 + 640 * box_w / 800))
click_y=$(($2 + ($4 - box_h) / 2 + 455 * box_h / 600))
click_until '"screen": "game"' 10 "$click_x" "$click_y" "$trace"

# The key labelled Y on a German keyboard, held across a few frames. (Xvfb here
# takes no other layout, so the window tool gives the messages Windows would.)
wine "$tool" key 0x59 0x2c 400 >/dev/null || fail "no game window for the key"
wait_until "a frame after Y" 5 more_frames $(($(frames) + 1))

xdotool windowminimize "$window_id"
wait_until "the window minimised" 10 hidden
# Frames already under way when the window went reach the trace a moment later.
wait_until "the trace to stand still" 5 eval '[ "$(frames)" -eq "${last:-x}" ] || { last=$(frames); false; }'
held=$(frames)
sleep 3  # what is measured: three seconds away
[ "$(frames)" -eq "$held" ] || fail "$(($(frames) - held)) frames passed while minimised for 3 s"
xdotool windowactivate "$window_id" 2>/dev/null || xdotool windowmap "$window_id"
wait_until "play to go on after the restore" 10 more_frames $((held + 5))

xdotool keydown Escape
sleep 0.3
xdotool keyup Escape
wait_for_exit "Escape in play to quit" 10
[ "$game_status" -eq 0 ] || fail "Escape quit with status $game_status"
grep -q ' down y$' "$record" || fail "the key labelled Y did not record as y: $(grep ' down ' "$record" | head -n 3)"
echo "ok: the key labelled Y recorded as y on a German layout; no frame in 3 s minimised," \
  "play went on after the restore"

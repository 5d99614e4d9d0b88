#!/bin/sh
# Watching recorded games in the real Windows window under Wine: at 8x each gives
# the native replay's trace byte for byte (also with --draws), and the title carries
# the mark "Vossik (watching, 8x)". At 1x, F12 saves its PNG and the title keeps the
# mark (the note is on the picture); Escape stops watching with status 0, and the trace
# so far is the beginning of the native one.
# Usage: watch_window.sh WINE_FOLDER GAME.exe NATIVE_REPLAY DATA GAMES_FOLDER OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 replay=$3 data=$4 games=$5 out=$6
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session watch_window
work=$out/watch
rm -rf "$work"
mkdir -p "$work"

fail() {
  printf 'FAIL: %s\n' "$*"
  [ -n "${title:-}" ] && printf "  the window's last title: %s\n" "$title"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  exit 1
}

# watch SCRIPT TRACE ARGS...: the game watches SCRIPT, as `$pid`.
watch() {
  script=$1 trace=$2
  shift 2
  game_start wine "$game" --play "$(winepath -w "$script")" --trace "$(winepath -w "$trace")" \
    "$@" >"$work/game.log" 2>&1
}

# The one visible window with exactly this title (a case pattern), as `$window_id`.
titled() {
  ids=$(xdotool search --onlyvisible --name '^Vossik' 2>/dev/null) || return 1
  [ "$(echo "$ids" | wc -l)" -eq 1 ] || return 1
  title=$(xdotool getwindowname "$ids" 2>/dev/null) || return 1
  # shellcheck disable=SC2254  # the argument is a pattern
  case $title in $1) window_id=$ids && return 0 ;; esac
  return 1
}
wait_for_title() {  # PATTERN
  wait_until "a single visible window titled \"$1\"" 20 titled "$1"
}

expect_status() {  # STATUS WHAT SECONDS
  wait_for_exit "$2" "$3"
  [ "$game_status" -eq "$1" ] || fail "$2: status $game_status, not $1"
}

display_start "$VOSSIK_WINE_SCREEN"
for case in "handover_click" "untouched_lose --draws" "win_then_again --draws"; do
  set -- $case
  name=$1
  shift
  "$replay" --data "$data" --script "$games/$name.txt" --trace "$work/$name.native" "$@" \
    >/dev/null || fail "the native replay refused $name.txt"
  watch "$games/$name.txt" "$work/$name.watched" --speed 8 "$@"
  wait_for_title 'Vossik (watching, 8x)'
  expect_status 0 "the end of $name.txt watched at 8x" 60
  cmp "$work/$name.native" "$work/$name.watched" ||
    fail "$name.txt watched at 8x $* is not the native replay's trace"
  echo "$name.txt at 8x $*: $(wc -l <"$work/$name.watched") trace lines, the native replay's bytes"
done

# At 1x into play; F12 saves, the mark stays; Escape stops.
find "$WINEPREFIX/drive_c/users" "$HOME" -name 'vossik-*.png' -delete 2>/dev/null || true
name=win_then_again
watch "$games/$name.txt" "$work/stopped.watched" --draws  # as its native trace above
wait_for_title 'Vossik (watching, 1x)'
wait_for_trace '"screen": "game"' 20 "$work/stopped.watched"
xdotool windowfocus "$window_id" 2>/dev/null || fail "the watching window would not take the keyboard"
xdotool key F12
shot_saved() { [ -n "$(find "$WINEPREFIX/drive_c/users" "$HOME" -path '*Vossik/vossik-*.png' 2>/dev/null)" ]; }
wait_until "a PNG from F12 while watching" 10 shot_saved
wait_for_title 'Vossik (watching, 1x)'
xdotool keydown Escape
sleep 0.3
xdotool keyup Escape
expect_status 0 "Escape to stop watching" 10
tail -n 1 "$work/stopped.watched" | grep -q '^{"end": "stopped", "frame": [0-9]*}$' ||
  fail "watching stopped by Escape ends its trace with: $(tail -n 1 "$work/stopped.watched")"
head -n -1 "$work/stopped.watched" >"$work/stopped.passes"
cmp -n "$(stat -c %s "$work/stopped.passes")" "$work/stopped.passes" "$work/$name.native" ||
  fail "the trace watched until Escape is not the beginning of the native replay's"
echo "at 1x: F12 saved, the mark stayed; Escape stopped watching after" \
  "$(wc -l <"$work/stopped.passes") passes with status 0, the beginning of the native trace"

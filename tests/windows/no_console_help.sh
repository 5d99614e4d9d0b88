#!/bin/sh
# Started as Explorer starts it (no console, no standard handles), `--help` shows the
# option list in a box titled Vossik; OK ends the game with status 0 and the file that
# held the text is gone.
# Usage: no_console_help.sh WINE_FOLDER GAME.exe NO_CONSOLE.exe WINDOW_TOOL.exe
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 launcher=$3 tool=$4
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session no_console_help
work=$(mktemp -d)
at_exit='rm -rf "$work"'

display_start "$VOSSIK_WINE_SCREEN"
before=$(find "$WINEPREFIX/drive_c" -name 'vsk*.tmp' 2>/dev/null | wc -l)
game_start wine "$launcher" "$(winepath -w "$game")" --help
wine "$tool" box 30 >"$work/box" 2>/dev/null || fail "$(cat "$work/box")"
grep -q '^usage: vossik \[options\]' "$work/box" || fail "the box does not begin with the usage line: $(head -c 300 "$work/box")"
grep -q -- '--stats' "$work/box" || fail "the box does not list --stats"
wait_for_exit "the game to end after OK on its --help box" 20
[ "$game_status" -eq 0 ] || fail "the game ended with status $game_status after its --help box"
after=$(find "$WINEPREFIX/drive_c" -name 'vsk*.tmp' 2>/dev/null | wc -l)
[ "$after" -le "$before" ] || fail "the file that held the --help text is still in the temp folder"
echo "--help with no console: a box of $(wc -l <"$work/box") lines, status 0 after OK"

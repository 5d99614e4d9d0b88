#!/bin/sh
# The game's message boxes as a player reads them, from a folder with spaces and
# letters beyond ASCII: without its data folder the box names the one place the game
# looks, beside vossik.exe, once, in Windows' spelling with its letters intact; with a
# sound missing its first line names the file and what is wrong with it, and the
# game's own words come last. From a folder whose path is 300 characters long the
# game plays.
# Usage: message_boxes.sh WINE_FOLDER GAME.exe WINDOW_TOOL.exe DATA OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 tool=$3 data=$4 out=$5
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session message_boxes
display_start 1024x768
rm -rf "$out"
mkdir -p "$out"

# place_game FOLDER [MISSING]: the game and its data folder in FOLDER, without MISSING.
place_game() {
  rm -rf "$1"
  mkdir -p "$1"
  cp "$game" "$1/vossik.exe"
  cp -r "$data" "$1/data"
  [ -z "${2:-}" ] || rm -rf "${1:?}/$2"
}
# read_box FOLDER NAME: starts the game in FOLDER; the box's text into $out/NAME.txt
# (its OK button's text left out), and the game ends with status 1 after OK.
read_box() {
  game_start wine "$1/vossik.exe" >"$out/$2.log" 2>&1
  wine "$tool" box 20 | tr -d '\r' | sed '/^OK$/d' >"$out/$2.txt" ||
    fail "no message box came for $2: $(cat "$out/$2.txt")"
  wait_for_exit "the game to end after OK on the box for $2" 10
  [ "$game_status" -eq 1 ] || fail "the game ended with status $game_status after the box for $2"
}
show() { sed 's/^/  box: /' "$out/$1.txt"; }

folder="$out/Spiele ÄÖ/Vossik"
windows_folder=$(winepath -w "$folder")

place_game "$folder" data
read_box "$folder" no-data
show no-data
want="Vossik cannot go on: it could not find its data folder, $windows_folder\\data."
[ "$(head -n 1 "$out/no-data.txt")" = "$want" ] || fail "the box's first line is not: $want"
[ "$(grep -o ':\\' "$out/no-data.txt" | wc -l)" -eq 1 ] ||
  fail "the box names more than one place (a path of Windows' each time a drive is named)"
grep -q '/' "$out/no-data.txt" && fail "the box holds a path with forward slashes"
grep -q 'Unpack the zip again' "$out/no-data.txt" || fail "the box does not say what to do"

place_game "$folder" data/intro.wav
read_box "$folder" no-sound
show no-sound
want="Vossik cannot go on: it could not read $windows_folder\\data\\intro.wav (no such file)."
[ "$(head -n 1 "$out/no-sound.txt")" = "$want" ] || fail "the box's first line is not: $want"
[ "$(sed '/^$/d' "$out/no-sound.txt" | tail -n 1)" = "Unable to initialize DirectSound." ] ||
  fail "the box does not end with the game's own words"

# A folder whose Windows path (Z: and the path here) is 300 characters long, made of
# folders of at most 60 letters each (no name may pass 255).
long=$out/long
left=$((300 - 2 - $(printf '%s' "$long/Vossik" | wc -c)))
while [ "$left" -gt 0 ]; do
  part=$((left > 61 ? 60 : left - 1))
  long=$long/$(printf '%*s' "$part" '' | tr ' ' x)
  left=$((left - part - 1))
done
long=$long/Vossik
[ $(($(printf '%s' "$long" | wc -c) + 2)) -eq 300 ] || fail "the long folder is not 300 characters"
place_game "$long"
trace=$out/long.jsonl
game_start wine "$long/vossik.exe" --window --trace "$(winepath -w "$trace")" >"$out/long.log" 2>&1
wait_for_trace '"screen": "info"' 30 "$trace"
wine "$tool" close >/dev/null || fail "no window for the game in the long folder"
wait_for_exit "the game in the long folder to end" 10
[ "$game_status" -eq 0 ] || fail "the game in the long folder ended with status $game_status"
echo "from a folder of $(printf '%s' "$(winepath -w "$long")" | wc -c) characters the game played to the info screen"

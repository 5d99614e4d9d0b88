#!/bin/sh
# The real game under Wine on a virtual X display: it shows the title and the info
# screen exactly as the native replay draws them, letterboxed; a click on the start
# button through the letterbox starts play; Up and Down aim; Escape quits with status 0. Alt+Enter
# switches to an 800x600 window and back; closing the window quits with status 0; at
# 200% scaling the window is twice the size, drawn crisp.
# With a sound or a picture missing it shows a message box that names the file and
# says what to do, and ends with status 1.
# Screenshots are kept in OUT for people to look at.
# FRAME_PERIOD.exe, when given, prints the frame period and the wait's CPU.
# Usage: real_window.sh WINE_FOLDER GAME.exe WINDOW_TOOL.exe NATIVE_REPLAY DATA OUT [FRAME_PERIOD.exe]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 game=$2 tool=$3 replay=$4 data=$5 out=$6 frame_period=${7:-}
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session real_window  # the 200% scaling set below stays in it
work=$out/work
rm -rf "$out"
mkdir -p "$work"

fail() {
  echo "FAIL: $*"
  [ -n "${title:-}" ] && echo "  the window's last title: $title"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  exit 1
}

# A screen that is not 4:3, so that the game sits in a letterbox, at three times its
# size; tall enough for a window at 200% scaling.
screen_w=${VOSSIK_WINE_SCREEN%x*} screen_h=${VOSSIK_WINE_SCREEN#*x}
box_h=$screen_h box_w=$((screen_h * 800 / 600))
box_x=$(((screen_w - box_w) / 2)) box_y=0
scale=$((box_h / 600))

# What the native replay shows: the title's 72 frames, the info screen, the first
# seconds of play after the start button.
printf '74 click 640 455\n' > "$work/start.txt"
"$replay" --data "$data" --frames 73 --png "$work/native-title" >/dev/null
"$replay" --data "$data" --frames 200 --script "$work/start.txt" --png "$work/native-play" >/dev/null
signatures() { convert "$@" -format '%#\n' info:; }
signatures "$work"/native-title/frame-000[0-6]?.png "$work"/native-title/frame-0007[0-2].png \
  > "$work/title.sig"
info_sig=$(signatures "$work/native-title/frame-00073.png")
signatures "$work"/native-play/frame-00[01][0-9][0-9].png | tail -n +76 > "$work/play.sig"
# The boy's three aims (the arrows' scan codes carry the extended bit), in the
# part of the screen that only the boy's picture covers.
boy=155x203+600+260
printf '74 click 640 455\n80 down up\n81 up up\n90 down down\n91 up down\n92 down down\n93 up down\n' \
  > "$work/aim.txt"
"$replay" --data "$data" --frames 95 --script "$work/aim.txt" --png "$work/native-aim" >/dev/null
boy_sig() { convert "$1" -crop "$boy" +repage -format '%#' info:; }
aim_middle=$(boy_sig "$work/native-aim/frame-00078.png")
aim_high=$(boy_sig "$work/native-aim/frame-00085.png")
aim_low=$(boy_sig "$work/native-aim/frame-00095.png")
[ "$aim_middle" != "$aim_high" ] && [ "$aim_high" != "$aim_low" ] ||
  fail "the native replay shows the same boy at two aims"

# The screen's letterbox, brought back to the game's pixels.
shot() {  # takes a screenshot into $work/shot.png and prints the game picture's signature
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "${box_w}x${box_h}+${box_x}+${box_y}" +repage \
    -sample 800x600 -format '%#' info:
}
bars_black() {  # the bars beside the letterbox hold nothing but black
  convert "$work/shot.png" -crop "${box_x}x${screen_h}+0+0" +repage -format '%[max]' info: |
    grep -qx 0
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

display_start "$VOSSIK_WINE_SCREEN"

# Played with a recording and a trace, which the native replay must match byte for byte.
find "$WINEPREFIX/drive_c/users" "$HOME" -name 'vossik-*.png' -delete 2>/dev/null || true
game_start wine "$game" --record "$(winepath -w "$work/live.txt")" \
  --trace "$(winepath -w "$work/live.jsonl")" >"$work/game.log" 2>&1

# The title, then the info screen, which waits for the start button.
seen_title="" title_ticks="" title_time=""
info_shown() {  # one screenshot: notes the title's first frame, and tells whether the info screen shows
  sig=$(shot) || return 1
  if [ -z "$seen_title" ] && grep -qx "$sig" "$work/title.sig"; then
    seen_title=1
    cp "$work/shot.png" "$out/title.png"
    title_ticks=$(cpu_ticks "$pid") title_time=$(date +%s.%N)
  fi
  [ "$sig" = "$info_sig" ] || return 1
  cp "$work/shot.png" "$out/info.png"
  info_ticks=$(cpu_ticks "$pid") info_time=$(date +%s.%N)
}
wait_until "the info screen as the native replay draws it, letterboxed" 60 info_shown
[ -n "$seen_title" ] || fail "no screenshot showed a frame of the title before the info screen"
bars_black || fail "the letterbox bars are not black"
if [ -n "$title_ticks" ]; then
  awk -v t="$(getconf CLK_TCK)" -v a="$title_ticks" -v b="$info_ticks" -v s="$title_time" \
    -v e="$info_time" 'BEGIN { printf "CPU of the game on the title: %.1f%% of one core over %.1f s\n",
      100 * (b - a) / t / (e - s), e - s }'
fi

# The start button's centre, through the letterbox.
xdotool mousemove $((box_x + 640 * scale)) $((box_y + 455 * scale)) click 1
play_shown() {
  sig=$(shot) || return 1
  grep -qx "$sig" "$work/play.sig" || return 1
  cp "$work/shot.png" "$out/play.png"
}
wait_until "a frame of play as the native replay draws it, after a click on the start button" 20 \
  play_shown

game_window
xdotool windowfocus "$window_id" 2>/dev/null || fail "the game's window would not take the keyboard"
press() {  # held for a few frames, as a player does: the game reads the keyboard once a frame
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}
# The boy's part of the screen alone: a whole screenshot takes long enough on a busy
# machine that the untouched game (5.5 s of play) can end before the aims are seen.
boy_size=${boy%%+*} boy_at=${boy#*+}
boy_on_screen="$((${boy_size%x*} * scale))x$((${boy_size#*x} * scale))+$((box_x + ${boy_at%+*} * scale))+$((box_y + ${boy_at#*+} * scale))"
boy_shows() {  # SIGNATURE: whether the boy on screen is that picture (the last one in boy.png)
  import -window root -crop "$boy_on_screen" +repage "$work/boy.png" || return 1
  [ "$(convert "$work/boy.png" -sample "$boy_size" -format '%#' info:)" = "$1" ]
}
wait_for_boy() {  # SIGNATURE AIM: waits until the boy shows that aim
  wait_until "the boy to aim $2 (the last picture of him: $work/boy.png)" 10 boy_shows "$1"
}
wait_for_boy "$aim_middle" "at the middle when play starts"
press Up
wait_for_boy "$aim_high" "high after Up"
# Each press is seen, and its release too, before the next: a busy machine can stretch
# a frame past a short gap between two presses, and the game would see one long one.
press Down
wait_for_boy "$aim_middle" "at the middle after Down"
sleep 0.3
press Down
wait_for_boy "$aim_low" "low after Down twice"
# F12: a PNG of the screen in Pictures\Vossik\; the picture's strip says so (the
# title stays the game's), and so does the line on stderr.
xdotool key F12
shot_file="" title=""
screenshot_told() {  # a PNG in Pictures\Vossik, and the line names it
  title=$(xdotool getwindowname "$window_id" 2>/dev/null) || return 1
  shot_file=$(find "$WINEPREFIX/drive_c/users" "$HOME" -path '*Vossik/vossik-*.png' 2>/dev/null |
    head -n 1)
  [ -n "$shot_file" ] || return 1
  tr -d '\r' <"$work/game.log" | grep -q 'screenshot saved as .*Vossik.vossik-.*\.png$'
}
wait_until "a PNG from F12 in Pictures\Vossik and the line saying so" 10 screenshot_told
# The note on the picture: a dark band with white letters across the bottom middle
# (game rows 556-586, where play shows only lit ground), gone again after a couple
# of seconds.
read_band() {
  import -window root "$work/band.png"
  convert "$work/band.png" -crop "${box_w}x${box_h}+${box_x}+${box_y}" +repage -sample 800x600 \
    -crop 250x30+275+556 +repage "$work/band.png"
  band_lit=$(convert "$work/band.png" -channel RGB -separate -evaluate-sequence max \
    -threshold 16% -format '%[fx:mean]' info:)
  band_ink=$(convert "$work/band.png" -channel RGB -separate -evaluate-sequence min \
    -threshold 90% -format '%[fx:mean]' info:)
}
note_shown() {
  read_band && awk -v l="$band_lit" -v i="$band_ink" 'BEGIN { exit !(l < 0.5 && i > 0.03) }'
}
note_gone() { read_band && awk -v l="$band_lit" 'BEGIN { exit !(l > 0.8) }'; }
wait_until "the note of F12 on the picture (see work/band.png)" 3 note_shown
cp "$work/band.png" "$out/f12-note.png"
wait_until "the note to go" 6 note_gone
[ "$title" = Vossik ] || fail "F12 changed the title to: $title"
[ "$(identify -format '%wx%h' "$shot_file")" = 800x600 ] || fail "the F12 picture is not 800x600"
printf 'F12: %s, %s bytes; the title read: %s\n' "$shot_file" "$(stat -c %s "$shot_file")" "$title"
xdotool keydown Escape
sleep 0.5
xdotool keyup Escape
# expect_status STATUS WHAT SECONDS: the game ends, within SECONDS, with STATUS ("any": any).
expect_status() {
  wait_for_exit "$2" "$3"
  [ "$1" = any ] || [ "$game_status" -eq "$1" ] || fail "$2: status $game_status, not $1"
}
expect_status 0 "the game to quit on Escape" 10
echo "title, info screen, start button, Up and Down, Escape: ok (screenshots in $out)"
"$replay" --data "$data" --script "$work/live.txt" --trace "$work/replay.jsonl" >/dev/null ||
  fail "the native replay refused the recording"
cmp "$work/live.jsonl" "$work/replay.jsonl" ||
  fail "the Windows game's --trace differs from the native replay of its --record"
echo "--record and --trace: $(wc -l <"$work/live.jsonl") trace lines, byte for byte the native replay's"

# Alt+Enter: the game in an 800x600 window, drawn pixel for pixel, and back to
# full screen; Alt+F4 asks the window to close, which quits as Escape does.
game_start wine "$game" >"$work/game.log" 2>&1
wait_for_window "0,0 ${screen_w}x$screen_h"
xdotool windowfocus "$window_id" 2>/dev/null || fail "the window would not take the keyboard"
xdotool key alt+Return
wait_for_window "* 800x600"
# window_shows SIZE: whether the game's window, WIDTHxHEIGHT at its place, shows a frame of
# the title or the info screen at that size.
window_shows() {
  place=$(geometry "$window_id") || return 1
  place=${place%% *}
  import -window root "$work/shot.png" || return 1
  sig=$(convert "$work/shot.png" -crop "$1+${place%,*}+${place#*,}" +repage -sample 800x600 \
    -format '%#' info:)
  grep -qx "$sig" "$work/title.sig" || [ "$sig" = "$info_sig" ]
}
wait_until "the 800x600 window to show the game pixel for pixel" 10 window_shows 800x600
cp "$work/shot.png" "$out/windowed.png"
xdotool key alt+Return
wait_for_window "0,0 ${screen_w}x$screen_h"
xdotool key alt+F4
expect_status 0 "the game to quit when its window was closed" 10
echo "Alt+Enter to an 800x600 window and back, Alt+F4 quits: ok"

# At 200% scaling the 800x600 window grows with the scale, to 1600x1200, and the
# game is drawn in it at exactly twice its size. (Wine does not stretch programs
# that are not DPI aware, so this cannot show that Windows would not.)
dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
dpi 192
game_start wine "$game" --window >"$work/game.log" 2>&1
wait_for_window "* 1600x1200"
wait_until "the 1600x1200 window to show the game at exactly twice its size" 10 \
  window_shows 1600x1200
cp "$work/shot.png" "$out/scaled-200.png"
xdotool windowfocus "$window_id" 2>/dev/null || fail "the scaled window would not take the keyboard"
xdotool key alt+F4
expect_status any "the game at 200% scaling to quit when its window was closed" 10
dpi 96
echo "200% scaling: a 1600x1200 window, drawn at twice the size: ok"

if [ -n "$frame_period" ]; then
  wine "$frame_period" || fail "the frame period could not be measured"
fi

# A missing file: the game's message box, read from the window as a player sees it:
# the file in Windows' spelling, what to do, the game's own words; OK ends the game
# with status 1.
missing_file() {  # missing_file NAME GAME_WORDS (NAME empty: the whole data folder)
  rm -rf "$work/missing"
  mkdir -p "$work/missing"
  cp "$game" "$work/missing/"
  cp -r "$data" "$work/missing/data"
  target=$work/missing/data${1:+/$1}
  rm -rf "$target"
  game_start wine "$work/missing/$(basename "$game")" >"$work/missing.log" 2>&1
  missing=${1:-data}
  wine "$tool" box 20 >"$work/box.txt" 2>/dev/null ||
    fail "with $missing missing no message box came: $(cat "$work/box.txt")"
  tr -d '\r' <"$work/box.txt" >"$out/box-$missing.txt"
  windows_name=$(winepath -w "$target" 2>/dev/null)
  grep -qF "$windows_name" "$out/box-$missing.txt" ||
    fail "the box does not name $windows_name: $(cat "$out/box-$missing.txt")"
  grep -q 'Unpack the zip again' "$out/box-$missing.txt" || fail "the box does not say what to do"
  grep -qF "$2" "$out/box-$missing.txt" || fail "the box does not end with the game's words $2"
  expect_status 1 "the game to end after OK on the box for missing $missing" 10
  printf 'missing %s: the box names %s, then status 1\n' "$missing" "$windows_name"
}
missing_file intro.wav "Unable to initialize DirectSound."
grep -q 'intro\.wav: no such file' "$work/missing.log" || fail "stderr does not name intro.wav"
missing_file title1.bmp "title1.bmp (no such file)"
sed 's/^/  box: /' "$out/box-title1.bmp.txt"
missing_file "" "could not find its data folder"
rm -rf "$work"/native-* "$work/missing"  # kept only when a check fails

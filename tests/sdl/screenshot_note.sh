#!/bin/sh
# Usage: screenshot_note.sh path/to/vossik WIDTHxHEIGHT [folder for the screen's picture]
# In full screen, F12 saves the screenshot and says so on the picture itself: the
# strip at the bottom shows "Screenshot saved: ..." in white on dark, scaled with
# the frame, and is gone again after a couple of seconds. The saved file is the
# game's 800x600 frame. With a folder, the screen with the strip is kept there.
set -eu
. "$(dirname "$0")/../support/display.sh"
game=$1 size=$2 keep=${3:-}
work=$(mktemp -d)
at_exit='rm -rf "$work"'
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/home"
display_start "$size"
openbox_start
game_start "$game" --trace "$work/trace" 2>"$work/err"
game_window
on_info() { grep -q '"screen": "info"' "$work/trace"; }
wait_until "the info screen" 30 on_info

# The strip's band, in screen pixels: game rows 555 to 585, columns 250 to 550.
width=${size%x*} height=${size#*x}
scale=$(echo "if ($width * 600 < $height * 800) $width / 800 else $height / 600" | bc -l)
left=$(echo "($width - 800 * $scale) / 2 + 250 * $scale" | bc -l | cut -d. -f1)
top=$(echo "($height - 600 * $scale) / 2 + 555 * $scale" | bc -l | cut -d. -f1)
crop="$(echo "300 * $scale" | bc | cut -d. -f1)x$(echo "30 * $scale" | bc | cut -d. -f1)+${left:-0}+${top:-0}"
band() { import -window root -crop "$crop" +repage "$1" 2>/dev/null; }
changed() {  # how many of the band's pixels differ from the picture before F12
  band "$work/now.png" || return 1
  compare -metric AE "$work/before.png" "$work/now.png" null: 2>&1 | cut -d" " -f1
}
pixels=$(echo "300 * $scale * 30 * $scale" | bc | cut -d. -f1)
note_shown() { [ "$(changed)" -gt $((pixels / 10)) ]; }  # the band and its letters
note_gone() { [ "$(changed)" -lt $((pixels / 100)) ]; }
steady() {  # the info screen drawn and still: the band the same twice over
  band "$work/before.png" && [ "$(changed)" -eq 0 ]
}
wait_until "the info screen to stand still" 10 steady

saved() { [ -n "$(find "$work/home/vossik" -name 'vossik-*.png' 2>/dev/null)" ]; }
xdotool key F12
wait_until "the screenshot file" 10 saved
wait_until "the note on the picture" 5 note_shown
[ -z "$keep" ] || import -window root "$keep/strip-$size.png"
grep -q "screenshot saved as $work/home/vossik/vossik-" "$work/err" || fail "no line on stderr"
file=$(find "$work/home/vossik" -name 'vossik-*.png')
[ "$(identify -format %wx%h "$file")" = 800x600 ] || fail "the screenshot is not the game's frame"
# The note goes by itself, a couple of seconds on.
wait_until "the note to go" 5 note_gone
echo "ok ($size): F12 saved $(basename "$file") and the picture said so"

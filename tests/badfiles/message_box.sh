#!/bin/sh
# The real game with a broken sound file and with no sound device.
# Usage: message_box.sh path/to/vossik path/to/data
# - The cause goes on the line before the game's message; the box that follows
#   waits for a click only where a player can give one, and SIGTERM ends it.
# - With no sound device and good files the game plays on, saying so once.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$(cd "$2" && pwd)
work=$(mktemp -d /tmp/vossik-messages-XXXXXX)
. "$here/../support/display.sh"
at_exit='rm -rf "$work"'
mkdir "$work/data"
cp "$game" "$work/vossik"
ln -s "$data"/* "$work/data/"
export SDL_AUDIODRIVER=dummy

expect_lines() {  # file, then the lines it must hold
  file=$1; shift
  printf '%s\n' "$@" > "$work/want"
  diff "$work/want" "$file" || fail "stderr differs from what is expected"
}

frames_in() {  # whether the trace FILE holds at least COUNT frames
  [ -f "$1" ] && [ "$(wc -l < "$1")" -ge "$2" ]
}

# No sound device: plays on, one line.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuch "$work/vossik" --trace "$work/silent.trace" \
  2>"$work/silent" & pid=$!
wait_until "ten frames played without a sound device" 20 frames_in "$work/silent.trace" 10
kill -TERM $pid
wait_for_exit "the game to end on SIGTERM" 10
expect_lines "$work/silent" \
  "vossik: cannot start the audio system: Audio target 'nosuch' not available; playing without sound"

# A closed standard output is never taken for the trace's: refused, under X too.
display_start 1024x768
status=0
timeout -s KILL 20 "$work/vossik" --trace - >&- 2>"$work/closed" || status=$?
[ $status -eq 2 ] || fail "--trace - with stdout closed: status $status"
expect_lines "$work/closed" "vossik: cannot write the trace to standard output: it is closed"
status=0
"$work/vossik" --record "$work/same.txt" --trace "$work/./same.txt" 2>"$work/same" || status=$?
[ $status -eq 2 ] || fail "--record and --trace into one file: status $status"
expect_lines "$work/same" "vossik: the recording and the trace cannot both go to $work/same.txt"

# With stderr closed under X, F12 saves its screenshot and its line goes nowhere:
# not into the X connection (which would freeze the game) nor the recording.
if command -v xdotool >/dev/null; then
  mkdir "$work/home"
  screenshot_saved() {  # presses F12 until a screenshot is there
    [ -n "$(find "$work/home" -name "*.png")" ] && return 0
    xdotool key F12 2>/dev/null
    return 1
  }
  XDG_DATA_HOME="$work/home" "$work/vossik" --window --record "$work/closed.txt" 2>&- & pid=$!
  game_window
  wait_until "a screenshot from F12 with stderr closed" 20 screenshot_saved
  kill -TERM $pid
  wait_for_exit "the game to end on SIGTERM after F12 with stderr closed (frozen?)" 5
  if grep -q "screenshot" "$work/closed.txt"; then fail "the screenshot line is in the recording"; fi
fi

rm "$work/data/intro.wav"
printf 'RIFF' > "$work/data/intro.wav"
broken="vossik: $work/data/intro.wav: not a WAV sound; save it as 16-bit PCM WAV, 1 or 2 channels"
message="vossik: Unable to initialize DirectSound."

# No screen to show a box on: the game ends at once.
status=0
SDL_VIDEODRIVER=dummy timeout 20 "$work/vossik" 2>"$work/dummy" || status=$?
[ $status -eq 1 ] || fail "dummy video: status $status"
expect_lines "$work/dummy" "$broken" "$message"

# With stderr closed, the messages go nowhere rather than into the recording.
status=0
SDL_VIDEODRIVER=dummy timeout 20 "$work/vossik" --record "$work/rec.txt" 2>&- || status=$?
[ $status -eq 1 ] || fail "stderr closed: status $status"
if grep -q "DirectSound\|intro.wav" "$work/rec.txt"; then fail "a message landed in the recording"; fi

# Started from a terminal: the terminal has the message, no box waits.
status=0
timeout 20 script -qec "$work/vossik" /dev/null >"$work/terminal" 2>&1 || status=$?
[ $status -eq 1 ] || fail "from a terminal: status $status"
grep -q "Unable to initialize DirectSound." "$work/terminal" || fail "no message on the terminal"

# Started from a desktop (stderr is no terminal): the box shows, names the cause,
# and SIGTERM ends the game while it waits.
box_shown() {
  xwininfo -root -tree | grep -q "\"Vossik\": ()"
}
"$work/vossik" 2>"$work/desktop" & pid=$!
wait_until "the message box" 20 box_shown
kill -TERM $pid
wait_for_exit "SIGTERM to end the game while its box waits" 5
wait_until "the box to go with the game" 5 eval '! box_shown'
expect_lines "$work/desktop" "$broken" "$message"

# A bad picture ends the game with no message of its own: from a desktop, a box
# still names it, as the line on stderr does.
rm "$work/data/intro.wav" "$work/data/background_entry.bmp"
ln -s "$data/intro.wav" "$work/data/intro.wav"
printf 'BM' > "$work/data/background_entry.bmp"
"$work/vossik" --window 2>"$work/picture" & pid=$!
wait_until "the box for a bad picture" 30 box_shown
kill -TERM $pid
wait_for_exit "SIGTERM to end the game while its box waits" 5
grep -q "background_entry.bmp" "$work/picture" || fail "the line does not name the picture"
echo "ok"

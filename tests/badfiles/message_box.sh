#!/bin/sh
# The real game with a broken sound file and with no sound device.
# Usage: message_box.sh path/to/vossik path/to/data
# - The cause goes on the line before the game's message; the box that follows
#   waits for a click only where a player can give one, and SIGTERM ends it.
# - With no sound device and good files the game plays on, saying so once.
set -eu
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$(cd "$2" && pwd)
work=$(mktemp -d /tmp/vossik-messages-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
cp "$game" "$work/vossik"
ln -s "$data"/* "$work/data/"
export SDL_AUDIODRIVER=dummy
fail() { echo "FAILED: $*"; exit 1; }

expect_lines() {  # file, then the lines it must hold
  file=$1; shift
  printf '%s\n' "$@" > "$work/want"
  diff "$work/want" "$file" || fail "stderr differs from what is expected"
}

# No sound device: plays on, one line.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuch "$work/vossik" 2>"$work/silent" & pid=$!
sleep 2
if ! kill -0 $pid 2>/dev/null; then
  status=0; wait $pid || status=$?
  cat "$work/silent"
  fail "the game did not play on without a sound device (status $status)"
fi
kill -TERM $pid; wait $pid || true
expect_lines "$work/silent" \
  "vossik: cannot start the audio system: Audio target 'nosuch' not available; playing without sound"

# A closed standard output is never taken for the trace's: refused, under X too.
status=0
xvfb-run -a timeout -s KILL 20 "$work/vossik" --trace - >&- 2>"$work/closed" || status=$?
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
  XDG_DATA_HOME="$work/home" xvfb-run -a sh -c '
    "$1" --window --record "$2/closed.txt" 2>&- & pid=$!
    for _ in $(seq 100); do
      xdotool search --onlyvisible --name "^Vossik\$" >/dev/null 2>&1 && break
      sleep 0.1
    done
    for _ in $(seq 50); do
      xdotool key F12
      [ -n "$(find "$2/home" -name "*.png")" ] && break
      sleep 0.2
    done
    [ -n "$(find "$2/home" -name "*.png")" ] || { echo "no screenshot"; kill -KILL $pid; exit 1; }
    kill -TERM $pid
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then echo "the game froze"; kill -KILL $pid; exit 1; fi
  ' sh "$work/vossik" "$work" || fail "F12 with stderr closed"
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
xvfb-run -a timeout 20 script -qec "$work/vossik" /dev/null >"$work/terminal" 2>&1 || status=$?
[ $status -eq 1 ] || fail "from a terminal: status $status"
grep -q "Unable to initialize DirectSound." "$work/terminal" || fail "no message on the terminal"

# Started from a desktop (stderr is no terminal): the box shows, names the cause,
# and SIGTERM ends the game while it waits.
xvfb-run -a sh -c '
  "$1" 2>"$2/desktop" & pid=$!
  for _ in $(seq 1 80); do
    xwininfo -root -tree | grep -q "\"Vossik\": ()" && break
    sleep 0.25
  done
  xwininfo -root -tree | grep -q "\"Vossik\": ()" || { echo "no message box"; kill -KILL $pid; exit 1; }
  kill -TERM $pid
  for _ in $(seq 1 20); do kill -0 $pid 2>/dev/null || break; sleep 0.25; done
  if kill -0 $pid 2>/dev/null; then echo "SIGTERM did not end the game"; kill -KILL $pid; exit 1; fi
  wait $pid || true
  sleep 0.5
  if xwininfo -root -tree | grep -q "\"Vossik\": ()"; then echo "the box outlived the game"; exit 1; fi
' sh "$work/vossik" "$work" || fail "desktop box"
expect_lines "$work/desktop" "$broken" "$message"
echo "ok"

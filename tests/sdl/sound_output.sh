#!/bin/sh
# The game's own WAV loader and the SDL host's conversion to the device format:
# the intro that the title screen plays reaches the (disk) sound device as loud as
# the file holds it. A sound read with the wrong sample size, rate or channel
# count would come out silent, noisy or at another level.
# Usage: sound_output.sh path/to/vossik path/to/data
set -eu
game=$1
data=$2
work=$(mktemp -d /tmp/vossik-sound-XXXXXX)
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" "$game" 2>/dev/null &
pid=$!
sleep 3
kill -TERM $pid
wait $pid || true
# The device: 16-bit stereo at 44100 Hz, as the SDL host asks for it.
heard=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/out.raw" -n trim 0 2 stat 2>&1)
held=$(sox "$data/intro.wav" -n trim 0 2 stat 2>&1)
peak() { echo "$1" | awk '/Maximum amplitude/ {print $3}'; }
rms() { echo "$1" | awk '/RMS +amplitude/ {print $3}'; }
echo "peak heard $(peak "$heard"), in the file $(peak "$held"); rms heard $(rms "$heard"), in the file $(rms "$held")"
awk -v a="$(peak "$heard")" -v b="$(peak "$held")" -v c="$(rms "$heard")" -v d="$(rms "$held")" \
  'BEGIN { exit !(b > 0.01 && a / b > 0.97 && a / b < 1.03 && c / d > 0.8 && c / d < 1.2) }' ||
  { echo "FAILED: the intro did not reach the device as the file holds it"; exit 1; }
echo ok

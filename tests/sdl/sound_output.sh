#!/bin/sh
# The game's own WAV loader and the SDL host's conversion to the device format:
# the intro that the title screen plays reaches the (disk) sound device as loud as
# the file holds it. A sound read with the wrong sample size, rate or channel
# count would come out silent, noisy or at another level. At volume = 50 in the
# player's settings it comes out at half that.
# Usage: sound_output.sh path/to/vossik path/to/data
set -eu
game=$1
data=$2
work=$(mktemp -d /tmp/vossik-sound-XXXXXX)
trap 'rm -rf "$work"' EXIT
# The player's settings of the test's own, never the home's.
export XDG_CONFIG_HOME="$work"
mkdir -p "$work/vossik"
peak() { echo "$1" | awk '/Maximum amplitude/ {print $3}'; }
rms() { echo "$1" | awk '/RMS +amplitude/ {print $3}'; }
held=$(sox "$data/intro.wav" -n trim 0 2 stat 2>&1)
# heard VOLUME: the stats of the first two seconds the device got at that volume.
heard() {
  echo "volume = $1" >"$work/vossik/settings.ini"
  rm -f "$work/out.raw"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" "$game" 2>/dev/null &
  pid=$!
  sleep 3
  kill -TERM $pid
  wait $pid || true
  # The device: 16-bit stereo at 44100 Hz, as the SDL host asks for it.
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/out.raw" -n trim 0 2 stat 2>&1
}
# level VOLUME LOW HIGH: the heard peak over the file's is between LOW and HIGH.
level() {
  got=$(heard "$1")
  echo "volume $1: peak heard $(peak "$got"), in the file $(peak "$held"); rms heard $(rms "$got"), in the file $(rms "$held")"
  awk -v a="$(peak "$got")" -v b="$(peak "$held")" -v c="$(rms "$got")" -v d="$(rms "$held")" \
    -v low="$2" -v high="$3" \
    'BEGIN { exit !(b > 0.01 && a / b > low && a / b < high && c / d > low * 0.8 && c / d < high * 1.2) }' ||
    { echo "FAILED: the intro did not reach the device at volume $1 as the file holds it"; exit 1; }
}
level 100 0.97 1.03
level 50 0.48 0.52
echo ok

#!/bin/sh
# Plays the real game for about 75 seconds under Xvfb, scripted with xdotool (throws at
# every aim and power, a new game after each end), records what SDL's mixer sends to
# the sound card with the disk audio driver, and prints the play part's peak, its RMS
# level and its extremes (a sample at full scale reads 1.0 or -1.0).
# Usage: measure_play_audio.sh path/to/vossik [seconds]
set -eu
game=$1
seconds=${2:-75}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw"
xvfb-run -a -s "-screen 0 800x600x24" sh -c '
  "$0" 2>/dev/null & pid=$!
  sleep 8
  for _ in 1 2 3 4; do xdotool mousemove 640 455 click 1; sleep 0.3; done
  end=$(( $(date +%s) + $1 ))
  n=0
  while [ $(date +%s) -lt $end ] && kill -0 $pid 2>/dev/null; do
    n=$((n + 1))
    case $((n % 5)) in
      0) xdotool keydown Up; sleep 0.25; xdotool keyup Up ;;
      2) xdotool keydown Down; sleep 0.25; xdotool keyup Down ;;
    esac
    xdotool keydown space; sleep 0.$((2 + n % 4)); xdotool keyup space
    sleep 0.2
    if [ $((n % 12)) -eq 0 ]; then xdotool keydown y; sleep 0.3; xdotool keyup y; fi
  done
  xdotool keydown Escape; sleep 0.5; xdotool keyup Escape
  sleep 1
  kill $pid 2>/dev/null || true
  wait $pid || true
' "$game" "$seconds"
# SDL_mixer opens 44.1 kHz, 16-bit stereo; the first 9 seconds are the title and info.
sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/out.raw" -n trim 9 stats 2>&1 |
  grep -E 'Pk lev dB|RMS lev dB|Max level|Min level|Pk count|Length s'

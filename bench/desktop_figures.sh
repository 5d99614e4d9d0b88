#!/bin/sh
# Whole-process figures of the real game under Xvfb at several screen sizes:
# the game's own --stats line, and its CPU share on the title and while playing
# (from /proc; the threads that ended before a reading are not counted).
# Usage: bench/desktop_figures.sh path/to/vossik [seconds of play] [WxH ...]
# Without sizes: 800x600 1280x1024 1920x1080 2560x1440 3840x2160.
set -eu
game=$1
play=${2:-20}
shift 2 2>/dev/null || shift $#
sizes=${*:-800x600 1280x1024 1920x1080 2560x1440 3840x2160}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

for size in $sizes; do
  echo "== $size"
  xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
    game=$0; size=$1; play=$2
    W=${size%x*}; H=${size#*x}
    # The start button (game pixel 640,455) through the letterbox.
    fw=$W; fh=$((W * 600 / 800))
    if [ $fh -gt $H ]; then fh=$H; fw=$((H * 800 / 600)); fi
    x=$(( (W - fw) / 2 + 640 * fw / 800 )); y=$(( (H - fh) / 2 + 455 * fh / 600 ))
    out=$(mktemp)
    "$game" --stats >"$out" 2>&1 & pid=$!
    # CPU nanoseconds of all threads of the game: finer than the 10 ms ticks of its stat file.
    cpu() { cat /proc/$pid/task/*/schedstat | awk "{t += \$1} END {print t}"; }
    # The title, once started: from 1 s to 7 s after the start.
    sleep 1
    title0=$(cpu); sleep 6; title1=$(cpu)
    sleep 1
    for _ in 1 2 3; do xdotool mousemove $x $y click 1; sleep 0.4; done
    sleep 1
    start=$(cpu); t0=$(date +%s.%N)
    end=$(( $(date +%s) + play ))
    # Play: throw rocks with some power, change the aim now and then.
    while [ $(date +%s) -lt $end ]; do
      xdotool keydown space; sleep 0.6; xdotool keyup space; sleep 0.4
      xdotool key Up; sleep 0.5; xdotool key Down; sleep 0.5
    done
    stop=$(cpu); t1=$(date +%s.%N)
    xdotool keydown Escape; sleep 0.5; xdotool keyup Escape  # held: a host without the latch needs it
    wait $pid || true
    hz=1000000000
    echo "cpu on the title: $(echo "scale=2; 100 * ($title1 - $title0) / $hz / 6" | bc) % of one core"
    echo "cpu in play: $(echo "scale=2; 100 * ($stop - $start) / $hz / ($t1 - $t0)" | bc) % of one core"
    cat "$out"; rm -f "$out"
  ' "$game" "$size" "$play"
done

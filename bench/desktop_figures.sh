#!/bin/sh
# Whole-process figures of the real game under Xvfb at several screen sizes: the
# game's own --stats lines, and its CPU share on the title and in busy play (a
# throw every second: the man is hit, the dog bitten and killed, Y starts again),
# read from /proc (the threads that ended before a reading are not counted), and
# the first frame as the X server sees it (bench/x_first_frame.py).
#
# Usage: bench/desktop_figures.sh path/to/vossik [seconds of play] [WxH ...]
#          without sizes: 800x600 1280x1024 1920x1080 2560x1440 3840x2160
#        bench/desktop_figures.sh --wm path/to/vossik [seconds of play] [WxH ...]
#          the same under openbox, with Alt+Enter to the window and back every
#          few seconds of play: the worst frame period across the switches
#        bench/desktop_figures.sh --run path/to/vossik WxH [seconds of play]
#          one quiet session (title, info, busy play, Escape), for timing the
#          whole process from outside, paired against another build
#        bench/desktop_figures.sh --busy path/to/vossik [seconds of play] [WxH ...]
#          busy play alone, full screen under openbox: the game's CPU share and,
#          beside it, the X server's (Xvfb's, read from /proc the same way)
#        bench/desktop_figures.sh --first path/to/vossik [runs] [WxH ...]
#          only the first frame on the X server, several runs a size, with no
#          window manager and in full screen under openbox: each run and the median
set -eu
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
wm=none
run=
busy=
case ${1:-} in
  --wm) wm=openbox; shift ;;
  --busy) wm=openbox; busy=1; shift ;;
  --run) run=1; shift ;;
  --first)
    game=$2; runs=${3:-7}
    shift 3 2>/dev/null || shift $#
    for size in ${*:-1920x1080 3840x2160}; do
      for manager in none openbox; do
        xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
          if [ "$3" = openbox ]; then
            openbox >/dev/null 2>&1 & wmpid=$!
            for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
            sleep 1
          fi
          for _ in $(seq "$4"); do python3 "$0" "$1" | sed "s/.*: //; s/ ms//"; done | sort -n | tr "\n" " " |
            awk -v size="$2" -v wm="$3" "{ print \"first frame on the X server, \" size \" (\" wm \"): \" \$0 \"ms, median \" \$(int((NF + 1) / 2)) \" ms\" }"
          [ -n "${wmpid:-}" ] && kill $wmpid 2>/dev/null
          true
        ' "$(dirname "$0")/x_first_frame.py" "$game" "$size" "$manager" "$runs"
      done
    done
    exit 0
    ;;
esac
game=$1
if [ -n "$run" ]; then
  sizes=$2; play=${3:-10}
else
  play=${2:-20}
  shift 2 2>/dev/null || shift $#
  sizes=${*:-800x600 1280x1024 1920x1080 2560x1440 3840x2160}
fi

for size in $sizes; do
  [ -n "$run" ] || echo "== $size ($wm)"
  xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
    game=$0; size=$1; play=$2; wm=$3; run=$4; busy=$5
    say() { [ -n "$run" ] || echo "$@"; }
    if [ "$wm" = openbox ]; then
      openbox >/dev/null 2>&1 & wmpid=$!
      for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
      sleep 1
    fi
    W=${size%x*}; H=${size#*x}
    # The start button (game pixel 640,455) through the letterbox.
    fw=$W; fh=$((W * 600 / 800))
    if [ $fh -gt $H ]; then fh=$H; fw=$((H * 800 / 600)); fi
    x=$(( (W - fw) / 2 + 640 * fw / 800 )); y=$(( (H - fh) / 2 + 455 * fh / 600 ))
    out=$(mktemp)
    "$game" --stats >"$out" 2>&1 & pid=$!
    # CPU nanoseconds of all threads of the game: finer than the 10 ms ticks of its stat file.
    cpu() { cat /proc/$pid/task/*/schedstat | awk "{t += \$1} END {print t}"; }
    # The X server of this display: the Xvfb that xvfb-run started with it.
    xpid=$(pgrep -f "^Xvfb $DISPLAY( |\$)" | head -n 1)
    xcpu() { cat /proc/$xpid/task/*/schedstat | awk "{t += \$1} END {print t}"; }
    # The title, once started: from 1 s to 7 s after the start.
    sleep 1
    title0=$(cpu); sleep 6; title1=$(cpu)
    sleep 1
    for _ in 1 2 3; do xdotool mousemove $x $y click 1; sleep 0.4; done
    sleep 1
    start=$(cpu); xstart=$(xcpu); t0=$(date +%s.%N)
    end=$(( $(date +%s) + play ))
    n=0
    # Busy play: a rock a second; Y now and then starts a new game once the dog is dead.
    while [ $(date +%s) -lt $end ]; do
      n=$((n + 1))
      xdotool keydown space; sleep 0.5; xdotool keyup space; sleep 0.5
      [ $((n % 10)) -eq 0 ] && xdotool key y
      if [ "$wm" = openbox ] && [ -z "$busy" ] && [ $((n % 4)) -eq 0 ]; then xdotool key alt+Return; fi
    done
    stop=$(cpu); xstop=$(xcpu); t1=$(date +%s.%N)
    xdotool keydown Escape; sleep 0.5; xdotool keyup Escape  # held: a host without the latch needs it
    wait $pid || true
    hz=1000000000
    say "cpu on the title: $(echo "scale=2; 100 * ($title1 - $title0) / $hz / 6" | bc) % of one core"
    say "cpu in busy play: $(echo "scale=2; 100 * ($stop - $start) / $hz / ($t1 - $t0)" | bc) % of one core," \
      "the X server $(echo "scale=2; 100 * ($xstop - $xstart) / $hz / ($t1 - $t0)" | bc) %"
    [ -n "$run" ] || [ -n "$busy" ] || cat "$out"
    rm -f "$out"
    [ -n "${wmpid:-}" ] && kill $wmpid 2>/dev/null
    true
  ' "$game" "$size" "$play" "$wm" "$run" "$busy"
  [ -n "$run" ] || [ -n "$busy" ] && continue
  # The first frame as the X server sees it, from the start of the process.
  xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
    if [ "$2" = openbox ]; then
      openbox >/dev/null 2>&1 & wmpid=$!
      for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
      sleep 1
    fi
    python3 "$0" "$1"
    [ -n "${wmpid:-}" ] && kill $wmpid 2>/dev/null
    true
  ' "$(dirname "$0")/x_first_frame.py" "$game" "$wm"
done

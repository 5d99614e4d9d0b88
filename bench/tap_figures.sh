#!/bin/sh
# Short key taps on the real game under Xvfb, counted from its own trace:
# rocks thrown for ten taps of Space held 0, 30 and 60 ms; aim moves for eight
# 40 ms taps of Up (each followed by one of Down); taps of Escape until it quits.
# The man soon reaches the dog; a tap of Y before each try starts a new game when
# the last one is over (Y does nothing while a game goes on).
# Usage: bench/tap_figures.sh path/to/vossik
set -eu
game=$1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

session() {  # session NAME COMMANDS...: plays, then taps Escape until the game quits
  xvfb-run -a -s "-screen 0 800x600x24" sh -c '
    game=$0; name=$1; taps=$2
    trace=$(mktemp)
    "$game" --trace "$trace" >/dev/null 2>&1 & pid=$!
    sleep 8
    for _ in 1 2 3; do xdotool mousemove 640 455 click 1; sleep 0.4; done
    sleep 1
    eval "$taps"
    escapes=0
    while kill -0 $pid 2>/dev/null && [ $escapes -lt 20 ]; do
      xdotool keydown Escape keyup Escape; escapes=$((escapes + 1)); sleep 0.5
    done
    wait $pid || true
    python3 - "$trace" "$name" $escapes <<PY
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
game = [l for l in lines if l.get("screen") == "game"]
shots = sum(l.get("sounds", []).count("BoyShoot") for l in game)
ups = sum(1 for a, b in zip(game, game[1:])
          if b["game"]["AimLevel"] > a["game"]["AimLevel"] and b["game"]["Counters"]["UpHeld"])
print(f"{sys.argv[2]}: rocks thrown {shots}, aim moved up {ups}, Escape taps to quit {sys.argv[3]}")
PY
    rm -f "$trace"
  ' "$game" "$1" "$2"
}

for ms in 0 30 60; do
  session "Space ${ms} ms x10" "for i in 1 2 3 4 5 6 7 8 9 10; do xdotool key y; sleep 0.2; xdotool keydown space sleep 0.$(printf %03d $ms) keyup space; sleep 0.6; done"
done
session "Up 40 ms x8" "for i in 1 2 3 4 5 6 7 8; do xdotool key y; sleep 0.2; xdotool keydown Up sleep 0.04 keyup Up; sleep 0.4; xdotool keydown Down sleep 0.04 keyup Down; sleep 0.4; done"

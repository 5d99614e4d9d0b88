#!/bin/sh
# Renders the game's key moments as PNGs, through the replay tool, so anyone can
# look at them without playing: title, info, strike, rock, pause, win, lose.
# Usage: make_shots.sh path/to/vossik-replay output-folder
set -eu
replay=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Play starts at pass 75 after a click on the start button at the end of pass 73.
start="74 click 640 455"

shoot() {  # name, script, frame to keep
  printf '%s\n' "$2" > "$work/$1.txt"
  "$replay" --script "$work/$1.txt" --frames "$3" --png "$work/$1" >/dev/null
  cp "$work/$1/frame-$(printf %05d "$3").png" "$out/$1.png"
}

shoot title-ring "" 60
shoot info "" 73
# With no input the man reaches the dog and lands his first blow on play update 27.
shoot strike "$start" 101
shoot rock-in-flight "$start
80 down space
86 up space" 88
shoot pause "$start
90 click 712 525" 92
shoot lose "$start" 155

# Three frames of power at the top aim, every four frames, drive the man away.
win="$start
76 down up
77 up up
78 down up
79 up up"
f=80
while [ $f -lt 700 ]; do
  win="$win
$f down space
$((f + 3)) up space"
  f=$((f + 4))
done
shoot win "$win" 700
echo "shots written to $out"

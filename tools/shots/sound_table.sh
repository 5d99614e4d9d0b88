#!/bin/sh
# Prints each sound's length, peak and RMS level, and its RMS level through a 150 Hz
# high-pass (about what a laptop or phone speaker can give back).
# Usage: sound_table.sh path/to/data
set -eu
data=$1
printf '%-14s %8s %9s %9s %14s\n' sound length_s peak_dBFS rms_dBFS rms_150Hz_dBFS
for f in "$data"/*.wav; do
  level() { sox "$f" -n "$@" stats 2>&1 | awk -v k="$key" '$0 ~ k { print $NF }'; }
  key='Length s'; len=$(level)
  key='Pk lev dB'; pk=$(level)
  key='RMS lev dB'; rms=$(level)
  hp=$(level highpass 150)
  printf '%-14s %8s %9s %9s %14s\n' "$(basename "$f" .wav)" "$len" "$pk" "$rms" "$hp"
done

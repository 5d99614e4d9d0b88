#!/bin/sh
# The peak memory of reading the largest scripts there are, through the replay
# tool and the game's --play (SDL's dummy drivers), from GNU time's "Maximum
# resident set size": a script the reader takes replays within 128 MB.
# - 9,000,000 lines of "5 up 1" (63 MB): refused at its millionth action and first;
# - 1,000,000 actions padded to 62 MB: the most the reader takes, replayed;
# - 64 Mi blank lines: read through and replayed without input.
# Usage: bench/script_memory.sh path/to/vossik-replay [path/to/vossik]
set -eu
replay=$1
game=${2:-}
work=$(mktemp -d /tmp/vossik-script-memory-XXXXXX)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
with open(work + "/9m.txt", "w") as out:
    out.write("5 up 1\n" * 9_000_000)
with open(work + "/1m.txt", "w") as out:
    out.write("".join("%d down space%s\n" % (i + 2, " " * 45) for i in range(1_000_000)))
with open(work + "/blank.txt", "w") as out:
    out.write("\n" * (64 << 20))
PY

peak() {  # peak WHAT COMMAND...: prints the command's peak in MiB, its status and its seconds
  what=$1; shift
  status=0
  /usr/bin/time -f "%M %e" -o "$work/time" "$@" >/dev/null 2>"$work/err" || status=$?
  read -r kib seconds <<TIME
$(tail -n 1 "$work/time")
TIME
  printf '%-34s peak %6.1f MiB  %5s s  status %s\n' "$what" "$(echo "$kib / 1024" | bc -l)" \
    "$seconds" "$status"
}

for script in 9m 1m blank; do
  peak "vossik-replay, $script" "$replay" --script "$work/$script.txt" --frames 100
  if [ -n "$game" ]; then
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy peak "vossik --play, $script" \
      timeout -s INT 3 "$game" --play "$work/$script.txt" --speed 8  # Ctrl+C after 3 s
  fi
done

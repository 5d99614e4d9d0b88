#!/bin/sh
# How far each throw's sound is from the frame that shows the throw, as the X
# server sees the frame and as SDL's disk audio driver plays the sound: a
# throw a second for a while, then for every throw the sound's start minus the
# time the throw's frame reached the X server (negative: the sound came first).
# Usage: bench/sound_sync.sh path/to/vossik [throws]
set -eu
game=$1
throws=${2:-12}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] && cp -r "$work" "$KEEP"; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
xvfb-run -a -s "-screen 0 800x600x24" sh -c '
  game=$0; work=$1; throws=$2; here=$3
  "$game" --trace "$work/trace" >/dev/null 2>&1 & pid=$!
  for _ in $(seq 50); do
    id=$(xdotool search --name "^Vossik\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    sleep 0.05
  done
  python3 "$here/x_damage_times.py" $id "$work/sound.raw" "$work/trace" >"$work/times" & watch=$!
  sleep 8
  for _ in 1 2 3; do xdotool mousemove 640 455 click 1; sleep 0.4; done
  sleep 1
  for _ in $(seq $throws); do xdotool keydown space; sleep 0.5; xdotool keyup space; sleep 0.5; done
  xdotool keydown Escape; sleep 0.5; xdotool keyup Escape
  wait $pid || true
  sleep 0.2; kill $watch 2>/dev/null || true
' "$game" "$work" "$throws" "$here"
python3 - "$work/times" "$work/sound.raw" <<'PY'
import json, statistics, struct, sys
RATE = 44100 * 4  # SDL_mixer's 44.1 kHz, 16-bit stereo
damages, lines = [], []
for row in open(sys.argv[1]):
    kind, t, rest = (row.rstrip("\n").split(" ", 2) + [""])[:3]
    if kind == "damage":
        damages.append((float(t), int(rest)))
    elif kind == "line" and rest.startswith("{\"frame\""):
        lines.append((float(t), json.loads(rest)))
# When the sound file's byte 0 was played: the earliest moment consistent with
# every size seen (a size is read after its bytes were written, never before).
zero = min(t - size / RATE for t, size in damages if size > 0)
raw = open(sys.argv[2], "rb").read()
samples = struct.unpack(f"<{len(raw) // 2}h", raw[: len(raw) // 2 * 2])
ms = 44100 // 1000 * 2
level = [max(abs(v) for v in samples[i : i + ms]) for i in range(0, len(samples) - ms, ms)]
# A sound starts where the level jumps well above that of the 10 ms before.
onsets = [i / 1000 + zero for i in range(10, len(level))
          if level[i] > 2 * max(level[i - 10 : i]) + 300 and level[i - 1] <= 2 * max(level[i - 11 : i - 1]) + 300]
lags = []
for t_line, line in lines:
    if line.get("screen") != "game" or "BoyShoot" not in line["sounds"]:
        continue
    # The throw's frame: its damage comes within a moment of its trace line
    # (the line is written as the frame goes to the server, and read within 1 ms).
    near_line = [t for t, _ in damages if abs(t - t_line) < 0.005]
    if not near_line:
        continue
    shown = min(near_line, key=lambda t: abs(t - t_line))
    near = [o for o in onsets if -0.2 <= o - shown <= 0.1]
    if near:
        lags.append(1000 * (min(near, key=lambda o: abs(o - shown)) - shown))
if not lags:
    sys.exit("no throw's sound found")
print(f"throws {len(lags)}: sound minus frame median {statistics.median(lags):.0f} ms, "
      f"from {min(lags):.0f} to {max(lags):.0f} ms")
PY

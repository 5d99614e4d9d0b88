#!/bin/sh
# How far each throw's sound is from the frame that shows the throw, as the X
# server sees the frame and as SDL's disk audio driver plays the sound: a
# throw a second for a while, then for every throw the sound's start minus the
# time the throw's frame reached the X server (negative: the sound came first).
#
# A sound is taken as played from the moment the mixer hands the buffer holding its
# start to the driver (the buffer's first byte then, the rest at the sample rate):
# the earliest a real device could sound it. The disk driver is handed 4,096-byte
# buffers (the game's 1,024 frames, 23 ms), but the file grows only as its stream
# is flushed, 8,192 bytes at a time, and the driver's clock runs a little off the
# system's (0.1-0.4 %). So each size seen at a moment says only that the buffer
# ending there was handed over by then; the earliest such moments (the lower hull
# of byte against time) give, throw by throw, when its buffer was handed over.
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
damages, lines = [], []
for row in open(sys.argv[1]):
    kind, t, rest = (row.rstrip("\n").split(" ", 2) + [""])[:3]
    if kind == "damage":
        damages.append((float(t), int(rest)))
    elif kind == "line" and rest.startswith("{\"frame\""):
        lines.append((float(t), json.loads(rest)))
chunk = 1024 * 4  # the buffer the mixer hands over: 1,024 frames of 16-bit stereo
# (byte, time): the buffer that starts at that byte began to play by then. The lower
# hull of those points follows the writes themselves, whatever the drift.
first_seen = {}
for t, size in damages:
    if size > 0:
        first_seen.setdefault(size - chunk, t)
points = sorted(first_seen.items())
hull = []
for b, t in points:
    while len(hull) >= 2 and (hull[-1][1] - hull[-2][1]) * (b - hull[-2][0]) >= (t - hull[-2][1]) * (hull[-1][0] - hull[-2][0]):
        hull.pop()
    hull.append((b, t))
if len(hull) < 2:
    sys.exit("the sound file never grew while the game ran")
def played_at(byte):
    """When `byte` of the file was played, from the hull's edge around it."""
    for (b0, t0), (b1, t1) in zip(hull, hull[1:]):
        if byte <= b1:
            break
    return t0 + (byte - b0) * (t1 - t0) / (b1 - b0)
raw = open(sys.argv[2], "rb").read()
samples = struct.unpack(f"<{len(raw) // 2}h", raw[: len(raw) // 2 * 2])
ms = 44100 // 1000 * 2
level = [max(abs(v) for v in samples[i : i + ms]) for i in range(0, len(samples) - ms, ms)]
# A sound starts where the level jumps well above that of the 10 ms before.
onsets = [played_at(i * ms * 2) for i in range(10, len(level))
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

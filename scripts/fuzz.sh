#!/bin/sh
# Builds the libFuzzer harnesses with clang (in build-fuzz/) and runs each one for
# SECONDS (default 60), seeded with the generated data folder. Inputs that crash
# are left in build-fuzz/findings/. Usage: scripts/fuzz.sh [SECONDS]
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
jobs=$(nproc); [ "$jobs" -gt 6 ] && jobs=6

cmake -S "$root/tests/fuzz" -B "$out" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j"$jobs" >/dev/null

# The game's own pictures and sounds are the seeds: make them if no build has.
data=${VOSSIK_DATA_DIR:-}
if [ -z "$data" ]; then
  for candidate in "$root/build-tests/bin/data" "$out/game/bin/data"; do
    [ -f "$candidate/intro.wav" ] && data=$candidate && break
  done
fi
if [ -z "$data" ]; then
  cmake -S "$root" -B "$out/game" -DVOSSIK_BUILD_TESTS=OFF -DVOSSIK_BUILD_BENCH=OFF >/dev/null
  cmake --build "$out/game" -j"$jobs" --target vossik_data >/dev/null
  data="$out/game/bin/data"
fi
mkdir -p "$out/seeds/bmp" "$out/seeds/wav" "$out/findings"
cp "$data"/*.bmp "$out/seeds/bmp/"
cp "$data"/*.wav "$out/seeds/wav/"
# And the forms the game's own data does not use: run-length pictures, wide samples.
cp "$root"/tests/fuzz/seeds/bmp/* "$out/seeds/bmp/"
cp "$root"/tests/fuzz/seeds/wav/* "$out/seeds/wav/"

status=0
for kind in bmp wav script; do
  seeds="$out/seeds/$kind"
  [ "$kind" = script ] && seeds="$root/tests/fuzz/seeds/script"
  mkdir -p "$out/corpus/$kind"
  echo "fuzzing the $kind reader for $seconds s"
  if ! "$out/${kind}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$out/findings/$kind-" "$out/corpus/$kind" "$seeds" \
      >"$out/$kind.log" 2>&1; then
    echo "the $kind reader failed: see $out/$kind.log and $out/findings/" >&2
    tail -n 30 "$out/$kind.log" >&2
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/$kind.log" | sed "s/^/  $kind /"
done
exit $status

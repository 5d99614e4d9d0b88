#!/bin/sh
# Builds Vossik and its replay tool (installing what is missing) and starts the
# game; arguments go to the game.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release \
  -DVOSSIK_BUILD_TESTS=OFF -DVOSSIK_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build" --target vossik vossik-replay -j"$(nproc)"
exec "$root/build/bin/vossik" "$@"

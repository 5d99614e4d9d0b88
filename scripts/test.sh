#!/bin/sh
# Builds Vossik with its tests (installing what is missing) and runs them all.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --tests
cmake -S "$root" -B "$root/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-tests" -j"$(nproc)"
cd "$root/build-tests"
ctest --output-on-failure -j"$(nproc)"
# The Windows build, cross-compiled, and its tests under Wine (reusing the data and
# the replay tool built above).
VOSSIK_NATIVE_BUILD="$root/build-tests" "$root/scripts/windows.sh" --tests

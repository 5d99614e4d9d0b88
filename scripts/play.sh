#!/bin/sh
# Builds Vossik and its replay tool in build-play/ (installing what is missing) and
# starts the game; arguments go to the game. build/ stays the developer's own.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
(cd "$root" && cmake --workflow --preset play >/dev/null)
exec "$root/build-play/bin/vossik" "$@"

#!/bin/sh
# Builds the Debian package build-package/vossik_<version>_<arch>.deb: a release
# build with Debian's hardening flags, installed for /usr in Debian's layout and
# packed by CPack (the package workflow of CMakePresets.json).
# Usage: scripts/package.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-package"
"$root/scripts/install-deps.sh" --package
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
rm -f "$out"/vossik_*.deb
(cd "$root" && cmake --workflow --preset package >/dev/null)
ls "$out"/vossik_*.deb

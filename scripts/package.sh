#!/bin/sh
# Builds the Debian package build-package/vossik_<version>_<arch>.deb: a release
# build with Debian's hardening flags, installed for /usr and packed by CPack.
# Usage: scripts/package.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-package"
"$root/scripts/install-deps.sh" --package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DVOSSIK_BUILD_TESTS=OFF \
  -DVOSSIK_BUILD_BENCH=OFF -DVOSSIK_DEBIAN_PACKAGE=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$out" -j"$(nproc)"
rm -f "$out"/vossik_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
ls "$out"/vossik_*.deb

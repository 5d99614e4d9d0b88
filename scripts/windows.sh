#!/bin/sh
# Builds Vossik for Windows with MinGW-w64 (installing what is missing):
#   build-windows/vossik.exe, build-windows/vossik-replay.exe (static, no DLL beyond
#   Windows' own), build-windows/vossik-windows.zip (the game, its data folder, a read-me,
#   the licence) and build-windows/Vossik-VERSION-setup.exe (the same folder as an
#   installer, made with NSIS).
# Usage: scripts/windows.sh [--tests]
#   --tests  also builds the Windows tests and runs them under Wine.
# The pictures and sounds are made by a native build's art generator: build-windows/native,
# or the native build folder named by VOSSIK_NATIVE_BUILD.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-windows
tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6

if [ "$tests" = ON ]; then
  "$root/scripts/install-deps.sh" --windows-tests
else
  "$root/scripts/install-deps.sh" --windows
fi

native=${VOSSIK_NATIVE_BUILD:-$out/native}
if [ -z "${VOSSIK_NATIVE_BUILD:-}" ]; then
  cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release \
    -DVOSSIK_BUILD_TESTS=OFF -DVOSSIK_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$native" --target vossik_data vossik_icons vossik-replay -j"$jobs"

# The windows preset of CMakePresets.json, on the native build's data and replay tool.
cross=$out/cross
export VOSSIK_NATIVE_BUILD="$native"
(cd "$root" && cmake --preset windows -DVOSSIK_BUILD_TESTS=$tests -DVOSSIK_PACKAGES_DIR="$out" >/dev/null &&
  cmake --build --preset windows -j"$jobs")

# The game beside its data folder, as a player unpacks it.
cp "$cross/bin/vossik.exe" "$cross/bin/vossik-replay.exe" "$out/"
rm -rf "$out/data"
cp -r "$native/bin/data" "$out/data"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cross/CMakeCache.txt")
installer=$out/Vossik-$version-setup.exe
# The same commit gives the same zip and the same installer: every file with the
# commit's time, in one order, no directory entries, times in UTC.
epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 315532800)
texts="README.txt LICENSE.txt"  # with Windows line ends, for Notepad
make_zip() {  # make_zip ZIP
  package=$out/package
  rm -rf "$package" "$1"
  mkdir -p "$package/Vossik"
  cp -r "$out/vossik.exe" "$out/data" "$package/Vossik/"
  for text in $texts; do cp "$cross/$text" "$package/Vossik/$text"; done
  find "$package" -exec touch -h -d "@$epoch" {} +
  (cd "$package" && find Vossik -type f ! -name README.txt ! -name LICENSE.txt | LC_ALL=C sort |
    TZ=UTC zip -qXD -@ "$1" &&
    for text in $texts; do TZ=UTC zip -qlXD "$1" "Vossik/$text" || exit 1; done)  # -l: CR LF
}
make_installer() {  # make_installer SETUP.exe: the zip's folder, as an installer
  folder=$out/installer/Vossik
  rm -rf "$out/installer" "$1"
  mkdir -p "$folder"
  cp -r "$out/package/Vossik/." "$folder/"
  for text in $texts; do sed 's/$/\r/' "$cross/$text" >"$folder/$text"; done
  find "$folder" -exec touch -h -d "@$epoch" {} +
  "$root/dist/windows/make_installer.sh" "$folder" "$version" "$native/icons/vossik.ico" "$1"
}
make_zip "$out/vossik-windows.zip"
make_installer "$installer"
echo "Windows build: $out/vossik.exe, $out/vossik-replay.exe, $out/vossik-windows.zip, $installer"

if [ "$tests" = ON ]; then
  (cd "$root" && ctest --preset windows -j"$jobs")
  # A second build from nothing gives the same game and the same zip, byte for byte.
  again=$out/cross-again
  rm -rf "$again"
  cmake -S "$root" -B "$again" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVOSSIK_BUILD_TESTS=OFF -DVOSSIK_DATA_SOURCE="$native/bin/data" \
    -DVOSSIK_ICON_FILE="$native/icons/vossik.ico" >/dev/null
  cmake --build "$again" --target vossik -j"$jobs" >/dev/null
  cmp "$cross/bin/vossik.exe" "$again/bin/vossik.exe" ||
    { echo "FAIL: two builds of the same commit made different vossik.exe files"; exit 1; }
  cp "$out/vossik-windows.zip" "$out/vossik-windows-first.zip"
  make_zip "$out/vossik-windows.zip"
  cmp "$out/vossik-windows-first.zip" "$out/vossik-windows.zip" ||
    { echo "FAIL: two zips of the same build differ"; exit 1; }
  cp "$installer" "$out/setup-first.exe"
  make_installer "$installer"
  cmp "$out/setup-first.exe" "$installer" ||
    { echo "FAIL: two installers of the same build differ"; exit 1; }
  rm -rf "$again" "$out/vossik-windows-first.zip" "$out/setup-first.exe"
  echo "reproducible: two builds made the same vossik.exe ($(stat -c %s "$cross/bin/vossik.exe") bytes)," \
    "the same zip ($(stat -c %s "$out/vossik-windows.zip") bytes)" \
    "and the same installer ($(stat -c %s "$installer") bytes)"
fi

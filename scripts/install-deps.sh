#!/bin/sh
# Installs the Debian/Ubuntu packages Vossik needs that are not there yet.
# Usage: scripts/install-deps.sh [--tests | --web | --package | --windows | --windows-tests]
set -eu

packages="build-essential cmake pkg-config zlib1g-dev libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfreetype-dev libgif-dev fonts-comic-neue"
if [ "${1:-}" = "--tests" ]; then
  packages="$packages libgtest-dev libbenchmark-dev nlohmann-json3-dev xvfb xauth xdotool x11-utils openbox icewm imagemagick sox weston bc"
  # The message box test, the fuzzers (clang with libFuzzer) and the sanitizer build.
  packages="$packages bsdutils clang libclang-rt-14-dev"
  # The installed tree's and the Debian package's checks (scripts/package.sh, tests/install/).
  packages="$packages desktop-file-utils appstream lintian dpkg-dev man-db"
  # The web build and its tests: emscripten, node, and Chromium driven by playwright-core.
  packages="$packages emscripten nodejs chromium"
  command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi
# The web build and its server (scripts/web.sh).
[ "${1:-}" = "--web" ] && packages="$packages emscripten nodejs python3"
# The Debian package (scripts/package.sh): dpkg-buildflags and dpkg-shlibdeps.
[ "${1:-}" = "--package" ] && packages="$packages dpkg-dev"
# The Windows build (scripts/windows.sh: the game, its zip, its NSIS installer) and its tests under Wine.
case "${1:-}" in
  --windows | --windows-tests)
    packages="$packages g++-mingw-w64-x86-64-posix libz-mingw-w64-dev zip nsis" ;;
esac
if [ "${1:-}" = "--windows-tests" ]; then
  packages="$packages googletest wine wine64 python3 nodejs xvfb xauth xdotool imagemagick"
fi

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
# The browser test's driver, from npm into tests/web (it uses the system's Chromium).
install_npm() {
  [ "${1:-}" = "--tests" ] || return 0
  web="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  [ -d "$web/node_modules/playwright-core" ] && return 0
  echo "Installing playwright-core into $web"
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
}

if [ -z "$missing" ]; then
  install_npm "${1:-}"
  exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
  echo "Please install these packages:$missing" >&2
  exit 1
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing:$missing"
# On a fresh machine the boot-time updates may hold dpkg's lock: wait for them.
lock="-o DPkg::Lock::Timeout=600"
$sudo apt-get $lock update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get $lock install -y -qq $missing
install_npm "${1:-}"

#!/bin/sh
# Builds Vossik with its tests (installing what is missing) and runs them all:
# the suite itself (with the real-window, install and web tests), the Debian
# package, the suite again under AddressSanitizer and UBSan, each fuzzer for ten
# seconds, the replay tool built without SDL, and the Windows build's tests under Wine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --tests
cmake -S "$root" -B "$root/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-tests" -j"$(nproc)"
cd "$root/build-tests"
ctest --output-on-failure -j"$(nproc)"

# The Debian package, built as scripts/package.sh builds it and checked unpacked:
# its dependencies, lintian, its files, its replay tool and its menu entry.
"$root/scripts/package.sh" >/dev/null
"$root/tests/install/check_package.sh" "$root"/build-package/vossik_*.deb \
  "$root/build-tests/bin/vossik-replay"

# The same suite with the sanitizers: any finding aborts with status 99, which no
# test can take for the game's own status 1. Leaks of third-party libraries are
# named in tests/lsan.supp; their stacks need the slow unwinder to be seen whole.
# The web tests are left out: they build and run emscripten's code, not this build's.
# GCC's uninitialized-use analysis misfires on std::regex and std::function once the
# sanitizers instrument them, so that one warning is off in this build only.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
warnings="-Wno-maybe-uninitialized"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSSIK_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize $warnings" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)"
cd "$root/build-asan"
ASAN_OPTIONS=exitcode=99:detect_leaks=1:fast_unwind_on_malloc=0 \
  LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=99 \
  ctest --output-on-failure -j"$(nproc)" -E '^web\.'

VOSSIK_DATA_DIR="$root/build-tests/bin/data" "$root/scripts/fuzz.sh" 10

# The replay tool and the headless host build and run with no SDL at all.
cmake -S "$root" -B "$root/build-nosdl" -DVOSSIK_SDL_HOST=OFF -DVOSSIK_BUILD_TESTS=OFF \
  -DVOSSIK_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-nosdl" -j"$(nproc)" --target vossik-replay
"$root/build-nosdl/bin/vossik-replay" --frames 100 >/dev/null

# The Windows build, cross-compiled, and its tests under Wine (reusing the data and
# the replay tool built above).
VOSSIK_NATIVE_BUILD="$root/build-tests" "$root/scripts/windows.sh" --tests

#!/bin/sh
# Builds Vossik with its tests (installing what is missing) and runs them all, one
# stage at a time, each a workflow of CMakePresets.json or a script:
#   suite    every test, with the real-window, install and web ones (build-tests/)
#   package  the Debian package, checked unpacked (build-package/)
#   asan     the suite again under AddressSanitizer and UBSan (build-asan/)
#   fuzz     each fuzzer for ten seconds (build-fuzz/)
#   nosdl    the replay tool, the headless host and their tests with no SDL (build-nosdl/)
#   windows  the Windows build's tests under Wine (build-windows/)
# Each stage is one line here, its whole output in build-logs/N-STAGE.log; a stage
# that fails shows its output (less the passing lines) and ends the run. A table of
# the stages, their tests and their times closes it.
# Usage: scripts/test.sh [STAGE...]   (default: every stage, in the order above)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
logs=$root/build-logs
all="suite package asan fuzz nosdl windows"
chosen=${*:-$all}
for name in $chosen; do
  case " $all " in *" $name "*) ;; *) echo "usage: $0 [STAGE...], the stages: $all" >&2; exit 2 ;; esac
done
"$root/scripts/install-deps.sh" --tests
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# The window and web tests mostly wait on the game's ten frames a second, so even a
# two-core machine runs four tests at once (there: 13m17 for suite and asan, not 16m46).
cores=$(nproc)
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$((cores < 4 ? 4 : cores))}"
mkdir -p "$logs"
rm -f "$logs"/*.log
cd "$root"

seconds() { echo $(($(date +%s) - $1)); }
minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
started=$(date +%s)
total=$(echo $chosen | wc -w)
number=0
table=""

# What a stage's log says of its tests: "387 tests, 5 skipped", "4 checks",
# "3 fuzzers", or nothing.
tests_in() {
  awk '/tests passed, [0-9]+ tests? failed out of/ { n += $NF }
       /\(Skipped\)$/ { s++ }
       /^ok: / { checks++ }
       /stat::number_of_executed_units/ { fuzzers++ }
       END {
         if (n) printf "%d tests%s", n, (s ? ", " s " skipped" : "")
         else if (checks) printf "%d checks", checks
         else if (fuzzers) printf "%d fuzzers", fuzzers
       }' "$1"
}

# The log less what says all is well: build progress, tests that started or passed.
failure_of() {
  grep -v -E '^-- |^\[ *[0-9]+%\] |^ *Start +[0-9]+: |Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$1" || true
}

summary() {
  echo
  printf '%-3s %-8s %-22s %8s  %s\n' "#" stage tests time result
  printf "$table"
  printf '%-3s %-8s %-22s %8s\n' "" all "" "$(minutes "$(seconds "$started")")"
}

# stage NAME WHAT COMMAND...: runs COMMAND as stage NAME, announced as doing WHAT.
stage() {
  name=$1 what=$2
  shift 2
  number=$((number + 1))
  log=$logs/$number-$name.log
  echo "== $number/$total $name: $what (at $(minutes "$(seconds "$started")"))"
  began=$(date +%s)
  result=passed
  "$@" >"$log" 2>&1 || result=FAILED
  took=$(minutes "$(seconds "$began")")
  tests=$(tests_in "$log")
  table="$table$(printf '%-3s %-8s %-22s %8s  %s' "$number" "$name" "${tests:--}" "$took" "$result")\n"
  if [ "$result" = FAILED ]; then
    failure_of "$log"
    echo "== $number/$total $name FAILED after $took (whole output: $log)"
    summary
    exit 1
  fi
}

# The Debian package, built as scripts/package.sh builds it and checked unpacked:
# its dependencies, lintian, its files, its replay tool and its menu entry.
package() {
  "$root/scripts/package.sh"
  "$root/tests/install/check_package.sh" "$root"/build-package/vossik_*.deb \
    "$root/build-tests/bin/vossik-replay"
}
fuzz() {
  VOSSIK_DATA_DIR="$root/build-tests/bin/data" "$root/scripts/fuzz.sh" 10
}
# Reusing the data and the replay tool of the suite's build.
windows() {
  VOSSIK_NATIVE_BUILD="$root/build-tests" "$root/scripts/windows.sh" --tests
}

for name in $chosen; do
  case $name in
    suite) stage suite "every test, with the window, install and web ones" \
      cmake --workflow --preset default ;;
    package) stage package "the Debian package, checked unpacked" package ;;
    asan) stage asan "the suite under AddressSanitizer and UBSan" cmake --workflow --preset asan ;;
    fuzz) stage fuzz "each fuzzer for ten seconds" fuzz ;;
    nosdl) stage nosdl "the build without SDL and its unit tests" cmake --workflow --preset nosdl ;;
    windows) stage windows "the Windows build's tests under Wine" windows ;;
  esac
done
summary

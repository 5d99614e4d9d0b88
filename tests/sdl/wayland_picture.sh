#!/bin/sh
# Usage: wayland_picture.sh path/to/vossik
# The game on a Wayland compositor (weston, nested in a virtual X display) shows
# its picture: a screenshot taken while the title runs is mostly the title's
# sunburst yellow, which weston's own desktop has none of.
set -eu
export SDL_AUDIODRIVER=dummy
# In a sanitizer build: the GL driver behind SDL's renderer allocates so much that
# the slow unwinder stalls the game, and its leaks are not ours.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=1:detect_leaks=0"
exec "$(dirname "$0")/../support/on_display.sh" 1024x768 sh -c '
  game=$1
  run=$(mktemp -d); chmod 700 "$run"
  fail() { echo "FAIL: $*"; cat "$run/err" 2>/dev/null; kill ${gpid:-} $wpid 2>/dev/null; exit 1; }
  XDG_RUNTIME_DIR=$run weston --backend=x11-backend.so --width=1024 --height=768 \
    --socket=vossik --use-pixman --no-config >"$run/weston.log" 2>&1 & wpid=$!
  for _ in $(seq 100); do [ -S "$run/vossik" ] && break; sleep 0.1; done
  [ -S "$run/vossik" ] || { cat "$run/weston.log"; fail "weston did not start"; }
  XDG_RUNTIME_DIR=$run WAYLAND_DISPLAY=vossik SDL_VIDEODRIVER=wayland \
    "$game" --window --trace "$run/trace" 2>"$run/err" & gpid=$!
  for _ in $(seq 100); do
    [ "$(cat "$run/trace" 2>/dev/null | grep -c "\"screen\": \"entry\"" || true)" -ge 30 ] && break
    kill -0 $gpid 2>/dev/null || { cat "$run/err"; fail "the game ended"; }
    sleep 0.1
  done
  import -window root "$run/shot.png"
  yellow=$(convert "$run/shot.png" -fx "r > 0.8 && g > 0.55 && b < 0.5" -format "%[fx:round(100 * mean)]" info:)
  kill $gpid; status=0; wait $gpid || status=$?
  kill $wpid 2>/dev/null || true
  [ "$yellow" -ge 20 ] || { cp "$run/shot.png" /tmp/wayland-shot.png; fail "no picture: $yellow % of the screen is the title'"'"'s yellow (shot in /tmp/wayland-shot.png)"; }
  [ $status -eq 0 ] || fail "exit status $status after SIGTERM"
  echo "ok: $yellow % of the screen is the title"
  rm -rf "$run"
' sh "$1"

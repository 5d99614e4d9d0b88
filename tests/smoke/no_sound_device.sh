#!/bin/sh
# Usage: no_sound_device.sh path/to/vossik
# With no sound device to open, the game plays on in silence and the terminal
# shows its one line about it, not the sound library's own lines before it.
set -eu
export SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device
exec "$(dirname "$0")/../support/on_display.sh" 800x600 sh -c '
  err=$(mktemp)
  "$1" --window 2>"$err" & pid=$!
  fail() { echo "FAIL: $*"; cat "$err"; kill $pid 2>/dev/null; exit 1; }
  for _ in $(seq 100); do grep -q "without sound" "$err" && break; sleep 0.1; done
  grep -q "without sound" "$err" || fail "no line about the sound"
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "the game did not play on"
  kill -TERM $pid
  status=0; wait $pid || status=$?
  [ $status -eq 0 ] || fail "exit status $status"
  grep -q "^ALSA lib" "$err" && fail "the sound library'"'"'s own lines"
  [ $(grep -c "^vossik:" "$err") -eq 1 ] || fail "not the game'"'"'s one line"
  echo "ok: $(grep "^vossik:" "$err")"
  rm -f "$err"
' sh "$1"

#!/bin/sh
# Usage: no_shared_memory.sh path/to/vossik
# In a separate IPC namespace (containers, sandboxes) the X server cannot attach
# the game's shared memory: the game must still show its frames and play.
set -eu
unshare --ipc true 2>/dev/null || { echo "unshare --ipc is not allowed here: skipped"; exit 77; }
export SDL_AUDIODRIVER=dummy
exec "$(dirname "$0")/../support/on_display.sh" 800x600 sh -c '
  dir=$(mktemp -d)
  unshare --ipc "$1" --trace "$dir/trace" 2>"$dir/err" & pid=$!
  fail() { echo "FAIL: $*"; cat "$dir/err"; kill $pid 2>/dev/null; exit 1; }
  for _ in $(seq 100); do
    [ "$(cat "$dir/trace" 2>/dev/null | grep -c "\"screen\": \"entry\"" || true)" -ge 20 ] && break
    kill -0 $pid 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  import -window root "$dir/shot.png"
  colours=$(convert "$dir/shot.png" -format %k info:)
  [ "$colours" -ge 50 ] || fail "the screen shows $colours colours, not the title"
  kill -TERM $pid; status=0; wait $pid || status=$?
  [ $status -eq 0 ] || fail "exit status $status"
  grep -q "X Error" "$dir/err" && fail "X error text"
  echo "ok: the title in $colours colours without shared memory"
  rm -rf "$dir"
' sh "$1"

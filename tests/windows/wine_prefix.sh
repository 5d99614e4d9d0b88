#!/bin/sh
# Makes (or brings up to date) the Wine prefix the Windows tests share, and starts
# the session that the tests without a window share in it, held open until
# windows.wine_stop ends it.
# Usage: wine_prefix.sh FOLDER
set -eu
. "$(dirname "$0")/wine_env.sh" "$1"
mkdir -p "$HOME"
printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
wineboot --init
wineserver --wait
echo "Wine prefix ready in $WINEPREFIX"

# The first program of a session starts the session's own programs, which keep that
# program's output open; a test lasts until its output closes, so a test that
# happened to start the session would last as long as every test that runs Wine
# beside it (on a slow machine, past its time limit). So the session starts here,
# with its output nowhere, held by a shell that waits (for at most 20 minutes).
holder=$wine_root/session-holder.pid
rm -f "$holder"
(setsid sh -c 'echo $$ >"$1"; exec sleep 1200' sh "$holder" | setsid wine cmd) \
  </dev/null >/dev/null 2>&1 &
wine cmd /c exit </dev/null >/dev/null 2>&1
for _ in $(seq 100); do [ -s "$holder" ] && break; sleep 0.05; done
[ -s "$holder" ] || { echo "FAIL: waited 5 s for the shell that holds the session"; exit 1; }
echo "session held by process $(cat "$holder")"

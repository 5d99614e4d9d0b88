#!/bin/sh
# Signals and stalled outputs end the real game cleanly (SDL's dummy drivers).
# Usage: signals.sh path/to/vossik path/to/data
# - SIGHUP, SIGTERM and SIGINT end the game as closing its window does: status 0,
#   the trace's and the recording's last lines.
# - A trace to a FIFO that stopped being read never holds up SIGTERM: the game
#   ends within 2 s, status 1, naming the trace; the recording keeps its end line.
# - A reader gone (SIGPIPE) or the file size limit (SIGXFSZ) fails the write,
#   which is named once; the game plays on and ends with status 1.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=$1
data=$2
work=$(mktemp -d /tmp/vossik-signals-XXXXXX)
. "$here/../support/display.sh"
reader=
at_exit='[ -z "$reader" ] || kill $reader 2>/dev/null; rm -rf "$work"'
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

has_lines() { [ -f "$1" ] && [ "$(wc -l < "$1")" -ge "$2" ]; }
said() { grep -qF -- "$2" "$1"; }
expect_status() { [ "$game_status" -eq "$1" ] || fail "$2: status $game_status, not $1"; }
expect_end_line() {  # recording, status, what
  tail -n 1 "$1" | grep -q "^# the game ended in frame [0-9]* with status $2\$" ||
    fail "$3: the recording ends with '$(tail -n 1 "$1")'"
}
writer_waits_on_pipe() { grep -q pipe_write /proc/"$pid"/task/*/wchan 2>/dev/null; }

for signal in HUP TERM INT; do
  # A background job of a script starts with SIGINT ignored; a terminal's game does not.
  env --default-signal=INT "$game" --data "$data" --record "$work/$signal.rec" \
    --trace "$work/$signal.trace" 2>"$work/$signal.err" & pid=$!
  wait_until "ten frames before SIG$signal" 20 has_lines "$work/$signal.trace" 10
  kill -"$signal" "$pid"
  wait_for_exit "the game to end on SIG$signal" 5
  expect_status 0 "SIG$signal"
  expect_end_line "$work/$signal.rec" 0 "SIG$signal"
  grep -q "^# the game was asked to quit by a signal in frame [0-9]*; a replay plays on from here\$" \
    "$work/$signal.rec" || fail "SIG$signal: the recording does not say why the game ended"
  tail -n 1 "$work/$signal.trace" | grep -q '^{"end": "exit", ' || fail "SIG$signal: no trace end"
  [ ! -s "$work/$signal.err" ] || fail "SIG$signal said: $(cat "$work/$signal.err")"
done

# A FIFO whose reader keeps it open and reads nothing.
mkfifo "$work/fifo"
sleep 60 3<"$work/fifo" & reader=$!
"$game" --data "$data" --trace "$work/fifo" --draws --record "$work/stall.rec" \
  2>"$work/stall.err" & pid=$!
wait_until "the trace's writer to wait on the full FIFO" 30 writer_waits_on_pipe
kill -TERM "$pid"
wait_for_exit "the game to end on SIGTERM with its trace stalled" 2
expect_status 1 "stalled trace"
said "$work/stall.err" "vossik: the trace $work/fifo could not be written in full: its reader stopped taking it" ||
  fail "stalled trace said: $(cat "$work/stall.err")"
expect_end_line "$work/stall.rec" 0 "stalled trace"
kill "$reader" 2>/dev/null || true
reader=

# The reader of standard output goes away after 100 bytes.
mkfifo "$work/pipe"
head -c 100 <"$work/pipe" >/dev/null &
"$game" --data "$data" --trace - --record "$work/pipe.rec" >"$work/pipe" 2>"$work/pipe.err" & pid=$!
pipe_told="vossik: cannot write the trace standard output: broken pipe; the game plays on without it"
wait_until "the broken pipe to be named" 20 said "$work/pipe.err" "$pipe_told"
kill -TERM "$pid"
wait_for_exit "the game to end on SIGTERM after a broken pipe" 5
expect_status 1 "broken pipe"
expect_end_line "$work/pipe.rec" 0 "broken pipe"
[ "$(wc -l < "$work/pipe.err")" -eq 1 ] || fail "broken pipe said: $(cat "$work/pipe.err")"

# A file size limit of 512 bytes: the trace passes it, the recording does not.
(ulimit -f 1 && exec "$game" --data "$data" --trace "$work/big.trace" --record "$work/big.rec" \
  2>"$work/big.err") & pid=$!
big_told="vossik: cannot write the trace $work/big.trace: file too large; the game plays on without it"
wait_until "the size limit to be named" 20 said "$work/big.err" "$big_told"
kill -TERM "$pid"
wait_for_exit "the game to end on SIGTERM past the size limit" 5
expect_status 1 "size limit"
expect_end_line "$work/big.rec" 0 "size limit"
echo "signals: every signal and stalled output ended the game cleanly"

# Sourced by the window tests, which define fail() and keep the game's pid in $game_pid.
# expect_end WANT NOT_ENDED WRONG_STATUS waits up to 10 s for the game to end. WANT is
# the status it must end with, or "any"; the two texts say what failed: it did not
# end, it ended with another status.
expect_end() {
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$2"
  status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$1" = any ] || [ "$status" -eq "$1" ] || fail "$3 with status $status"
}

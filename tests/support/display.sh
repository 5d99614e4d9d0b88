# Shared by the scripts that play the real game in a window on a virtual X display:
# the display itself, a window manager, the game's one visible window, and waits for
# a state, never for a fixed time. A wait that runs out fails with a line saying what
# it waited for. Load it with
#   . "$(dirname "$0")/../support/display.sh"
# A script sets `at_exit` to a command of its own to run when it ends, and
# `before_display_stop` to one that ends what else uses the display (such as a Wine
# session) after the game and before the display itself.
#
# Two settings from the environment, for a machine the suite shares or a slow one:
#   VOSSIK_TEST_DISPLAYS=FIRST-LAST  the virtual displays take numbers in that range
#                                    only (default: any free one)
#   VOSSIK_TEST_TIME_FACTOR=N        every wait gives up N times later (default 1)
time_factor=${VOSSIK_TEST_TIME_FACTOR:-1}

# Ends the script with a line saying what went wrong.
fail() {
  echo "FAIL: $*"
  exit 1
}

display_stop() {
  if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi
  eval "${before_display_stop:-}" || true
  for process in ${wm_pid:-} ${xvfb_pid:-}; do kill "$process" 2>/dev/null || true; done
  rm -f "${display_number_file:-}"
  rm -rf "${settings_home:-}"
  eval "${at_exit:-}" || true
}
trap 'script_status=$?; display_stop; exit $script_status' EXIT
trap 'exit 1' INT TERM

# The game keeps the player's settings (Alt+Enter's choice among them): each script
# plays with settings of its own, never the home's, and none are left behind.
settings_home=$(mktemp -d)
XDG_CONFIG_HOME=$settings_home
export XDG_CONFIG_HOME

# The time since boot in hundredths of a second, as `$centis`: waits count time, not
# polls, as a poll that takes a screenshot can take long on a busy machine.
read_centis() {
  read -r centis _ </proc/uptime
  centis=$((${centis%.*} * 100 + 1${centis#*.} - 100))
}

# wait_until WHAT SECONDS COMMAND...: runs COMMAND until it succeeds. Fails saying
# WHAT it waited for when the time runs out, or as soon as the game (`$pid`, once
# game_start has run) ends before it.
wait_until() {
  what=$1 seconds=$(($2 * time_factor))
  read_centis
  deadline=$((centis + seconds * 100))
  shift 2
  until "$@"; do
    if [ -n "${pid:-}" ] && ! kill -0 "$pid" 2>/dev/null; then
      pid=
      fail "the game ended while waiting for $what"
    fi
    read_centis
    [ "$centis" -lt "$deadline" ] || fail "timed out after $seconds s waiting for $what"
    sleep 0.05
  done
}

# Whether the virtual display is up (0), still starting (1) or gone, as when its
# number was taken (2).
xvfb_state() {
  test -s "$display_number_file" && return 0
  kill -0 "$xvfb_pid" 2>/dev/null && return 1
  return 2
}

# display_start WIDTHxHEIGHT [XVFB OPTIONS...]: a virtual screen of that size on a
# free display number (-noreset keeps what is set on the display, such as the X
# resources, after the last client leaves). With VOSSIK_TEST_DISPLAYS, the numbers of the range are tried in turn, round again
# while every one is taken, until the wait runs out.
display_start() {
  display_number_file=$(mktemp)
  display_size=$1
  shift
  first="" number="" last=""
  if [ -n "${VOSSIK_TEST_DISPLAYS:-}" ]; then
    first=${VOSSIK_TEST_DISPLAYS%-*} last=${VOSSIK_TEST_DISPLAYS#*-}
    number=$first
  fi
  read_centis
  deadline=$((centis + 20 * time_factor * 100))
  while :; do
    Xvfb ${number:+":$number"} -displayfd 3 -screen 0 "${display_size}x24" -nolisten tcp "$@" \
      3>"$display_number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    while xvfb_state; state=$?; [ "$state" -eq 1 ]; do
      read_centis
      [ "$centis" -lt "$deadline" ] || fail "timed out after $((20 * time_factor)) s waiting for a virtual display"
      sleep 0.05
    done
    [ "$state" -eq 0 ] && break
    [ -n "$number" ] || fail "the virtual display ended at start"
    read_centis
    [ "$centis" -lt "$deadline" ] ||
      fail "no display of VOSSIK_TEST_DISPLAYS=$VOSSIK_TEST_DISPLAYS came free in $((20 * time_factor)) s"
    number=$((number + 1))
    if [ "$number" -gt "$last" ]; then
      number=$first
      sleep 0.2
    fi
  done
  DISPLAY=:$(cat "$display_number_file")
  export DISPLAY
}

root_desktop_is() {
  xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | grep -q "= $1\$"
}

wm_announced() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

switched_to() {  # asks the window manager for desktop N and tells whether it is there
  xdotool set_desktop "$1" 2>/dev/null
  root_desktop_is "$1"
}

# openbox_start: the window manager, once it manages windows. It announces itself a
# moment before that, so wait until it has answered a request to switch desktops.
openbox_start() {
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  wait_until "openbox to announce itself" 30 wm_announced
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended at start"
  wait_until "openbox to switch to desktop 1" 30 switched_to 1
  wait_until "openbox to switch back to desktop 0" 10 switched_to 0
}

# game_start COMMAND ARGUMENTS...: the game, in the background, as `$pid`.
game_start() {
  "$@" &
  pid=$!
}

# trace_shows PATTERN FILE: whether the last line of a trace matches PATTERN (grep).
trace_shows() {
  tail -n 1 "$2" 2>/dev/null | grep -q "$1"
}

# wait_for_trace PATTERN SECONDS FILE: until the game's trace reaches a frame that matches.
wait_for_trace() {
  wait_until "a trace line with $1" "$2" trace_shows "$1" "$3"
}

# click_until PATTERN SECONDS X Y FILE: clicks at (X, Y) each second until the trace matches.
click_until() {
  tries=$(($2 * time_factor))
  while ! trace_shows "$1" "$5"; do
    tries=$((tries - 1))
    [ $tries -ge 0 ] || fail "timed out clicking at $3,$4 until a trace line with $1"
    xdotool mousemove "$3" "$4" click 1
    polls=20
    while [ $polls -gt 0 ] && ! trace_shows "$1" "$5"; do sleep 0.05; polls=$((polls - 1)); done
  done
}

# The game's visible window when there is exactly one ("Vossik" by name).
visible_window() {
  ids=$(xdotool search --onlyvisible --name "^Vossik\$" 2>/dev/null) || return 1
  [ "$(echo "$ids" | wc -l)" -eq 1 ] && window_id=$ids
}

# game_window: waits for the one visible game window; it is `$window_id` after.
game_window() {
  wait_until "a single visible game window" 20 visible_window
}

# Where a window is and its size: "X,Y WIDTHxHEIGHT".
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width/{w=$2} /Height/{h=$2} END{print x "," y " " w "x" h}'
}

window_matches() {
  visible_window || return 1
  # shellcheck disable=SC2254  # the argument is a pattern
  case "$(geometry "$window_id")" in $1) return 0 ;; esac
  return 1
}

# wait_for_window PATTERN: until the one visible game window has the place and size
# PATTERN matches (a case pattern: "0,0 1280x1024", "* 800x600"); `$window_id` after.
wait_for_window() {
  wait_until "the game window at $1" 20 window_matches "$1"
}

game_ended() {
  ! kill -0 "$pid" 2>/dev/null
}

# wait_for_exit WHAT SECONDS: until the game ends; its exit status is `$game_status`.
wait_for_exit() {
  read_centis
  deadline=$((centis + $2 * time_factor * 100))
  until game_ended; do
    read_centis
    [ "$centis" -lt "$deadline" ] || fail "timed out after $2 s waiting for $1"
    sleep 0.05
  done
  game_status=0
  wait "$pid" || game_status=$?
  pid=
}

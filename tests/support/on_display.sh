#!/bin/sh
# Runs a command on a virtual X display of its own, as `xvfb-run -a` does, but with
# the display numbers and waits of display.sh (VOSSIK_TEST_DISPLAYS, VOSSIK_TEST_TIME_FACTOR).
# Usage: on_display.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]; its status is the command's.
set -eu
. "$(dirname "$0")/display.sh"
display_start "$1"
shift
status=0
"$@" || status=$?
exit $status

#!/bin/sh
# Runs a Windows program under Wine in the tests' prefix; its status is the program's.
# Usage: wine_run.sh FOLDER PROGRAM.exe [ARGS...]
set -eu
. "$(dirname "$0")/wine_env.sh" "$1"
shift
exec wine "$@"

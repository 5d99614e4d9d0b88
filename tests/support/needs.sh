#!/bin/sh
# Runs a test only when the programs and files it needs are there: otherwise says
# what is missing and exits 77, which ctest reports as skipped (SKIP_RETURN_CODE).
# Usage: needs.sh [NEED...] -- COMMAND [ARGUMENT...]
#   NEED is a program on PATH, a path that must exist (starting with /), or
#   !WHAT, something the build left out (such as the game without SDL).
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case "$1" in
    !*) missing="${missing:-}${missing:+, }${1#!}" ;;
    /*) [ -e "$1" ] || missing="${missing:-}${missing:+, }$1" ;;
    *) command -v "$1" >/dev/null 2>&1 || missing="${missing:-}${missing:+, }$1" ;;
  esac
  shift
done
if [ -n "${missing:-}" ]; then
  echo "SKIP: not found: $missing"
  exit 77
fi
[ "${1:-}" = "--" ] && shift
exec "$@"

#!/bin/sh
# Usage: environment_named.sh SOURCE_DIR MANUAL_PAGE
# Every environment variable the desktop game reads is named in the ENVIRONMENT
# section of its manual page. The names are the string literals in capitals of
# each file under src/ and tools/ that calls getenv (SDL_getenv, std::getenv, a
# helper of its own given the name): a new one the page does not name fails.
# The Windows and web hosts' files are not the Linux game's.
set -eu
root=$1; page=$2
fail() { echo "FAIL: $*"; exit 1; }
section=$(sed -n '/^\.SH ENVIRONMENT/,/^\.SH [^E]/p' "$page" | sed 's/\\//g')
[ -n "$section" ] || fail "$page has no ENVIRONMENT section"
files=$(grep -rlE 'getenv *\(' "$root/src" "$root/tools" --include='*.cpp' --include='*.h' |
  grep -v -e "^$root/src/platform/win32/" -e "^$root/src/platform/web/") || fail "no file under $root calls getenv: the search is broken"
# shellcheck disable=SC2086  # one argument a file
names=$(grep -ohE '"[A-Z][A-Z0-9_]{2,}"' $files | tr -d '"' | sort -u)
missing=
for name in $names; do
  case $name in APPDATA | LOCALAPPDATA | USERPROFILE) continue ;; esac  # read on Windows alone
  echo "$section" | grep -qw -- "$name" || missing="$missing $name"
done
[ -z "$missing" ] || fail "$page does not name:$missing (read in $(echo "$files" | tr '\n' ' '))"
echo "ok: $page names $(echo "$names" | tr '\n' ' ')"

#!/bin/sh
# --version and --help into a file: the project's version and the option list,
# byte for byte what every other build prints (no CR before the line ends).
# Usage: version_line.sh WINE_FOLDER GAME.exe VERSION
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$here/wine_run.sh" "$1" "$2" --version >"$out/version" 2>/dev/null
printf 'vossik %s\n' "$3" >"$out/want"
cmp "$out/version" "$out/want" || { echo "FAIL: --version printed: $(od -c "$out/version")"; exit 1; }
"$here/wine_run.sh" "$1" "$2" --help >"$out/help" 2>/dev/null
[ "$(head -n 1 "$out/help")" = "usage: vossik [options]" ] ||
  { echo "FAIL: --help began: $(head -n 1 "$out/help" | od -c)"; exit 1; }
grep -q -- '--stats' "$out/help" || { echo "FAIL: --help does not list --stats"; exit 1; }
echo "--version: $(cat "$out/version"); --help: $(wc -l <"$out/help") lines"

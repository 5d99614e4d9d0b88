#!/bin/sh
# Usage: check_package.sh DEB REFERENCE_REPLAY_TOOL
# The Debian package, without installing it: its dependencies are runtime
# libraries (SDL2 and SDL2_mixer among them, no -dev package), lintian finds no
# error, and unpacked into a folder its files pass check_tree.sh, its replay tool
# traces as REFERENCE_REPLAY_TOOL does, and its menu entry starts the game by
# its full path, with a desktop's default search path.
set -eu
deb=$1; reference=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
case "$(basename "$deb")" in "vossik_${version}_$(dpkg --print-architecture).deb") ;;
  *) fail "$deb is not named for version $version" ;; esac
depends=$(dpkg-deb -I "$deb" | sed -n 's/^ Depends: //p')
echo "Depends: $depends"
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
  echo "$depends" | grep -q "\(^\|, \)$library\( \|,\|$\)" || fail "no dependency on $library"
done
echo "$depends" | grep -q -- "-dev" && fail "a dependency on a -dev package"

lintian_out=$(lintian "$deb" 2>&1 | grep -v "running with root privileges" || true)
[ -z "$lintian_out" ] || echo "$lintian_out"
echo "$lintian_out" | grep -q "^E:" && fail "lintian finds errors"

work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
# The one id: the AppStream file's name and <id>; check_tree.sh holds the rest to it.
metainfo=$(ls "$work"/usr/share/metainfo/*.metainfo.xml)
id=$(basename "$metainfo" .metainfo.xml)
grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo is not named for its id"
"$here/check_tree.sh" "$work/usr" "$work/usr/games" "$id" "$version"
"$here/same_replay.sh" "$work/usr/games/vossik-replay" "$reference"
grep -qx "Exec=/usr/games/vossik" "$work/usr/share/applications/$id.desktop" ||
  fail "the entry does not run /usr/games/vossik"
"$here/menu_entry_game.sh" "$work/usr/share/applications/$id.desktop" "$work"
echo "ok: $deb ($(stat -c %s "$deb") bytes)"

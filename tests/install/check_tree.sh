#!/bin/sh
# Usage: check_tree.sh ROOT BIN_DIR APP_ID VERSION
# The installed game's files under ROOT (a prefix, or a package's /usr): every file
# in its place, the desktop entry and AppStream data valid and of this version,
# the icons at their sizes, the manual pages readable and naming every option, and
# the data folder found from the executable's real folder alone.
set -eu
root=$1; bin=$2; id=$3; version=$4
fail() { echo "FAIL: $*"; exit 1; }
for f in "$bin/vossik" "$bin/vossik-replay" "$root/share/vossik/data/icon.bmp" \
  "$root/share/applications/$id.desktop" "$root/share/metainfo/$id.metainfo.xml" \
  "$root/share/doc/vossik/README.md" "$root/share/doc/vossik/copyright"; do
  [ -f "$f" ] || fail "no $f"
done

desktop="$root/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
grep -qx "StartupWMClass=$id" "$desktop" || fail "the entry's window class is not $id"
grep -qx "Exec=/[^ ]*/vossik" "$desktop" || fail "the entry does not run vossik by its full path: $(grep ^Exec= "$desktop")"
metainfo="$root/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in $metainfo"
[ "$("$bin/vossik" --version)" = "vossik $version" ] || fail "vossik --version: $("$bin/vossik" --version)"

for size in 16 24 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x$size" ] || fail "$icon is not a ${size}x$size PNG"
done

# Plain or gzipped; man reads both, and warns of bad markup on its error output.
for page in vossik vossik-replay; do
  file=$(ls "$root/share/man/man6/$page.6"*)
  text=$(MANWIDTH=100 man --warnings -l "$file" 2>"$file.warnings.txt" || true)
  warnings=$(cat "$file.warnings.txt"); rm -f "$file.warnings.txt"
  [ -z "$warnings" ] || fail "$file: $warnings"
  echo "$text" | grep -q "^FILES" || fail "$file has no FILES section"
  echo "$text" | grep -q "^KEYS" || fail "$file has no KEYS section"
  # Every option of the program's --help ("  --data DIR", "  -h, --help").
  for option in $("$bin/$page" --help | grep -oE '^  -[a-z](, --[a-z-]+)?|^  --[a-z-]+' | tr ',' ' '); do
    echo "$text" | grep -q -- "$option\b" || fail "$file does not name $option"
  done
  [ "$page" = vossik ] || continue
  echo "$text" | grep -q "^ENVIRONMENT" || fail "$file has no ENVIRONMENT section"
done

# Started through a link from elsewhere, the tool still finds the data from its
# real folder; with the data gone, the message names both places looked.
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
ln -s "$(cd "$bin" && pwd)/vossik-replay" "$work/linked-replay"
(cd "$work" && ./linked-replay --frames 3 --trace - >/dev/null) || fail "the linked tool found no data"
# The game's --data is the one place it looks.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0; message=$("$bin/vossik" --data "$work/nothing" 2>&1) || status=$?
case "$message" in "vossik: Run-time error: the data folder $work/nothing is missing"*) ;;
  *) fail "vossik --data: status $status, '$message'" ;; esac
if [ -w "$root/share/vossik" ]; then
  mv "$root/share/vossik/data" "$root/share/vossik/data.away"
  real_bin=$(cd "$bin" && pwd -P); real_share=$(cd "$root/share" && pwd -P)
  want="vossik: Run-time error: the data folder is missing: looked in $real_bin/data and in $real_share/vossik/data"
  for program in vossik-replay vossik; do
    status=0; message=$("$bin/$program" 2>&1 </dev/null) || status=$?
    [ $status -eq 1 ] && [ "$message" = "$want" ] || break
  done
  mv "$root/share/vossik/data.away" "$root/share/vossik/data"
  [ $status -eq 1 ] && [ "$message" = "$want" ] || fail "$program without data: status $status, '$message'"
fi
echo "ok: the files under $root"

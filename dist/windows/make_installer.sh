#!/bin/sh
# Makes the Windows installer from the game's folder as the zip holds it (vossik.exe,
# data, README.txt, LICENSE.txt): the same folder gives the same installer, byte for byte.
# Usage: make_installer.sh FOLDER VERSION ICON OUT.exe
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd) version=$2 icon=$(realpath "$3") out=$(realpath -m "$4")
lists=$(mktemp)
trap 'rm -f "$lists"' EXIT

# The game's files, in one order: each folder's files put in place, and taken away
# again by the uninstaller, deepest folder first.
folders=$(cd "$folder" && find . -type d | LC_ALL=C sort)
windows_name() { printf '%s\n' "$1" | sed 's|^\./*||; s|/|\\|g'; }
{
  echo '!macro VossikInstallFiles'
  for dir in $folders; do
    sub=$(windows_name "$dir")
    printf '  SetOutPath "$INSTDIR%s"\n' "${sub:+\\$sub}"
    (cd "$folder" && find "$dir" -maxdepth 1 -type f | LC_ALL=C sort) | while read -r file; do
      printf '  File "%s"\n' "$folder/${file#./}"
    done
  done
  echo '!macroend'
  echo '!macro VossikRemoveFiles'
  (cd "$folder" && find . -type f | LC_ALL=C sort) | while read -r file; do
    printf '  Delete "$INSTDIR\\%s"\n' "$(windows_name "$file")"
  done
  for dir in $(echo "$folders" | LC_ALL=C sort -r); do
    [ "$dir" = . ] || printf '  RMDir "$INSTDIR\\%s"\n' "$(windows_name "$dir")"
  done
  echo '!macroend'
} >"$lists"

size_kb=$(du -sk --apparent-size "$folder" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" -DICON="$icon" \
  -DSIZE_KB="$size_kb" -DFILES="$lists" -DOUTFILE="$out" "$here/vossik.nsi"

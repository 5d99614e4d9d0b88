#!/bin/sh
# The installer as a player meets it, silently, in a prefix of its own that has never
# seen the game: /S puts the zip's folder in %LOCALAPPDATA%\Programs\Vossik with a
# Start-menu shortcut and an entry in Installed apps, and the game starts from there
# (while it runs, neither the installer nor the uninstaller changes anything);
# the uninstaller takes all of it away again and leaves the player's screenshots and
# settings; /D= picks the folder, /DESKTOP adds a desktop shortcut, and a later version
# installed over an earlier one replaces it (the earlier version's files go, the entry
# tells the new version).
# Usage: installer.sh WINE_FOLDER SETUP.exe ZIP ICON VERSION WINDOW_TOOL.exe OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
wine_folder=$1 setup=$2 zip=$3 icon=$4 version=$5 tool=$6 out=$7
. "$here/wine_env.sh" "$wine_folder"
. "$here/../support/display.sh"
wine_own_session installer
# The display before any Wine program: the session's own programs take the display of
# the first one, and the game needs one.
display_start 1024x768
rm -rf "$out"
mkdir -p "$out"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vossik'

unix_path() { realpath -m "$(winepath -u "$1" 2>/dev/null)"; }
windows_folder() {  # windows_folder NAME: a folder of the user's by its variable, as Windows names it
  wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'
}
entry() {  # entry NAME: the value of NAME in the uninstall entry, as reg query prints it
  wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
expect_entry() {  # expect_entry NAME VALUE
  [ "$(entry "$1")" = "$2" ] || fail "the uninstall entry's $1 is \"$(entry "$1")\", not \"$2\""
}
entry_gone() { ! wine reg query "$key" >/dev/null 2>&1; }

local_app_data=$(windows_folder LOCALAPPDATA)
default_folder="$local_app_data\\Programs\\Vossik"
start_menu=$(unix_path "$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
desktop=$(unix_path "$(windows_folder USERPROFILE)\\Desktop")
shortcut=$start_menu/Vossik.lnk
# Wine keeps the desktop in the home folder, which outlives the prefix: a shortcut left
# by an earlier run that failed goes first.
rm -f "$desktop/Vossik.lnk"
[ -n "$local_app_data" ] && [ -d "$start_menu" ] || fail "Wine's prefix has no user folders"
unzip -q "$zip" -d "$out/zip"
# What the prefix held of that name before (the other tests' temporary files, copied
# with it), which the uninstaller is not asked about.
game_files() { find "$WINEPREFIX/drive_c" -iname '*vossik*' | LC_ALL=C sort; }
game_files >"$out/before.txt"

# installed_as_zip FOLDER: the folder holds the zip's files, byte for byte, and the uninstaller.
installed_as_zip() {
  [ -f "$1/uninstall.exe" ] || fail "no uninstall.exe in $1"
  diff -r -x uninstall.exe "$out/zip/Vossik" "$1" >"$out/diff.txt" ||
    fail "the installed folder differs from the zip's: $(head -n 5 "$out/diff.txt")"
}
# shortcut_to FILE.lnk WINDOWS_PATH: the shortcut starts that program (the path as
# Windows stores it, in either of the shortcut's spellings).
shortcut_to() {
  [ -f "$1" ] || fail "no shortcut $1"
  { strings -a "$1"; strings -a -el "$1"; } | grep -qiF "$2" || fail "the shortcut $1 does not start $2"
}

# The installer's pages show the licence (nothing is installed before the last page).
game_start wine "$setup"
wine "$tool" box 30 "Vossik Setup" >"$out/welcome.txt" || fail "no installer window came"
licence_shown() {  # the page's text fills in once it shows
  wine "$tool" texts 10 "Vossik Setup" | tr -d '\r' >"$out/licence-page.txt" &&
    grep -qF "MIT License" "$out/licence-page.txt"
}
wait_until "the licence on the installer's second page ($out/licence-page.txt)" 20 licence_shown
for words in "Copyright (c) 2026 The Vossik developers" \
  "Permission is hereby granted, free of charge" 'THE SOFTWARE IS PROVIDED "AS IS"'; do
  grep -qF "$words" "$out/licence-page.txt" ||
    fail "the installer's second page does not show the licence's \"$words\""
done
kill "$pid"
wait_for_exit "the installer to end" 10
echo "the installer's second page shows the licence"

# A fresh install, silent.
wine "$setup" /S || fail "the silent install ended with status $?"
folder=$(unix_path "$default_folder")
[ -d "$folder" ] || fail "nothing in $default_folder after the silent install"
installed_as_zip "$folder"
shortcut_to "$shortcut" "$default_folder\\vossik.exe"
[ ! -e "$desktop/Vossik.lnk" ] || fail "a desktop shortcut was made, which the player did not ask for"
expect_entry DisplayName Vossik
expect_entry DisplayVersion "$version"
expect_entry Publisher "The Vossik developers"
expect_entry DisplayIcon "$default_folder\\vossik.exe,0"
expect_entry UninstallString "\"$default_folder\\uninstall.exe\""
expect_entry InstallLocation "$default_folder"
size_kb=$(($(entry EstimatedSize)))
zip_kb=$(($(du -sk --apparent-size "$out/zip/Vossik" | cut -f1)))
[ "$size_kb" -ge "$zip_kb" ] && [ "$size_kb" -le $((zip_kb + 8)) ] ||
  fail "EstimatedSize is $size_kb KB for the game's $zip_kb KB"
printf 'silent install: %s as the zip holds it, the Start-menu shortcut, the entry:\n' "$default_folder"
wine reg query "$key" 2>/dev/null | tr -d '\r' | grep REG_ | sed 's/^ */  /'

# The game starts from the installed folder and shows its title.
trace=$out/installed.jsonl
game_start wine "$folder/vossik.exe" --window --trace "$(winepath -w "$trace")" \
  >"$out/game.log" 2>&1
wait_for_trace '"frame": 3,' 30 "$trace"
# While it runs, neither the installer nor the uninstaller touches it (Windows would
# refuse to replace or remove a running program): silently they end with status 2.
# (_?= keeps the uninstaller in place, so that its status is the one Wine returns.)
for program in "$setup /S" "$folder/uninstall.exe /S _?=$default_folder"; do
  status=0
  # shellcheck disable=SC2086  # the program and its arguments
  wine $program || status=$?
  [ "$status" -eq 2 ] || fail "${program%% *} with the game running ended with status $status, not 2"
done
installed_as_zip "$folder"
wine "$tool" close >/dev/null || fail "the game from the installed folder has no window"
wait_for_exit "the installed game to end when its window closed" 10
[ "$game_status" -eq 0 ] || fail "the installed game ended with status $game_status"
printf 'the game started from %s and ended with status 0\n' "$default_folder"

# The player's screenshots and settings, which the uninstaller must leave.
pictures=$(unix_path "$(windows_folder USERPROFILE)\\Pictures\\Vossik")
settings=$(unix_path "$(windows_folder APPDATA)\\Vossik")
mkdir -p "$pictures" "$settings"
echo picture >"$pictures/vossik-1.png"
echo volume=5 >"$settings/settings.ini"
players_files() { find "$pictures" "$settings" -type f | sort; }
kept=$(players_files)

# uninstall FOLDER: the silent uninstall, which runs on in a copy of itself after
# uninstall.exe returns; it is over once the folder and the entry are gone.
uninstall() {
  wine "$1/uninstall.exe" /S || fail "the silent uninstall ended with status $?"
  wait_until "the uninstaller to remove $1" 30 test ! -e "$1"
  wait_until "the uninstaller to remove the uninstall entry" 30 entry_gone
}
# The uninstaller's first page tells the player that their files stay.
game_start wine "$folder/uninstall.exe" "_?=$default_folder"
kept_told() {
  wine "$tool" texts 10 "Vossik Uninstall" | tr -d '\r' >"$out/uninstall-page.txt" &&
    grep -qF 'Your screenshots (in Pictures\Vossik) and your settings stay' "$out/uninstall-page.txt"
}
wait_until "the uninstaller's first page to say the player's files stay ($out/uninstall-page.txt)" 20 \
  kept_told
kill "$pid"
wait_for_exit "the uninstaller to end" 10

uninstall "$folder"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there after uninstalling"
left=$(game_files | comm -13 "$out/before.txt" - | grep -vxF -e "$pictures" -e "$settings") &&
  fail "after uninstalling these are left: $left"
[ "$(players_files)" = "$kept" ] || fail "the uninstaller took the player's files: $(players_files)"
echo "silent uninstall: the folder, the shortcut and the entry are gone; the player's files stay"

# An earlier version into a folder of the player's choice, then this one over it.
older=$out/older/Vossik
mkdir -p "$out/older"
cp -r "$out/zip/Vossik" "$older"
echo 'RIFF' >"$older/data/oldtune.wav"  # a file only the earlier version had
"$root/dist/windows/make_installer.sh" "$older" 1.0.0 "$icon" "$out/Vossik-1.0.0-setup.exe" \
  >"$out/older.log" || fail "the earlier version's installer was not made: $(cat "$out/older.log")"
chosen='C:\Games\My Vossik'
# /D= takes the rest of the command line, unquoted, spaces and all: Wine quotes an
# argument with a space in it, so the folder goes as two words.
# shellcheck disable=SC2086
wine "$out/Vossik-1.0.0-setup.exe" /S /D=$chosen || fail "the earlier version's install failed"
folder=$(unix_path "$chosen")
[ -f "$folder/data/oldtune.wav" ] || fail "/D= did not put the game in $chosen"
expect_entry DisplayVersion 1.0.0
wine "$setup" /S /DESKTOP || fail "the install over the earlier version ended with status $?"
installed_as_zip "$folder"  # oldtune.wav is gone
expect_entry DisplayVersion "$version"
expect_entry InstallLocation "$chosen"
shortcut_to "$shortcut" "$chosen\\vossik.exe"
shortcut_to "$desktop/Vossik.lnk" "$chosen\\vossik.exe"  # asked for by /DESKTOP
[ ! -e "$(unix_path "$default_folder")" ] || fail "the new version went beside the old one, not over it"
printf 'over version 1.0.0 in %s (/D=): replaced, the entry says %s\n' "$chosen" "$version"
uninstall "$folder"
[ ! -e "$desktop/Vossik.lnk" ] || fail "the desktop shortcut is still there after uninstalling"

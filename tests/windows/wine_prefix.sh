#!/bin/sh
# Makes (or brings up to date) the Wine prefix the Windows tests share.
# Usage: wine_prefix.sh FOLDER
set -eu
. "$(dirname "$0")/wine_env.sh" "$1"
mkdir -p "$HOME"
printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
wineboot --init
wineserver --wait
echo "Wine prefix ready in $WINEPREFIX"

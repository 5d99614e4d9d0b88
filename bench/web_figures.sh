#!/bin/sh
# The web page's figures beside the native game's, in one run: click to first
# frame over fresh pages in headless Chromium, then the renderer's CPU on the
# title and in busy play while the native game (under Xvfb, 800x600) plays the
# same session (bench/desktop_figures.sh --run).
# Usage: bench/web_figures.sh SITE_DIR path/to/native/vossik [seconds of play]
#   SITE_DIR is a web build's site/ (scripts/web.sh --build); the tests' is build-tests/web/site
set -eu
here=$(cd "$(dirname "$0")" && pwd)
site=$1; game=$2; play=${3:-10}
export NODE_PATH="$here/../tests/web/node_modules"
node "$here/web_figures.js" --site "$site" --seconds 0
native=$(mktemp)
"$here/desktop_figures.sh" "$game" "$play" 800x600 >"$native" 2>&1 &
sleep 0.3  # both start their title together; each reads its own six seconds of it
node "$here/web_figures.js" --site "$site" --pages 0 --seconds "$play"
wait
grep "^cpu" "$native" | sed "s/^/native game: /"
rm -f "$native"

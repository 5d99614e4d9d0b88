#!/bin/sh
# The web page's figures beside the native game's, in one run: click to first
# frame over fresh pages in headless Chromium, then the renderer's CPU on the
# title and in busy play while the native game (under Xvfb, 800x600) plays the
# same session (bench/desktop_figures.sh --run), and over the same seconds a
# floor page's (bench/web_floor: a small box drawn ten times a second, the audio
# running). Last, the page's figures as times the native game's.
# Each throw's sound is timed against its frame with the click figures.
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
web=$(mktemp)
node "$here/web_figures.js" --site "$site" --pages 0 --throws 0 --seconds "$play" | tee "$web"
wait
grep "^cpu" "$native" | sed "s/^/native game: /"
# The figures of the lines above: the page's, the floor's and the native game's shares.
awk '/^renderer cpu on the title/ { title = $6 } /^renderer cpu in busy play/ { busy = $6 }
     /^floor page/ { floortitle = $5; floorbusy = $14 }
     /^cpu on the title/ { ntitle = $5 } /^cpu in busy play/ { nbusy = $5 }
     END { if (ntitle > 0 && nbusy > 0)
             printf "times the native game: the page %.1fx on the title, %.1fx in busy play; " \
                    "the floor page %.1fx, %.1fx\n", title / ntitle, busy / nbusy,
                    floortitle / ntitle, floorbusy / nbusy }' "$web" "$native"
rm -f "$native" "$web"

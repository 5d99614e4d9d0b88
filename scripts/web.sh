#!/bin/sh
# Installs what the web build needs (scripts/install-deps.sh --web), builds
# Vossik for the web into build-web/ and serves the page at
# http://localhost:8000/ (or on the network with --host). The page's files alone are in build-web/site/ (what
# any static host serves) and zipped in build-web/vossik-web.zip;
# build-web/vossik-replay.js is the replay tool for node.
# Usage: scripts/web.sh [--build] [--out DIR] [--data DIR] [--icons DIR] [--port N] [--host ADDRESS]
#   --build      only build, do not serve
#   --host ADDRESS  serve on this address (0.0.0.0: every network of this machine),
#                so a phone on the same network can play; 127.0.0.1 by default
#   --out DIR    build into DIR instead of build-web/
#   --data DIR   pack this data folder (a native build's bin/data) instead of making one
#   --icons DIR  the icons (a native build's icons/); by default beside that build's bin/
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-web"
data=""
icons=""
serve=1
port=8000
host=127.0.0.1
usage="usage: $0 [--build] [--out DIR] [--data DIR] [--icons DIR] [--port N] [--host ADDRESS]"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) serve=0 ;;
    --out) out="$2"; shift ;;
    --data) data="$2"; shift ;;
    --icons) icons="$2"; shift ;;
    --port) port="$2"; shift ;;
    --host) host="$2"; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done
jobs=$(nproc); [ "$jobs" -gt 6 ] && jobs=6
"$root/scripts/install-deps.sh" --web

# emcc's optimizer needs Debian's acorn, whichever node is first on PATH.
export NODE_PATH=/usr/share/nodejs

if [ -z "$data" ]; then
  # The art generator runs natively; the web build packs what it makes.
  cmake -S "$root" -B "$out/native" -DCMAKE_BUILD_TYPE=Release \
    -DVOSSIK_BUILD_TESTS=OFF -DVOSSIK_BUILD_BENCH=OFF >/dev/null
  cmake --build "$out/native" --target vossik_data vossik_icons -j"$jobs"
  data="$out/native/bin/data"
fi
data=$(cd "$data" && pwd)
# A native build keeps its data in bin/data and its icons in icons/.
[ -n "$icons" ] || icons="$data/../../icons"
icons=$(cd "$icons" && pwd)

emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DVOSSIK_DATA_DIR="$data" \
  -DVOSSIK_ICON_DIR="$icons" >/dev/null
cmake --build "$out" -j"$jobs"
echo "The page: $out/site/ (zipped: $out/vossik-web.zip)"

[ "$serve" -eq 1 ] || exit 0
# The address to open: this machine's own on the network when it serves them all.
case "$host" in
  127.* | localhost | ::1) echo "Vossik is at http://localhost:$port/ (Ctrl+C stops the server)" ;;
  0.0.0.0 | ::)
    shown=$(hostname -I 2>/dev/null | tr ' ' '\n' | grep -m1 '^[0-9.]*[0-9]$' || true)
    echo "Vossik is at http://localhost:$port/; on a phone on the same network open" \
         "http://${shown:-$(hostname)}:$port/ (Ctrl+C stops the server)" ;;
  *) echo "Vossik is at http://$host:$port/, to open on a phone on the same network" \
          "(Ctrl+C stops the server)" ;;
esac
exec python3 -m http.server "$port" --bind "$host" --directory "$out/site"

# Sourced by the Windows tests: Wine with its prefix and home in the build tree.
# Usage: . wine_env.sh FOLDER
wine_root=$1
export HOME="$wine_root/home"
export WINEPREFIX="$wine_root/prefix"
export WINEDEBUG=-all
# No menu entries or file associations on the machine from the tests' prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

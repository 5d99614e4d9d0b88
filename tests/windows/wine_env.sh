# Sourced by the Windows tests: Wine with its prefix and home in the build tree.
# Usage: . wine_env.sh FOLDER
case $1 in
  /*) wine_root=$1 ;;
  *) wine_root=$PWD/$1 ;;  # Wine takes only absolute paths
esac
export HOME="$wine_root/home"
export WINEPREFIX="$wine_root/prefix"
export WINEDEBUG=-all
# No menu entries or file associations on the machine from the tests' prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
# The screen of every window test. While one Wine session runs (another test keeps its
# server up), a new game takes the size of the screen the session began on, so
# every window test uses the same one.
export VOSSIK_WINE_SCREEN=2600x1800

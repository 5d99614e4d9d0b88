# Sourced by the Windows tests: Wine with its prefix and home in the build tree.
# Usage: . wine_env.sh FOLDER
case $1 in
  /*) wine_root=$1 ;;
  *) wine_root=$PWD/$1 ;;  # Wine takes only absolute paths
esac
export HOME="$wine_root/home"
export WINEPREFIX="$wine_root/prefix"
export WINEDEBUG=${VOSSIK_WINEDEBUG:--all}  # e.g. err+all to see why a program failed
# No menu entries or file associations on the machine from the tests' prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
# The screen of every window test.
export VOSSIK_WINE_SCREEN=2600x1800

# wine_own_session NAME: Wine from here on in a copy of the shared prefix (prefix-NAME
# beside it, on the same file system), so that this script's programs run in a Wine
# session of their own, which ends before its display does (display.sh runs
# `before_display_stop`). A session's own programs take the X display of the program
# that started it, and a shared session lives on while any test runs Wine: a game of
# the next window test joined a session bound to a display since gone and died with
# BadWindow, and a session program cut off from its display crashed into Wine's
# debugger, which held the session, and the output of the test that started it, open.
# Settings a test changes stay in its copy. The copy shares the prefix's files by hard
# links, except for the settings files, which are real copies, as Wine rewrites some
# of them in place.
wine_own_session() {
  own_prefix=$wine_root/prefix-$1
  rm -rf "$own_prefix"
  # A file that a program of the shared session (a test's temporary file) removes
  # while the copy runs is no loss; any other failure is.
  if ! cp -al "$WINEPREFIX" "$own_prefix" 2>"$own_prefix.copy-errors" &&
    grep -v 'No such file or directory' "$own_prefix.copy-errors" | grep -q .; then
    cat "$own_prefix.copy-errors"
    return 1
  fi
  rm -f "$own_prefix.copy-errors"
  for settings in "$own_prefix"/*.reg "$own_prefix"/drive_c/windows/*.ini; do
    cp --remove-destination "$WINEPREFIX/${settings#"$own_prefix"/}" "$settings"
  done
  WINEPREFIX=$own_prefix
  export WINEPREFIX
  before_display_stop=wine_session_stop
}

# Ends the session of wine_own_session: its programs, then its server.
wine_session_stop() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

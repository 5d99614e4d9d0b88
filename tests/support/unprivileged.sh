#!/bin/sh
# Usage: unprivileged.sh TEST_BINARY TEST_NAME...
# Runs the named cases of a GoogleTest binary as a user whom file modes hold back,
# when the suite runs as root (as CI does): root reads and writes past every mode,
# so those cases skip themselves there. Here each must run and pass; a skip fails.
# Not root: exits 77 (skipped), since the suite's own entries ran them already.
set -eu
binary=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: these cases ran in the suite's own entries"
  exit 77
fi
filter=$(echo "$*" | tr ' ' ':')
# A user namespace keeps every file reachable (root's files stay its own) but takes
# away root's power over modes; where namespaces are shut, become nobody instead.
if unshare --user true 2>/dev/null; then
  run="unshare --user"
else
  run="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
status=0
out=$($run "$binary" --gtest_filter="$filter" 2>&1) || status=$?
echo "$out"
[ $status -eq 0 ] || { echo "FAIL: the cases failed as an unprivileged user ($run)"; exit 1; }
for name; do
  echo "$out" | grep -qF "[       OK ] $name (" || { echo "FAIL: $name did not run and pass as an unprivileged user ($run)"; exit 1; }
done

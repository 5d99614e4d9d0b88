#!/bin/sh
# The programs need no DLL beyond those every Windows has.
# Usage: windows_dlls.sh OBJDUMP PROGRAM.exe...
set -eu
objdump=$1
shift
status=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | awk '/DLL Name:/ {print $3}')
  [ -n "$dlls" ] || { echo "FAIL: $program lists no DLL at all"; status=1; }
  for dll in $dlls; do
    case $(echo "$dll" | tr 'A-Z' 'a-z') in
      kernel32.dll | user32.dll | gdi32.dll | winmm.dll | dsound.dll | msvcrt.dll | shell32.dll | ole32.dll) ;;
      *) echo "FAIL: $(basename "$program") needs $dll"; status=1 ;;
    esac
  done
  echo "$(basename "$program"):" $dlls
done
exit $status

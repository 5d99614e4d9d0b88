#!/bin/sh
# The zip carries the MIT notice, as the licence asks of every copy: LICENSE.txt beside
# the game, the build's licence with Windows line ends, holding the copyright line and
# the whole permission notice.
# Usage: zip_licence.sh ZIP LICENSE.txt
set -eu
zip=$1 licence=$2
text=$(mktemp)
trap 'rm -f "$text"' EXIT
unzip -p "$zip" Vossik/LICENSE.txt >"$text" 2>/dev/null || { echo "FAIL: no Vossik/LICENSE.txt in $zip"; exit 1; }
[ "$(grep -c "$(printf '\r')\$" "$text")" -eq "$(wc -l <"$text")" ] ||
  { echo "FAIL: LICENSE.txt in the zip has lines without CR LF"; exit 1; }
tr -d '\r' <"$text" | cmp -s - "$licence" || { echo "FAIL: the zip's LICENSE.txt is not $licence"; exit 1; }
for words in '^MIT License' '^Copyright (c) 2026 The Vossik developers' \
  'Permission is hereby granted, free of charge' 'shall be included in all' \
  'THE SOFTWARE IS PROVIDED "AS IS"' 'DEALINGS IN THE$'; do
  tr -d '\r' <"$text" | grep -q "$words" || { echo "FAIL: the zip's LICENSE.txt lacks: $words"; exit 1; }
done
echo "Vossik/LICENSE.txt in the zip: $(wc -l <"$text") lines, $(wc -c <"$text") bytes"

#!/bin/sh
# Every sound of the game, as the Windows host plays it, lasts its whole file: Wine's
# output is caught by ALSA's file plugin, each sound in a process of its own (in one
# session: the sound is played inside the process that plays it), and the sounding
# part of the capture may be at most one device period (10 ms) longer than the file's,
# and no shorter. Each sound starts with the frame shown after it was asked for.
# Usage: sound_lengths.sh WINE_FOLDER PLAY_SOUND.exe DATA OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_folder=$1 player=$2 data=$3 out=$4
. "$here/wine_env.sh" "$wine_folder"
rm -rf "$out"
mkdir -p "$out"
# The player starts its sound with a frame, in a window never shown, so it needs a
# window but no display: a session of its own on Wine's null graphics driver.
wine_own_session sound_lengths
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
wine_session_stop
trap wine_session_stop EXIT

# Each sound with a home of its own, whose ALSA settings send Wine's output to a file.
play() {  # play NAME FILE.wav [ARGUMENTS...]: one sound into $out/NAME/played.wav
  name=$1 sound=$2
  shift 2
  mkdir -p "$out/$name"
  printf 'pcm.!default { type file slave.pcm "null" file "%s" format "wav" }\n' \
    "$out/$name/played.wav" >"$out/$name/.asoundrc"
  HOME=$out/$name wine "$player" "$(winepath -w "$sound")" 0.5 "$@" >"$out/$name/play.log" 2>&1
}
for sound in "$data"/*.wav; do
  play "$(basename "$sound" .wav)" "$sound" &
done
wait
# Nine Wine programs opening the sound device at once on a busy machine: now and then
# one is refused the device (which no single game meets), so such a sound plays again
# alone, twice at the most.
played() {  # played NAME: fails, saying why, when NAME's sound did not play
  if grep -q "^play_sound:" "$out/$1/play.log"; then
    echo "FAIL: $1 did not play: $(cat "$out/$1/play.log")"
    exit 1
  fi
}
play_again() {  # play_again NAME FILE.wav [ARGUMENTS...]
  for _ in 1 2; do
    grep -q "cannot open the sound device" "$out/$1/play.log" || break
    echo "$1: $(cat "$out/$1/play.log"); playing it again alone"
    play "$@" || true
  done
  played "$1"
}
for sound in "$data"/*.wav; do
  play_again "$(basename "$sound" .wav)" "$sound"
done

count=0
for sound in "$data"/*.wav; do
  name=$(basename "$sound" .wav)
  [ -s "$out/$name/played.wav" ] || { echo "FAIL: nothing was caught of $name"; exit 1; }
  set -- $("$here/sound_extent.py" "$sound" "$out/$name/played.wav")
  printf '%-9s file %8.2f ms, played %8.2f ms\n' "$name" "$1" "$2"
  awk -v file="$1" -v played="$2" 'BEGIN { exit !(played >= file - 0.5 && played <= file + 10) }' ||
    { echo "FAIL: $name played for $2 ms of its $1 ms"; exit 1; }
  count=$((count + 1))
done
[ "$count" -eq 9 ] || { echo "FAIL: $count sounds in $data, not the game's nine"; exit 1; }

# The hold stops a sound and starts it again where it stopped: youwin held 300 ms in
# for a second has a long silence inside it, and as much of it sounds as unheld.
# (Wine writes to a file ahead of the clock, so the silence is not a second long there.)
play held "$data/youwin.wav" 300 1000 || true
play_again held "$data/youwin.wav" 300 1000
set -- $("$here/sound_extent.py" --parts "$out/youwin/played.wav") \
  $("$here/sound_extent.py" --parts "$out/held/played.wav")
printf 'youwin held: %.2f ms sound of %.2f unheld, silent for %.2f ms inside\n' "$5" "$2" "$6"
awk -v unheld="$2" -v held="$5" -v gap="$6" \
  'BEGIN { exit !(gap >= 500 && held >= unheld - 5 && held <= unheld + 5) }' ||
  { echo "FAIL: youwin held for a second sounded $5 ms of $2 ms, silent at most $6 ms"; exit 1; }

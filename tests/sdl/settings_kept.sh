#!/bin/sh
# Usage: settings_kept.sh path/to/vossik
# The player's choices outlive the game. In play: Alt+Enter to the window, M for
# no sound, Escape. Started again (watching that game with --play, where M works
# too) the game opens in the 800x600 window; started a third time on SDL's disk
# sound driver, everything it sends the device is silence, the title music
# included, while its trace shows the sounds the game asked for. M never reaches
# the recording.
set -eu
. "$(dirname "$0")/../support/display.sh"
game=$1
work=$(mktemp -d)
at_exit='rm -rf "$work"'
settings=$XDG_CONFIG_HOME/vossik/settings.ini
export SDL_AUDIODRIVER=dummy
display_start 1280x1024

game_start "$game" --record "$work/game.txt" --trace "$work/trace" 2>"$work/err"
wait_for_window "0,0 1280x1024"
wait_for_trace '"frame": ' 20 "$work/trace"
xdotool mousemove 640 512 key alt+Return
wait_for_window "* 800x600"
eval "$(xdotool getwindowgeometry --shell "$window_id")"
wait_for_trace '"screen": "info"' 60 "$work/trace"
click_until '"screen": "game"' 10 $((X + 640)) $((Y + 455)) "$work/trace"
xdotool key m
kept() { grep -q "^$1\$" "$settings" 2>/dev/null; }
wait_until "the sound kept off" 5 kept "mute = yes"
xdotool key Escape
wait_for_exit "Escape to quit" 5
[ "$game_status" -eq 0 ] || { cat "$work/err"; fail "exit status $game_status"; }
grep -q "^fullscreen = no\$" "$settings" || { cat "$settings"; fail "the window was not kept"; }
grep -qE "^[0-9]+ (down|up) (50|m)\$" "$work/game.txt" && fail "M was recorded"

# Watching: the window again; M twice there, back to no sound.
# The window's title tells of the watching: "Vossik - watching 1x" ...
watching_window() {
  window_id=$(xdotool search --onlyvisible --name "^Vossik " 2>/dev/null | head -n 1) &&
    [ -n "$window_id" ] && case "$(geometry "$window_id")" in *" 800x600") ;; *) false ;; esac
}
game_start "$game" --play "$work/game.txt" 2>"$work/err"
wait_until "the watching window at 800x600" 20 watching_window
xdotool key m
wait_until "the sound kept on, from the watching" 5 kept "mute = no"
xdotool key m
wait_until "the sound kept off again" 5 kept "mute = yes"
xdotool windowclose "$window_id"
wait_for_exit "the watching to end" 10

# Silence on the device, while the game asks for its sounds.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/out.raw game_start "$game" --trace "$work/trace2"
wait_for_window "* 800x600"
wait_for_trace '"frame": 30,' 20 "$work/trace2"
xdotool windowclose "$window_id"
wait_for_exit "the game to end" 10
grep -q '"Intro"' "$work/trace2" || fail "the title music was not asked for"
bytes=$(wc -c <"$work/out.raw")
[ "$bytes" -gt 100000 ] || fail "only $bytes bytes reached the sound device"
loud=$(tr -d '\000' <"$work/out.raw" | wc -c)
[ "$loud" -eq 0 ] || fail "$loud of $bytes bytes on the sound device are not silence"
echo "ok: the window and no sound kept; $bytes bytes of silence on the device"

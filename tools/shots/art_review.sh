#!/bin/sh
# Pictures for reviewing a change to the art, side by side before and after: the
# contact sheets, enlarged crops of the faces, the dog, the rock, the sky and the
# info card, the first title sizes over the dog, the icon at 16, 32 and 256 px on a
# light and a dark panel, and the tunes' loudness.
# Usage: art_review.sh BUILD BEFORE OUT
#   BUILD   a build folder of the change (with bin/data, icons, the contact sheet
#           tool and the asset tests built)
#   BEFORE  a build folder of the code before it (the same, built from the older
#           commit: git worktree add /tmp/before COMMIT; cmake -S /tmp/before -B
#           /tmp/before/build; cmake --build /tmp/before/build)
#   OUT     where the PNGs go
# Needs ImageMagick's convert.
set -eu
build=$1
before=$2
out=$3
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fonts=$(sed -n 's/^VOSSIK_FONT_DIR:PATH=//p' "$build/CMakeCache.txt")

"$build/assets/vossik_contact_sheet" "$before/bin/data" "$out/contact-sheet-before.png" --fonts "$fonts"
"$build/assets/vossik_contact_sheet" "$build/bin/data" "$out/contact-sheet-after.png" --fonts "$fonts"

# One picture's crop from both data folders, enlarged, with colour 0 on grey.
pair() {  # name, picture, crop geometry, scale %
  for side in before after; do
    dir=$build/bin/data
    [ "$side" = before ] && dir=$before/bin/data
    convert "$dir/$2" -crop "$3" +repage -transparent black -background '#8a8a8a' -flatten \
      -filter point -resize "$4%" -bordercolor white -border 4 "$work/$side.png"
  done
  convert "$work/before.png" "$work/after.png" +append "$out/$1.png"
}
for n in 7 8 9 10; do pair "manwin$n" "manwin$n.bmp" 220x200+260+0 250; done
pair man6 man6.bmp 240x200+60+0 250
pair man7 man7.bmp 240x200+60+0 250
pair boyfire5 boyfire5.bmp 195x110+0+0 300
for d in doghit dogdead; do pair "$d" "$d.bmp" 72x64+0+0 600; done
for d in dogjump2 dogjump5; do pair "$d" "$d.bmp" 150x250+0+0 250; done
pair rock rock.bmp 10x10+0+0 2000
pair sky background_game.bmp 80x80+400+40 600
pair info-card background_info.bmp 740x420+30+140 100

# The rock over the man's boots and trousers, and over the sky, as the game would draw it.
for side in before after; do
  dir=$build/bin/data
  [ "$side" = before ] && dir=$before/bin/data
  convert "$dir/background_game.bmp" \( "$dir/man5.bmp" -transparent black \) -geometry +60+125 -composite \
    \( "$dir/rock.bmp" -transparent black \) -geometry +160+420 -composite \
    \( "$dir/rock.bmp" -transparent black \) -geometry +148+330 -composite \
    \( "$dir/rock.bmp" -transparent black \) -geometry +300+200 -composite \
    -crop 200x280+120+190 +repage -filter point -resize 300% -bordercolor white -border 4 "$work/$side.png"
done
convert "$work/before.png" "$work/after.png" +append "$out/rock-over-the-man.png"

# The title screen's frames 32 to 34, where the first title sizes meet the dog.
for side in before after; do
  dir=$build/bin/data
  [ "$side" = before ] && dir=$before/bin/data
  : > "$work/none.txt"
  "$build/bin/vossik-replay" --script "$work/none.txt" --frames 36 --png "$work/$side-frames" \
    --data "$dir" > /dev/null
  convert "$work/$side-frames/frame-00032.png" "$work/$side-frames/frame-00033.png" \
    "$work/$side-frames/frame-00034.png" -crop 200x160+300+200 +repage +append \
    -filter point -resize 200% -bordercolor white -border 4 "$work/$side.png"
done
convert "$work/before.png" "$work/after.png" -append "$out/title-over-the-dog.png"

# The icon: each size at 1:1 and enlarged, on a light and on a dark panel.
icons() {  # icon folder, output
  rows=""
  for panel in '#f2f2f2' '#1e1e24'; do
    row=""
    for s in 16 32 256; do
      convert -size $((s + 16))x$((s + 16)) "xc:$panel" "$1/${s}x${s}.png" -gravity center \
        -composite "$work/icon-$s.png"
      row="$row $work/icon-$s.png"
    done
    for s in 16 32; do
      convert -size $((s + 4))x$((s + 4)) "xc:$panel" "$1/${s}x${s}.png" -gravity center \
        -composite -filter point -resize $((256 * (s + 4) / s))x "$work/zoom-$s.png"
      row="$row $work/zoom-$s.png"
    done
    name=$work/row-$(echo "$panel" | tr -d '#').png
    # shellcheck disable=SC2086
    convert $row -background "$panel" -gravity center +append "$name"
    rows="$rows $name"
  done
  # shellcheck disable=SC2086
  convert $rows -append "$2"
}
icons "$before/icons" "$work/icon-before.png"
icons "$build/icons" "$work/icon-after.png"
convert "$work/icon-before.png" "$work/icon-after.png" -bordercolor white -border 4 -append \
  "$out/icon-16-32-256-light-dark.png"

# The tunes' loudness beside a minute of play, as the asset tests measure it (play's
# sounds are the change's in both).
{
  echo "BS.1770 integrated loudness"
  for side in before after; do
    dir=$build/bin/data
    [ "$side" = before ] && dir=$before/bin/data
    mkdir -p "$work/$side-data"
    cp "$build/bin/data"/*.wav "$work/$side-data/"
    cp "$dir"/intro.wav "$dir"/youwin.wav "$dir"/youlose.wav "$work/$side-data/"
    echo "$side:"
    VOSSIK_MEASURE_DATA="$work/$side-data" "$build/bin/vossik_asset_tests" \
      --gtest_filter='Loudness.TheTunes*' | grep LUFS || true
  done
} > "$out/loudness-table.txt"
convert -background white -fill black -font DejaVu-Sans-Mono -pointsize 18 \
  "label:$(cat "$out/loudness-table.txt")" "$out/loudness-table.png"
echo "wrote $out"

#!/bin/sh
# Draws the dialog icons into src/resources/icons/: "i" (the notice) and "?"
# (the question), each a white sign on a blue disc, as .ico files holding a
# 32x32 and a 16x16 picture in 32-bit colour with alpha. The .ico files are
# committed; run this only to change the pictures. Needs ImageMagick
# (scripts/bootstrap.sh installs it) and the font DejaVu Sans Bold.
#
#   infographic.ico   resource INFOGRAPHIC (notice, disclaimer)
#   questionmark.ico  resource QUESTIONMARK (question)
set -eu

icons="$(cd "$(dirname "$0")/../src/resources/icons" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each picture is drawn at 256x256 and scaled down, so its edges are smooth.
# disc OUTPUT: the blue disc, lighter towards its top left, with a dark rim.
disc() {
  convert -size 400x400 radial-gradient:'#79b8ff'-'#0f3f9a' -crop 256x256+110+110 +repage -alpha set \
    \( -size 256x256 xc:none -fill white -draw "circle 128,128 128,6" \) \
    -compose DstIn -composite -compose Over \
    -fill none -stroke '#0b3275' -strokewidth 8 -draw "circle 128,128 128,10" \
    "$1"
}

disc "$work/disc.png"

# The "i": a dot and a stem with a foot, drawn as shapes.
convert "$work/disc.png" -fill white -stroke none \
  -draw "circle 128,68 128,46" \
  -draw "roundrectangle 106,102 150,196 8,8" \
  -draw "roundrectangle 90,184 166,208 6,6" \
  -draw "roundrectangle 90,102 150,124 6,6" \
  "$work/infographic.png"

# The "?": the bold sans-serif glyph.
convert "$work/disc.png" -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 200 \
  -gravity center -annotate +0+8 '?' \
  "$work/questionmark.png"

for name in infographic questionmark; do
  convert "$work/$name.png" -filter Lanczos -resize 32x32 "PNG32:$work/$name-32.png"
  convert "$work/$name.png" -filter Lanczos -resize 16x16 -unsharp 0x0.5 "PNG32:$work/$name-16.png"
  convert "$work/$name-32.png" "$work/$name-16.png" "$icons/$name.ico"
done
echo "drew $icons/infographic.ico and $icons/questionmark.ico"

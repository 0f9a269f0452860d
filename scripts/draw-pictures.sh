#!/bin/sh
# Draws the wizard's default pictures into src/resources/pictures/ and the
# small test pictures into tests/fixtures/pictures/ (and the wizard example
# package's own picture). Abstract shapes on calm
# blue gradients, all our own. The files are committed; run this only to
# change the pictures. Needs ImageMagick (scripts/bootstrap.sh installs it)
# and python3 (for the wave outlines).
#
#   modern05.bmp       bitmap MODERN05: the left picture (WIZARD1, 3, 4)
#   wizard2image.jpg   JPEG resource WIZARD2IMAGE 14: the left picture
#                      (WIZARD2, 5, 6)
#   modernsmall25.bmp  bitmap MODERNSMALL25: the small picture (WIZARD1, 3, 4)
#   modernsmall16.bmp  bitmap MODERNSMALL16: the small picture (WIZARD2, 5, 6)
#
# The left pictures are 200 x 373 pixels, the wizard's enlarged left area
# (2999 x 5592 twips at 15 twips a pixel); the normal area is a little
# smaller and gets them scaled down. The small pictures are 55 x 55 pixels,
# a little more than their 41-pixel area, and lie on the white panel.
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
pictures="$root/src/resources/pictures"
fixtures="$root/tests/fixtures/pictures"
mkdir -p "$pictures" "$fixtures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Everything is drawn at four times its size and scaled down, so edges are
# smooth. The left pictures: 800 x 1492.
W=800
H=1492

# wave TOP AMPLITUDE WAVELENGTH PHASE: the outline of a band whose upper
# edge is a sine wave at height TOP, closed along the bottom of the picture.
wave() {
  python3 - "$W" "$H" "$@" <<'EOF'
import math, sys
w, h, top, amp, length, phase = map(float, sys.argv[1:])
points = [(x, top + amp * math.sin(2 * math.pi * x / length + phase)) for x in range(0, int(w) + 9, 8)]
points += [(w, h), (0, h)]
print(" ".join(f"{x:.0f},{y:.0f}" for x, y in points))
EOF
}

# line X0 X1 Y AMPLITUDE WAVELENGTH PHASE: an open sine-wave line.
line() {
  python3 - "$@" <<'EOF'
import math, sys
x0, x1, y, amp, length, phase = map(float, sys.argv[1:])
points = [(x, y + amp * math.sin(2 * math.pi * x / length + phase)) for x in range(int(x0), int(x1) + 1, 4)]
print(" ".join(f"{x:.0f},{y:.0f}" for x, y in points))
EOF
}

# MODERN05: light sky at the top to deep blue below, soft overlapping discs
# rising from the lower left and thin rings from the lower right.
convert -size ${W}x${H} gradient:'#d9e8f8'-'#163f78' \
  \( -size ${W}x${H} xc:none \
     -fill 'rgba(255,255,255,0.16)' -draw "circle 120,1250 120,780" \
     -fill 'rgba(255,255,255,0.12)' -draw "circle 470,1390 470,1010" \
     -fill 'rgba(255,255,255,0.10)' -draw "circle 250,900 250,640" \
     -fill 'rgba(120,180,240,0.22)' -draw "circle 620,1080 620,880" \
     -fill none -stroke 'rgba(255,255,255,0.30)' -strokewidth 6 \
     -draw "circle 800,1492 800,1100" -draw "circle 800,1492 800,1020" \
     -draw "circle 800,1492 800,940" \
     -stroke 'rgba(255,255,255,0.18)' -strokewidth 4 -draw "circle 800,1492 800,860" \
  \) -composite \
  \( -size ${W}x${H} xc:none -fill 'rgba(255,255,255,0.09)' \
     -draw "polygon 0,560 800,200 800,300 0,660" -blur 0x10 \) -composite \
  -filter Lanczos -resize 200x373! -type TrueColor "BMP3:$pictures/modern05.bmp"

# WIZARD2IMAGE: blue to teal from the top left, with layered waves.
convert -size ${W}x${H} xc: -sparse-color Barycentric "0,0 #d4eaf5 ${W},${H} #0e3f70" \
  \( -size ${W}x${H} xc:none \
     -fill 'rgba(255,255,255,0.14)' -draw "polygon $(wave 760 60 900 0.3)" \
     -fill 'rgba(40,140,170,0.22)' -draw "polygon $(wave 930 70 1100 2.1)" \
     -fill 'rgba(255,255,255,0.12)' -draw "polygon $(wave 1100 50 760 4.0)" \
     -fill 'rgba(10,50,100,0.25)' -draw "polygon $(wave 1260 45 980 1.2)" \
  \) -composite \
  \( -size ${W}x${H} xc:none -fill 'rgba(255,255,255,0.22)' \
     -draw "circle 600,300 600,250" -fill 'rgba(255,255,255,0.14)' -draw "circle 660,390 660,365" \
  \) -composite \
  -filter Lanczos -resize 200x373! -quality 92 -sampling-factor 1x1 "$pictures/wizard2image.jpg"

# The small pictures, drawn at 220 x 220 on white.
# MODERNSMALL25: a rounded blue tile with rings, like the left picture.
convert -size 220x220 xc:white \
  \( -size 196x196 gradient:'#8fbbe8'-'#1d4f8f' \
     \( -size 196x196 xc:none -fill white -draw "roundrectangle 0,0 195,195 36,36" \) \
     -alpha set -compose DstIn -composite -compose Over \
     -fill none -stroke 'rgba(255,255,255,0.75)' -strokewidth 10 \
     -draw "circle 150,150 150,60" -draw "circle 150,150 150,100" \
     -fill 'rgba(255,255,255,0.85)' -stroke none -draw "circle 150,150 150,132" \
  \) -geometry +12+12 -composite \
  -filter Lanczos -resize 55x55 -type TrueColor "BMP3:$pictures/modernsmall25.bmp"

# MODERNSMALL16: a teal-blue disc with a wave, like the JPEG picture.
convert -size 220x220 xc:white \
  \( -size 200x200 gradient:'#9fd3e6'-'#125186' \
     \( -size 200x200 xc:none -fill white -draw "circle 100,100 100,2" \) \
     -alpha set -compose DstIn -composite -compose Over \
     -fill none -stroke 'rgba(255,255,255,0.95)' -strokewidth 14 \
     -draw "polyline $(line 0 200 92 13 200 0)" \
     -stroke 'rgba(255,255,255,0.5)' -strokewidth 10 \
     -draw "polyline $(line 0 200 134 11 200 0.9)" \
  \) -geometry +10+10 -composite \
  -filter Lanczos -resize 55x55 -type TrueColor "BMP3:$pictures/modernsmall16.bmp"

# The wizard example package's own left picture (examples/demo-wizard): a
# sketchbook on warm amber to green, 164 x 314 like the wizard's area.
demo="$root/examples/demo-wizard/art"
mkdir -p "$demo"
convert -size 656x1256 xc: -sparse-color Barycentric "0,0 #fbe3b0 656,1256 #2f6b4f" \
  \( -size 656x1256 xc:none \
     -fill 'rgba(255,255,255,0.92)' -stroke 'rgba(60,60,60,0.35)' -strokewidth 6 \
     -draw "roundrectangle 150,420 520,880 24,24" \
     -stroke 'rgba(47,107,79,0.55)' -strokewidth 8 \
     -draw "line 200,520 470,520" -draw "line 200,600 470,600" -draw "line 200,680 420,680" \
     -fill 'rgba(240,160,40,0.85)' -stroke none -draw "circle 470,780 470,740" \
     -fill 'rgba(255,255,255,0.18)' -draw "circle 120,1150 120,900" \
  \) -composite \
  -filter Lanczos -resize 164x314! -quality 92 -sampling-factor 1x1 "$demo/side.jpg"

# The test pictures. tiny.bmp: 4 x 2, a red, green, blue and white pixel
# above four black ones; tiny8.bmp the same with a colour table. tiny.jpg: 16 x 8 of one blue. tiny.gif: two
# frames of 3 x 2, red then green. broken.jpg: the JPEG cut after its first
# 60 bytes.
convert -size 1x1 xc:'#ff0000' xc:'#00ff00' xc:'#0000ff' xc:'#ffffff' +append \
  \( -size 4x1 xc:black \) -append -type TrueColor "BMP3:$fixtures/tiny.bmp"
convert "$fixtures/tiny.bmp" -type Palette "BMP3:$fixtures/tiny8.bmp"
convert -size 16x8 xc:'#2050a0' -quality 95 "$fixtures/tiny.jpg"
convert -delay 10 -size 3x2 xc:'#ff0000' -size 3x2 xc:'#00ff00' "$fixtures/tiny.gif"
head -c 60 "$fixtures/tiny.jpg" > "$fixtures/broken.jpg"

echo "drew $pictures, $demo and $fixtures"

#!/bin/sh
# Draws the installation animation that Setup.exe carries into
# src/resources/pictures/installing.gif, and the small animated test pictures
# into tests/fixtures/pictures/. Our own drawing: a row of dots with a darker
# wave running through it from left to right, on a transparent background
# (the window shows through). The files are
# committed; run this only to change them. Needs ImageMagick and python3.
#
#   installing.gif   raw-data resource "INSTALLANIMATION": 389 x 39 pixels,
#                    the wizard's animation area (5835 x 585 twips); the
#                    "installing" window's slightly larger area stretches it.
#                    8 frames of 100 ms, a palette of a few colours, so it
#                    stays small.
#   steps.gif        test picture: three 4 x 2 frames (blue, white, black)
#                    showing 100 ms, 250 ms and with no delay of their own.
#   holes.gif        test picture: one 2 x 1 frame, a red pixel and a
#                    transparent one.
#   broken.gif       the first bytes of steps.gif only.
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
pictures="$root/src/resources/pictures"
fixtures="$root/tests/fixtures/pictures"
mkdir -p "$pictures" "$fixtures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

W=389
H=39
DOTS=16
FRAMES=8

# The draw commands of frame N: DOTS dots across, the wave's head at dot
# 2 N, lighter dots trailing it, the rest pale.
frame() {
  python3 - "$W" "$H" "$DOTS" "$FRAMES" "$1" <<'EOF'
import sys
w, h, dots, frames, n = map(int, sys.argv[1:])
shades = ["#1e4f96", "#3f74b8", "#7fa3d3", "#b4cae6"]
pale = "#dde7f4"
step = w / dots
head = (n * dots // frames) % dots
commands = []
for i in range(dots):
    behind = (head - i) % dots
    colour = shades[behind] if behind < len(shades) else pale
    x = step * i + step / 2
    commands.append(f"-fill '{colour}' -draw 'circle {x:.1f},{h / 2:.1f} {x + 6:.1f},{h / 2:.1f}'")
print(" ".join(commands))
EOF
}

files=""
i=0
while [ "$i" -lt "$FRAMES" ]; do
  eval "convert -size ${W}x${H} xc:none +antialias $(frame "$i") +dither -colors 8 \"$work/frame$i.gif\""
  files="$files $work/frame$i.gif"
  i=$((i + 1))
done
# shellcheck disable=SC2086
convert -delay 10 -loop 0 $files +dither +map -layers Optimize "$pictures/installing.gif"

convert -size 4x2 \( xc:'#0000ff' -set delay 10 \) \( xc:white -set delay 25 \) \
  \( xc:black -set delay 0 \) -loop 0 "$fixtures/steps.gif"
head -c 40 "$fixtures/steps.gif" > "$fixtures/broken.gif"
convert -size 1x1 xc:'#ff0000' xc:none +append "$fixtures/holes.gif"

echo "drew $pictures/installing.gif and the animated test pictures in $fixtures"

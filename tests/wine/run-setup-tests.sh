#!/usr/bin/env bash
# Setup.exe end to end under Wine: the notices of a broken package, the
# splash window and its fade, the exit code of every ending.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

# A folder without ZEBset.dat: the notice says the files were not extracted.
e2e_package NoDefinition >/dev/null
e2e_start NoDefinition
e2e_notice_ends "missing definition file" Notice "Setup Error! Did you extract your files?*"

# A definition file without <INSTALL>.
folder=$(e2e_package NoInstall)
printf '<PROGRAMINFO>\r\nNAME:Broken\r\n</PROGRAMINFO>\r\n' >"$folder/ZEBset.dat"
e2e_start NoInstall
e2e_notice_ends "missing <INSTALL>" Notice \
  "Setup Error: The Setup definition file is missing the <PROGRAMINFO> and/or <INSTALL> sections.  Setup aborted."

# The splash window: the welcome text and the name, a fade, then the notice
# that the wizard is not built yet.
folder=$(e2e_package Splash)
printf '<PROGRAMINFO>\r\nNAME:Splash Test\r\nVERSION:2.0\r\n</PROGRAMINFO>\r\n<GUI>\r\nSHOWWELCOME:1\r\nWELCOMEVERSION:1\r\n</GUI>\r\n<INSTALL>\r\na.txt<TO><PROGRAMFOLDER>\\a.txt\r\n</INSTALL>\r\n' >"$folder/ZEBset.dat"
e2e_start Splash
ui wait-window ""
[ "$rc" = 0 ] || fail "no splash window: $err"
# A point inside the splash, clear of its border and labels.
IFS=, read -r x y w h <<<"$(printf '%s\n' "$out" | awk -F'\t' '{print $NF}')"
point="$((x + 20)),$((y + h - 20))"
ui list ""
grep -q $'\tWelcome to\t' <<<"$out" || fail "splash without the welcome text: $out"
grep -q $'\tSplash Test 2.0\t' <<<"$out" || fail "splash without the name: $out"
import -window root "$e2e_work/early.png"
sleep 1
import -window root "$e2e_work/late.png"
early=$(convert "$e2e_work/early.png" -format "%[pixel:p{$point}]" info:)
late=$(convert "$e2e_work/late.png" -format "%[pixel:p{$point}]" info:)
[ "$early" != "$late" ] || fail "the splash did not fade: $early then $late"
e2e_wizard_ends "splash run" "Splash Test 2.0 Install"

# The notice's icon: an image control has no window of its own, so the icon
# is looked for on the screen, left of the message and below the title bar.
e2e_package NoticeIcon >/dev/null
e2e_start NoticeIcon
ui wait-window Notice
IFS=, read -r x y w h <<<"$(printf '%s\n' "$out" | awk -F'\t' '{print $NF}')"
# The window may not have painted yet: a few looks, half a second apart.
for attempt in 1 2 3 4 5 6; do
  sleep 0.5
  import -window root "$e2e_work/notice.png"
  blue=$(convert "$e2e_work/notice.png" -crop "60x60+$x+$((y + 28))" +repage \
    -fx "b > 0.5 && r < 0.4" -format "%[fx:mean]" info:)
  awk -v share="$blue" 'BEGIN { exit !(share > 0.05) }' && break
done
awk -v share="$blue" 'BEGIN { exit !(share > 0.05) }' || fail "the notice shows no icon (blue share $blue)"
ui click Notice OK
e2e_wait

# A Japanese package: the notice speaks Japanese in a font that shows it.
folder=$(e2e_package Japanese)
printf '<PROGRAMINFO>\r\nNAME:Hello Notes\r\nUNINSTALLSUPPORT:0\r\n</PROGRAMINFO>\r\n<GUI>\r\nUSELANGUAGE:JAPANESE\r\n</GUI>\r\n<INSTALL>\r\nreadme.txt<TO><PROGRAMFOLDER>\\readme.txt\r\n</INSTALL>\r\n' >"$folder/ZEBset.dat"
e2e_start Japanese
japanese_notice=$'\u304a\u77e5\u3089\u305b'
uninstall=$'\u30a2\u30f3\u30a4\u30f3\u30b9\u30c8\u30fc\u30eb'
e2e_notice "Japanese package" "$japanese_notice" "*$uninstall*"
e2e_wizard_ends "Japanese package" "~Hello Notes"

# A very silent patch with nothing to patch: the caller learns so from the
# error-return file instead of an empty success.
folder=$(e2e_package VerySilentPatch)
printf '<PROGRAMINFO>\r\nNAME:Patch Test\r\nTYPE:PATCH\r\n</PROGRAMINFO>\r\n<INSTALL>\r\na.txt<TO><PROGRAMFOLDER>\\a.txt\r\n</INSTALL>\r\n' >"$folder/ZEBset.dat"
find "$WINEPREFIX/drive_c" -iname zebreturnerror.dat -delete
e2e_start VerySilentPatch /VERYSILENT
e2e_wait
[ "$exit_code" = 0 ] || fail "very silent patch: exit code $exit_code"
returned=$(find "$WINEPREFIX/drive_c" -iname zebreturnerror.dat)
if [ -z "$returned" ]; then
  fail "a very silent patch left no zebreturnerror.dat"
else
  grep -q "^Nothing found to update/patch." "$returned" ||
    fail "zebreturnerror.dat reads '$(cat "$returned")'"
fi

e2e_finish

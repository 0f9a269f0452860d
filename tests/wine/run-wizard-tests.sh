#!/usr/bin/env bash
# The wizard end to end under Wine: the real Setup.exe installs a small
# package through the wizard's screens (folder, information with its
# agreement, finishing), and its Cancel on the first screen ends the run
# without a trace. The looks show their default pictures, a package's own
# left picture replaces the default, and "About This Install" in the system
# menu shows the about text. With SHOWANIMATION:1 the installing screen plays
# the program's own animation. Pictures of the screens go to
# build/screenshots/wizard-*.png (SCREENSHOT_DIR).
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

mkdir -p "$shots"
window='Wizard Notes 1.0 Install'

# package FOLDER GUITYPE: "Wizard Notes" 1.0 installing readme.txt, with an
# information text to agree to, in C:\FOLDER.
package() {
  local folder
  folder=$(e2e_package "$1")
  printf '<PROGRAMINFO>\r\nNAME:Wizard Notes\r\nVERSION:1.0\r\n</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:%s\r\n</GUI>\r\n<DISCLAIMER>\r\nWizard Notes comes with no warranty.\r\n</DISCLAIMER>\r\n<INSTALL>\r\nreadme.txt<TO><PROGRAMFOLDER>\\readme.txt\r\n</INSTALL>\r\n' \
    "$2" >"$folder/ZEBset.dat"
  printf 'Read me first.\r\n' >"$folder/readme.txt"
}

# has WHAT TEXT: the wizard shows a control with that text.
has() {
  ui list "$window"
  grep -qF -- "$2" <<<"$out" || fail "$1: the wizard lacks '$2':
$out"
}

# await_control WHAT TEXT: waits (20 s) until the wizard shows the button
# with that text.
await_control() {
  local tries=0
  while [ $tries -lt 40 ]; do
    ui list "$window"
    grep -q $'\tButton\t'"$2"$'\tvisible\tenabled' <<<"$out" && return 0
    sleep 0.5
    tries=$((tries + 1))
  done
  fail "$1: no button '$2': $out"
  return 1
}

# colour_at NAME X Y: the colour of a pixel of the screenshot NAME as
# "R G B" (0-255).
colour_at() {
  convert "$shots/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# left_picture WHAT NAME KIND: the middle of the left picture area in the
# screenshot NAME is blue (the default pictures) or orange (the package's own
# picture made below). The area starts at the window's inner top left.
left_picture() {
  local r g b
  read -r r g b <<<"$(colour_at "$2" 40 120)"
  case $3 in
    blue) [ "${b:-0}" -gt "${r:-0}" ] && [ "${b:-0}" -gt 100 ] ||
      fail "$1: the left picture is not the blue default (rgb $r $g $b)" ;;
    orange) [ "${r:-0}" -gt 200 ] && [ "${b:-255}" -lt 80 ] ||
      fail "$1: the left picture is not the package's orange one (rgb $r $g $b)" ;;
  esac
}

# left_pictures_differ A B: how many pixels of the left picture area differ
# (beyond 8 %) between the screenshots A and B of the same layout.
left_pictures_differ() {
  convert "$shots/$1.png" -crop 150x300+10+30 +repage "$e2e_work/a.png"
  convert "$shots/$2.png" -crop 150x300+10+30 +repage "$e2e_work/b.png"
  compare -metric AE -fuzz 8% "$e2e_work/a.png" "$e2e_work/b.png" null: 2>&1 || true
}

# --- an installation through WIZARD1
package WizardApp WIZARD1
e2e_start WizardApp
if await "$window"; then
  has "first screen" "Welcome to the install wizard for Wizard Notes 1.0"
  has "first screen" '\\Wizard Notes 1.0'$'\t''visible'
  ui list "$window"
  grep -q $'\tButton\tNext >\tvisible\tenabled' <<<"$out" || fail "first screen: no Next: $out"
  shot wizard-folder
  left_picture "WIZARD1" wizard-folder blue
  act "Next" click "$window" "Next >"
  act "agree" click "$window" "~I have read this"
  has "information screen" "Wizard Notes comes with no warranty."
  has "information screen" "Wizard Notes 1.0 Information"
  shot wizard-information
  act "Next after agreeing" click "$window" "Next >"
  if await_control "finishing screen" "OK"; then
    has "finishing screen" "Wizard Notes 1.0 has been successfully installed on your computer!"
    shot wizard-finished
    act "finishing OK" click "$window" OK
  fi
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "installation: exit code $exit_code"
folder="$WINEPREFIX/drive_c/Program Files (x86)/Wizard Notes 1.0"
[ -d "$folder" ] || folder="$WINEPREFIX/drive_c/Program Files/Wizard Notes 1.0"
[ -f "$folder/readme.txt" ] || fail "readme.txt was not installed in $folder"
for key in "HKLM\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wizard Notes 1.0" \
  "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wizard Notes 1.0"; do
  wine reg query "$key" /v DisplayName >/dev/null 2>&1 && registered=1
done
[ -n "${registered:-}" ] || fail "no Add/Remove Programs entry for Wizard Notes 1.0"

# --- SHOWANIMATION:1: the installing screen plays the program's own
# animation (389 x 39 pixels at 162,136 in the normal layout) while the
# installation runs, and it moves; the finishing screen hides it.
package WizardAnimated WIZARD1
sed -i 's/NAME:Wizard Notes/NAME:Animated Wizard/; s/GUITYPE:WIZARD1/GUITYPE:WIZARD1\r\nSHOWANIMATION:1/' \
  "$WINEPREFIX/drive_c/WizardAnimated/ZEBset.dat"
animated='Animated Wizard 1.0 Install'
first_window=$window
window=$animated  # for await_control
e2e_start WizardAnimated
if await "$animated"; then
  act "Next" click "$animated" "Next >"
  act "agree" click "$animated" "~I have read this"
  act "Next after agreeing" click "$animated" "Next >"
  playing=
  for _ in $(seq 40); do
    ui list "$animated"
    if grep -qE $'^#[0-9]+\tStatic\t\tvisible\tenabled\t-\t[0-9]+,[0-9]+,(389,39|442,39)$' <<<"$out"; then
      playing=1
      break
    fi
    sleep 0.2
  done
  if [ -n "$playing" ]; then
    shot wizard-installing-animation
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$e2e_work/moving-a.png"
    sleep 0.35
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$e2e_work/moving-b.png"
    moved=$(compare -metric AE "$e2e_work/moving-a.png" "$e2e_work/moving-b.png" null: 2>&1 || true)
    [ "${moved%%.*}" -gt 50 ] 2>/dev/null || fail "the wizard's animation does not move ($moved pixels differ)"
  else
    fail "the wizard's installing screen shows no animation: $out"
  fi
  if await_control "finishing screen with the animation" "OK"; then
    ui list "$animated"
    ! grep -qE $'^#[0-9]+\tStatic\t\tvisible\tenabled\t-\t[0-9]+,[0-9]+,(389,39|442,39)$' <<<"$out" ||
      fail "the finishing screen still shows the animation"
    act "finishing OK" click "$animated" OK
  fi
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "installation with the animation: exit code $exit_code"
window=$first_window

# --- Cancel while the installation copies a folder of 12,000 files: the
# window answers during the copy, the installation is rolled back, the user
# is told, and nothing is left. The folder is large enough that the copy
# still runs when uidriver, a program of its own, gets to click.
package WizardBusy WIZARD1
busy_package="$WINEPREFIX/drive_c/WizardBusy"
sed -i 's/NAME:Wizard Notes/NAME:Busy Notes/; s#</INSTALL>#docs\\*.txt<TO><PROGRAMFOLDER>\\docs\\*.txt\r\n</INSTALL>#' \
  "$busy_package/ZEBset.dat"
mkdir -p "$busy_package/docs"
busy_files=12000
(cd "$busy_package/docs" && seq -f "note%05g.txt" "$busy_files" | xargs touch)
busy='Busy Notes 1.0 Install'
e2e_start WizardBusy
if await "$busy"; then
  act "Next" click "$busy" "Next >"
  act "agree" click "$busy" "~I have read this"
  act "Next after agreeing" click "$busy" "Next >"
  copying=
  for _ in $(seq 100); do
    for base in "Program Files (x86)" "Program Files"; do
      docs="$WINEPREFIX/drive_c/$base/Busy Notes 1.0/docs"
      [ -d "$docs" ] && [ -n "$(ls "$docs")" ] && copying=$docs
    done
    [ -n "$copying" ] && break
    sleep 0.1
  done
  if [ -n "$copying" ]; then
    act "Cancel while copying" click "$busy" Cancel
    copied=$(ls "$copying" 2>/dev/null | wc -l)
    [ "$copied" -lt "$busy_files" ] || fail "Cancel came after the copy ($copied files)"
    # The copy goes on to the folder's end, then everything is undone.
    for _ in $(seq 12); do
      ui wait-window Notice
      [ "$rc" != 0 ] || break
    done
    e2e_notice "cancelled while copying" Notice "You have cancelled the installation.  The program is not installed."
  else
    fail "the busy installation copied nothing"
  fi
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "cancelled while copying: exit code $exit_code"
for base in "Program Files (x86)" "Program Files"; do
  [ ! -e "$WINEPREFIX/drive_c/$base/Busy Notes 1.0" ] || fail "Cancel while copying left $base/Busy Notes 1.0"
done
for key in "HKLM\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Busy Notes 1.0" \
  "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Busy Notes 1.0"; do
  ! wine reg query "$key" >/dev/null 2>&1 || fail "Cancel while copying left $key"
done

# --- Cancel on the first screen of WIZARD4 ends the run; nothing is installed.
# From 1024 pixels wide the screen gets the enlarged layout, whose Next reads
# "Next >"; a smaller one "Next ->".
import -window root "$e2e_work/screen.png"
screen_width=$(identify -format %w "$e2e_work/screen.png")
next4='Next ->'
[ "$screen_width" -lt 1024 ] || next4='Next >'
package WizardCancel WIZARD4
sed -i 's/NAME:Wizard Notes/NAME:Cancel Notes/' "$WINEPREFIX/drive_c/WizardCancel/ZEBset.dat"
e2e_start WizardCancel
if await "Cancel Notes 1.0 Install"; then
  ui list "Cancel Notes 1.0 Install"
  grep -qF $'\tButton\t'"$next4"$'\tvisible\tenabled' <<<"$out" || fail "WIZARD4: no '$next4': $out"
  shot wizard4-folder
  left_picture "WIZARD4" wizard4-folder blue
  act "Cancel" click "Cancel Notes 1.0 Install" Cancel
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "cancelled run: exit code $exit_code"
for base in "Program Files (x86)" "Program Files"; do
  [ ! -e "$WINEPREFIX/drive_c/$base/Cancel Notes 1.0" ] || fail "Cancel left $base/Cancel Notes 1.0"
done

# --- The three looks not pictured above, each on its first screen; Cancel
# ends each run.
for look in WIZARD3 WIZARD5 WIZARD6; do
  package "Looks$look" "$look"
  sed -i "s/NAME:Wizard Notes/NAME:$look Notes/" "$WINEPREFIX/drive_c/Looks$look/ZEBset.dat"
  e2e_start "Looks$look"
  if await "$look Notes 1.0 Install"; then
    shot "$(tr 'A-Z' 'a-z' <<<"$look")-folder"
    # WIZARD3 and WIZARD5 show a blue arrow after "Next"; WIZARD6 none.
    arrow=$(convert "$shots/$(tr 'A-Z' 'a-z' <<<"$look")-folder.png" -crop 240x50+410+390 +repage txt:- |
      grep -ci '#2F6BB3' || true)
    case $look in
      WIZARD6) [ "$arrow" = 0 ] || fail "$look: its buttons show pictures ($arrow pixels)" ;;
      *) [ "$arrow" -gt 5 ] || fail "$look: Next shows no arrow ($arrow pixels)" ;;
    esac
    # The second set's captions leave room for a picture: "Cancel  ".
    act "$look: Cancel" click "$look Notes 1.0 Install" "~Cancel"
  fi
  e2e_wait
  [ "$exit_code" = 0 ] || fail "$look: cancelled run: exit code $exit_code"
done

# --- WIZARD2 with its JPEG picture, and "About This Install" in the system
# menu (Alt+Space opens it; the entry is its last).
package WizardTwo WIZARD2
sed -i 's/NAME:Wizard Notes/NAME:Second Notes/; s/GUITYPE:WIZARD2/GUITYPE:WIZARD2\r\nSHOWABOUTBUTTON:1/' \
  "$WINEPREFIX/drive_c/WizardTwo/ZEBset.dat"
e2e_start WizardTwo
if await "Second Notes 1.0 Install"; then
  shot wizard2-folder
  left_picture "WIZARD2" wizard2-folder blue
  # Its own JPEG picture, not MODERN05 as WIZARD1 shows.
  differing=$(left_pictures_differ wizard-folder wizard2-folder)
  [ "${differing%%.*}" -gt 5000 ] 2>/dev/null ||
    fail "WIZARD2 shows WIZARD1's left picture ($differing pixels differ)"
  # Its buttons in their own drawn look: Next, the default, framed in our
  # blue (WIZARD1's system buttons have none of it).
  for look in wizard-folder wizard2-folder; do
    framed=$(convert "$shots/$look.png" -crop 200x40+470+395 +repage txt:- | grep -ci '#3C6EB4' || true)
    if [ "$look" = wizard2-folder ]; then
      [ "$framed" -gt 100 ] || fail "WIZARD2: Next is not drawn in its own look ($framed frame pixels)"
    else
      [ "$framed" = 0 ] || fail "WIZARD1: Next has the drawn look's frame ($framed pixels)"
    fi
  done
  act "system menu" key "Second Notes 1.0 Install" Alt+Space
  sleep 0.5
  act "About This Install" key "Second Notes 1.0 Install" Up Enter
  e2e_notice "About This Install" Notice "This install package was created with ZEB Setup *"
  e2e_wizard_ends "WIZARD2" "Second Notes 1.0 Install"
else
  e2e_wait
fi

# --- WIZARD1 with a left picture of the package's own (orange), which
# replaces the default.
package WizardOwn WIZARD1
folder_own="$WINEPREFIX/drive_c/WizardOwn"
sed -i 's/NAME:Wizard Notes/NAME:Own Notes/; s/GUITYPE:WIZARD1/GUITYPE:WIZARD1\r\nWIZARDLEFTIMAGE:art\\side.jpg/' \
  "$folder_own/ZEBset.dat"
mkdir -p "$folder_own/art"
convert -size 164x314 gradient:'#ff7a00'-'#ffb000' -fill '#ffffff' -draw 'circle 82,157 82,120' \
  "$folder_own/art/side.jpg"
e2e_start WizardOwn
if await "Own Notes 1.0 Install"; then
  shot wizard-own-picture
  left_picture "WIZARDLEFTIMAGE:" wizard-own-picture orange
  e2e_wizard_ends "own picture" "Own Notes 1.0 Install"
else
  e2e_wait
fi

e2e_finish

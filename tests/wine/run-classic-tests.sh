#!/usr/bin/env bash
# The classic window end to end under Wine: the real Setup.exe installs a
# small package through its window (files, Add/Remove Programs entry,
# uninstall definition file), refuses a second installation until "/CLEAR",
# very silent upgrade runs without an earlier version install nothing, and
# one with an earlier version installs without a window. "About This
# Install" in the system menu shows the about text. With SHOWANIMATION:1 the
# "installing" window plays the program's own animation; without, it closes
# up below its message.
# Pictures of the windows go to build/screenshots/classic-*.png (SCREENSHOT_DIR).
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

mkdir -p "$shots"
temp_folder=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')" 2>/dev/null)
arp='Software\Microsoft\Windows\CurrentVersion\Uninstall'
window='Classic Notes 1.0 Setup Program'

# package FOLDER TYPE: a package "Classic Notes" 1.0 of that type installing
# readme.txt, in C:\FOLDER.
package() {
  local folder
  folder=$(e2e_package "$1")
  printf '<PROGRAMINFO>\r\nNAME:Classic Notes\r\nVERSION:1.0\r\nTYPE:%s\r\nUPGRADETHIS:Classic Notes 0.9\r\n</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n<INSTALL>\r\nreadme.txt<TO><PROGRAMFOLDER>\\readme.txt\r\n</INSTALL>\r\n' \
    "$2" >"$folder/ZEBset.dat"
  printf 'Read me first.\r\n' >"$folder/readme.txt"
}

# The registry entry of the program; 32-bit programs write below Wow6432Node.
arp_value() {
  local name=$1 key
  for key in "HKLM\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Classic Notes 1.0" \
    "HKLM\\$arp\\Classic Notes 1.0"; do
    if wine reg query "$key" /v "$name" >"$e2e_work/reg" 2>/dev/null; then
      tr -d '\r' <"$e2e_work/reg" | awk -v n="$name" '$1 == n { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print; exit }'
      return 0
    fi
  done
  return 1
}

# --- an installation through the classic window
package ClassicApp APPLICATION
e2e_start ClassicApp
await "$window"
ui list "$window"
controls=$out
for expected in $'\tSTATIC\tClassic Notes Setup\t' $'\tButton\tInstall Now!\t' $'\tButton\tCancel\t' \
  $'\tButton\tPut in Programs folder\t' $'\tButton\tLink on Desktop\t' $'\tSTATIC\tSelected Folder:\t'; do
  grep -qiF -- "$expected" <<<"$controls" || fail "the classic window lacks '$expected':
$controls"
done
ui text "$window" "@Edit:1"
folder=$out
case "$folder" in
  *'\Classic Notes 1.0') ;;
  *) fail "the proposed folder is '$folder'" ;;
esac
shot classic-window
act "install" click "$window" "Install Now!"
if await "~Installing Classic Notes"; then
  shot classic-installing
  # No animation asked for: the window ends below its message.
  [ "$h" -lt 125 ] || fail "the installing window without an animation is $h pixels high"
fi
if await "Install Successful"; then
  shot classic-success
  act "success OK" click "Install Successful" OK
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "installation: exit code $exit_code"
linux_folder=$(winepath -u "$folder" 2>/dev/null)
[ -f "$linux_folder/readme.txt" ] || fail "readme.txt was not installed in $folder"
uninstall=$(arp_value UninstallString) || fail "no Add/Remove Programs entry for Classic Notes 1.0"
display=$(arp_value DisplayName) || true
[ "$display" = "Classic Notes 1.0" ] || fail "the entry's DisplayName is '$display'"
case "$uninstall" in
  *.dat | *.DAT | *'.dat"' | *'.DAT"')
    uninstaller=${uninstall#\"}
    uninstaller=${uninstaller%%\"*}
    [ -f "$(winepath -u "$uninstaller" 2>/dev/null)" ] || fail "the uninstaller $uninstaller is missing"
    definition=${uninstall##*.[eE][xX][eE]}
    definition=${definition#\"}
    definition=${definition# }
    definition=${definition#\"}
    definition=${definition%\"}
    definition_file=$(winepath -u "$definition" 2>/dev/null)
    [ -f "$definition_file" ] || fail "the uninstall definition file $definition is missing"
    grep -qi 'readme.txt' "$definition_file" || fail "the uninstall definition file does not list readme.txt"
    ;;
  *) fail "the UninstallString names no definition file: $uninstall" ;;
esac

# --- SHOWANIMATION:1: the "installing" window plays the program's own
# animation below its message (414 x 44 pixels at 1,72), and the
# installation completes as usual; the log is kept to say so.
package Animated APPLICATION
sed -i 's/NAME:Classic Notes/NAME:Animated Notes/; s#<GUI>#<GUI>\r\nSHOWANIMATION:1#' \
  "$WINEPREFIX/drive_c/Animated/ZEBset.dat"
printf '<MISCELLANEOUS>\r\nKEEPLOGFILE:1\r\n</MISCELLANEOUS>\r\n' >>"$WINEPREFIX/drive_c/Animated/ZEBset.dat"
e2e_start Animated
if await "Animated Notes 1.0 Setup Program"; then
  act "install with the animation" click "Animated Notes 1.0 Setup Program" "Install Now!"
  if await "~Installing Animated Notes"; then
    [ "$h" -ge 140 ] || fail "the installing window with its animation is only $h pixels high"
    ui list "~Installing Animated Notes"
    grep -qE $'^#[0-9]+\tStatic\t\tvisible\tenabled\t-\t1,72,414,44' <<<"$out" ||
      fail "the installing window shows no animation:
$out"
    shot classic-installing-animation
    # It moves: two pictures of the window a moment apart differ.
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$e2e_work/moving-a.png"
    sleep 0.35
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$e2e_work/moving-b.png"
    moved=$(compare -metric AE "$e2e_work/moving-a.png" "$e2e_work/moving-b.png" null: 2>&1 || true)
    [ "${moved%%.*}" -gt 50 ] 2>/dev/null || fail "the animation does not move ($moved pixels differ)"
  fi
  if await "Install Successful"; then act "success OK" click "Install Successful" OK; fi
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "installation with the animation: exit code $exit_code"
animated_log=$(find "$WINEPREFIX/drive_c/Animated" "$WINEPREFIX/drive_c/Program Files (x86)/Animated Notes 1.0" \
  "$WINEPREFIX/drive_c/Program Files/Animated Notes 1.0" -maxdepth 1 -name 'Install Log-*.txt' 2>/dev/null |
  head -1 || true)
if [ -z "$animated_log" ]; then
  fail "the installation with the animation kept no log"
else
  grep -qF '**PROGRAM INSTALLATION COMPLETE!**' "$animated_log" ||
    fail "the log of the installation with the animation does not end complete: $(cat "$animated_log")"
fi
[ ! -e "$temp_folder/ZEBTEMP.GIF" ] || fail "the animation's picture stayed in the temporary folder"

# --- a second run is refused; "/CLEAR" lets it install again (elsewhere)
e2e_start ClassicApp
await "$window"
act "install again" click "$window" "Install Now!"
if await Notice; then
  shot classic-already-installed
  ui text Notice "@Static:1"
  [[ "$out" == "This program appears to already have been installed on your computer."* ]] ||
    fail "the second run's notice reads '$out'"
  act "notice OK" click Notice OK
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "refused second run: exit code $exit_code"

e2e_start ClassicApp /CLEAR
await "$window"
act "new folder" type "$window" "@Edit:1" 'C:\Classic Again'
act "install with /CLEAR" click "$window" "Install Now!"
if await "Create Folder?"; then
  shot classic-create-folder
  act "create the folder" click "Create Folder?" Yes
fi
if await "Install Successful"; then act "success OK" click "Install Successful" OK; fi
e2e_wait
[ "$exit_code" = 0 ] || fail "/CLEAR run: exit code $exit_code"
[ -f "$WINEPREFIX/drive_c/Classic Again/readme.txt" ] || fail "/CLEAR did not install again"

# --- a German window closes up; its close box ends the run
package German APPLICATION
sed -i 's#<GUI>#<GUI>\r\nUSELANGUAGE:GERMAN#' "$WINEPREFIX/drive_c/German/ZEBset.dat"
e2e_start German
if await "~Classic Notes 1.0 "; then
  german=$(printf '%s\n' "$out" | awk -F'\t' '{print $3}')
  shot classic-window-german
  act "close the German window" close "$german"
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "closed German window: exit code $exit_code"

# --- SHOWABOUTBUTTON: puts "About This Install" last in the system menu
# (Alt+Space opens it); it shows the about text.
package About APPLICATION
sed -i 's#<GUI>#<GUI>\r\nSHOWABOUTBUTTON:1#' "$WINEPREFIX/drive_c/About/ZEBset.dat"
e2e_start About
if await "$window"; then
  act "system menu" key "$window" Alt+Space
  sleep 0.5
  act "About This Install" key "$window" Up Enter
  e2e_notice "About This Install" Notice "This install package was created with ZEB Setup *"
  act "close after About" close "$window"
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "About run: exit code $exit_code"

# --- very silent upgrade runs without an earlier version
temp=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')" 2>/dev/null)
rm -f "$temp/zebreturnerror.dat"
package SilentUpgrade APPWITHUPGRADE
sed -i 's/NAME:Classic Notes/NAME:Silent Notes/' "$WINEPREFIX/drive_c/SilentUpgrade/ZEBset.dat"
e2e_start SilentUpgrade /VERYSILENT
e2e_wait
[ "$exit_code" = 0 ] || fail "very silent upgrade-capable run: exit code $exit_code"
[ ! -e "$(dirname "$linux_folder")/Silent Notes 1.0" ] || fail "the very silent upgrade-capable run installed something"
[ ! -e "$temp/zebreturnerror.dat" ] || fail "the very silent upgrade-capable run left $(cat "$temp/zebreturnerror.dat")"

package SilentUpgradeOnly UPGRADEONLY
e2e_start SilentUpgradeOnly /VERYSILENT
e2e_wait
[ "$exit_code" = 0 ] || fail "very silent upgrade-only run: exit code $exit_code"
expected="No previous installation could be found to upgrade.  This installation is an upgrade for prior versions.  One of these prior versions could not be found on your computer and so thus there is nothing to upgrade."
if [ -f "$temp/zebreturnerror.dat" ]; then
  [ "$(cat "$temp/zebreturnerror.dat")" = "$expected"$'\r' ] ||
    fail "the error-return file reads '$(cat "$temp/zebreturnerror.dat")'"
else
  fail "the very silent upgrade-only run left no zebreturnerror.dat in $temp"
fi

# --- a very silent upgrade of an installed earlier version installs
package OldNotes APPLICATION
sed -i 's/NAME:Classic Notes/NAME:Silent Notes/; s/VERSION:1.0/VERSION:0.9/' "$WINEPREFIX/drive_c/OldNotes/ZEBset.dat"
e2e_start OldNotes
if await "Silent Notes 0.9 Setup Program"; then
  act "install the earlier version" click "Silent Notes 0.9 Setup Program" "Install Now!"
  if await "Install Successful"; then act "success OK" click "Install Successful" OK; fi
fi
e2e_wait
package SilentUpgradeFound APPWITHUPGRADE
sed -i 's/NAME:Classic Notes/NAME:Silent Notes/; s/UPGRADETHIS:Classic Notes 0.9/UPGRADETHIS:Silent Notes 0.9/' \
  "$WINEPREFIX/drive_c/SilentUpgradeFound/ZEBset.dat"
rm -f "$temp/zebreturnerror.dat"
e2e_start SilentUpgradeFound /VERYSILENT
e2e_wait
[ "$exit_code" = 0 ] || fail "very silent upgrade: exit code $exit_code"
[ -f "$(dirname "$linux_folder")/Silent Notes 1.0/readme.txt" ] || fail "the very silent upgrade installed nothing"
[ ! -e "$temp/zebreturnerror.dat" ] || fail "the very silent upgrade left $(cat "$temp/zebreturnerror.dat")"

e2e_finish

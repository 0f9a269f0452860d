#!/usr/bin/env bash
# The main job: builds everything and, under Wine on a virtual display,
# installs the example package of examples/demo (ZEB Demo Notes: a small
# Windows program, a read-me, a folder of documents, registry values and a
# replaced settings file) through the classic window, driven the way a user
# would. It saves a picture of each window it passes (docs/screenshots/demo-*.png),
# prints the installed files, the Add/Remove Programs entry, the links (the
# shortcuts as lnkinfo reads them) and the file type, the uninstall
# definition file and the log; then version 1.3 (examples/demo-upgrade)
# upgrades it very silently, carrying the user's settings over, and a patch
# (examples/demo-patch) is applied through the patch window; a second
# package (examples/demo-wizard) is installed through the wizard in its
# WIZARD2 look with a picture of its own; the real uninstallers remove both
# (the second with its quiet command, as a package manager does) and the
# demo shows that nothing is left.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
[ -f build/win64/CMakeCache.txt ] || cmake --preset win64 >/dev/null
cmake --build --preset win64 -j"$(nproc)" --target zeb_setup uidriver demo_notes demo_first_run >/dev/null
[ -f build/host/CMakeCache.txt ] || cmake --preset host >/dev/null
cmake --build --preset host -j"$(nproc)" --target zebsim >/dev/null
# Windows programs show their windows on a virtual screen.
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"; fi

source tests/wine/lib.sh
# Wine's menu builder would add launchers of its own beside the shortcuts,
# and the user's shell folders of a fresh prefix may lead to the Linux home:
# the demo's links stay inside the prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};winemenubuilder.exe=d"
for shell_folder in "$WINEPREFIX"/drive_c/users/*/Desktop; do
  if [ -L "$shell_folder" ]; then rm "$shell_folder" && mkdir -p "$shell_folder"; fi
done
shots=docs/screenshots
mkdir -p "$shots"
c="$WINEPREFIX/drive_c"
window='ZEB Demo Notes 1.2 Setup Program'
section() { printf '\n=== %s\n' "$*"; }

# await CAPTION: waits for the window; x, y, w, h give its place.
await() {
  ui wait-window "$1"
  [ "$rc" = 0 ] || { echo "The window '$1' did not appear: $err"; return 1; }
  IFS=, read -r x y w h <<<"$(printf '%s\n' "$out" | awk -F'\t' '{print $NF}')"
}
# shot NAME: a picture of the window last waited for, once it has painted.
shot() {
  sleep 0.7
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shots/$1.png"
  echo "  (picture: $shots/$1.png)"
}
# The computer's state that an installation may change: files and registry.
snapshot() {
  (cd "$c" && find . -path './users/*/Temp' -prune -o -path './windows' -prune -o -print | sort) >"$e2e_work/$1.files"
  wine reg export 'HKLM\Software' "C:\\$1-hklm.reg" /y >/dev/null 2>&1 || true
  wine reg export 'HKCU\Software' "C:\\$1-hkcu.reg" /y >/dev/null 2>&1 || true
  # Wine's own keys change by themselves; they are not the installation's.
  cat "$c/$1-hklm.reg" "$c/$1-hkcu.reg" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 | tr -d '\r' |
    awk '/^\[/ { wine = ($0 ~ /^\[HKEY_[A-Z_]+\\Software\\Wine/) } !wine' >"$e2e_work/$1.reg"
  rm -f "$c/$1-hklm.reg" "$c/$1-hkcu.reg"
}

section "The package"
folder=$(e2e_package DemoNotes)
cp -r examples/demo/. "$folder/"
cp "$E2E_BUILD/examples/app/DemoNotes.exe" "$E2E_BUILD/examples/app/DemoFirstRun.exe" "$folder/"
echo "C:\\DemoNotes holds Setup.exe, ZEBset.dat and the application's files:"
(cd "$folder" && find . -type f | sort | sed 's#^\./#  #')
upgrade_folder=$(e2e_package DemoNotes13)
cp -r examples/demo-upgrade/. "$upgrade_folder/"
cp "$E2E_BUILD/examples/app/DemoNotes.exe" "$upgrade_folder/"
echo "C:\\DemoNotes13 holds version 1.3, an upgrade of 1.2 that carries the user's settings.ini over."
patch_folder=$(e2e_package DemoNotesFix)
cp -r examples/demo-patch/. "$patch_folder/"
echo "C:\\DemoNotesFix holds a patch for 1.3 (TYPE:PATCH), applied through the patch window."
sketch_folder=$(e2e_package DemoSketch)
cp -r examples/demo-wizard/. "$sketch_folder/"
cp "$E2E_BUILD/examples/app/DemoNotes.exe" "$sketch_folder/"
echo "C:\\DemoSketch holds a second package, installed through the wizard in its WIZARD2 look."
echo "Each package passes the package check (zebsim --check):"
for package in "$folder" "$upgrade_folder" "$patch_folder" "$sketch_folder"; do
  build/host/src/apps/zebsim/zebsim --check "$package" | sed 's/^/  /'
done
mkdir -p "$c/DemoShared"
printf '[Notes]\r\nFolder=old place\r\n' >"$c/DemoShared/notes.ini"
echo "C:\\DemoShared\\notes.ini already exists (an older settings file the package replaces)."
# Every Windows has the Add/Remove Programs key; a fresh Wine prefix lacks
# it in the 32-bit view, and an installation would otherwise create it.
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 /f >/dev/null 2>&1 || true
snapshot before

section "Installing through the classic window"
e2e_start DemoNotes /NOREMOVELOGFILE
await "$window"
ui text "$window" "@Edit:1"
program=$out
echo "The classic window proposes the folder: $program"
shot demo-classic-window
echo "The user presses Install Now!"
ui click "$window" "Install Now!"
# A folder the user typed that does not exist yet brings a question first.
ui --timeout 3 wait-window "Create Folder?"
if [ "$rc" = 0 ] && await "Create Folder?"; then
  shot demo-create-folder
  echo "The folder does not exist yet; the user answers Yes to creating it."
  ui click "Create Folder?" Yes
fi
if await "Install Successful"; then
  ui text "Install Successful" "@Static:1"
  echo "The success dialog says: $out"
  shot demo-success
  echo "The user presses OK with the read-me box ticked."
  ui click "Install Successful" OK
fi
# The finishing actions open the read-me in Notepad.
if await "readme.txt - Notepad"; then
  echo "The read-me opens in Notepad."
  shot demo-readme
  wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true
fi
e2e_wait
echo "Setup.exe ended with exit code $exit_code."

section "Installed files"
linux_program=$(winepath -u "$program" 2>/dev/null)
(cd "$linux_program" && find . | sort | sed 's#^\.$#  '"${program//\\/\\\\}"'#; s#^\./#    #')
echo "  C:\\DemoShared\\notes.ini now reads: $(tr -d '\r' <"$c/DemoShared/notes.ini" | paste -sd' ')"
echo "  welcome.txt, written by DemoFirstRun.exe that <RUNPROGRAMS> ran after the copy, reads:"
if [ -f "$linux_program/welcome.txt" ]; then
  tr -d '\r' <"$linux_program/welcome.txt" | sed 's/^/    /'
else
  echo "    (missing: the program after the copy did not run)"
fi

section "Add/Remove Programs entry"
arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZEB Demo Notes 1.2'
wine reg query "$arp" /reg:32 2>/dev/null | tr -d '\r' | sed '/^$/d; s/^/  /'
uninstall=$(wine reg query "$arp" /v UninstallString /reg:32 2>/dev/null | tr -d '\r' |
  sed -n 's/^ *UninstallString *REG_SZ *//p')

section "Registry values the package wrote"
wine reg query 'HKCU\Software\ZEB Demo Notes' 2>/dev/null | tr -d '\r' | sed '/^$/d; s/^/  /'

section "Links"
# The links the installation wrote are the ones its uninstall definition file lists.
links=$(tr -d '\r' <"$linux_program/ZEBun.dat" | grep -E '\.(lnk|url)$' || true)
while IFS= read -r link; do
  [ -n "$link" ] || continue
  echo "  $link"
  linux_link=$(winepath -u "$link" 2>/dev/null)
  case "$link" in
    *.lnk)
      if command -v lnkinfo >/dev/null; then
        lnkinfo "$linux_link" 2>/dev/null | grep -E '(Local path|Command line arguments|Working directory|Icon location|Description)[[:space:]]*:' |
          sed 's/^[[:space:]]*/      /; s/\t\+/ /g' || true
      fi
      echo "      Show command : $(od -An -t d4 -j 60 -N 4 "$linux_link" | tr -d ' ')" ;;
    *.url) tr -d '\r' <"$linux_link" | sed 's/^/      /' ;;
  esac
done <<<"$links"

section "File type .zdn"
# A 32-bit installation's file types, as Wine keeps them.
for key in 'HKCR\.zdn' 'HKCR\filezdn\shell\open\command' 'HKCR\filezdn\DefaultIcon'; do
  echo "  $key = $(wine reg query "$key" /ve /reg:32 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p')"
done

section "Uninstall definition file ($program\\ZEBun.dat)"
tr -d '\r' <"$linux_program/ZEBun.dat" | sed 's/^/  /'

section "Installation log"
log=$(find "$folder" "$linux_program" -maxdepth 1 -name 'Install Log-*.txt' 2>/dev/null | head -n 1)
if [ -n "$log" ]; then
  echo "($(winepath -w "$log" 2>/dev/null))"
  tr -d '\r' <"$log" | sed 's/^/  /'
else
  echo "  (no log was kept)"
fi

section "Upgrading very silently to 1.3"
printf '[Notes]\r\nFolder=D:\\My Notes\r\n' >"$linux_program/settings.ini"
echo "The user keeps settings of their own in $program\\settings.ini: $(tr -d '\r' <"$linux_program/settings.ini" | paste -sd' ')"
rm -f "$log"
echo "C:\\DemoNotes13\\Setup.exe /VERYSILENT runs without a window."
e2e_start DemoNotes13 /VERYSILENT /NOREMOVELOGFILE
e2e_wait
echo "Setup.exe ended with exit code $exit_code."
echo "  readme.txt now begins: $(head -n 1 "$linux_program/readme.txt" | tr -d '\r')"
echo "  settings.ini (1.3 brings a default one) reads: $(tr -d '\r' <"$linux_program/settings.ini" | paste -sd' ')"
if [ -e "$linux_program/docs/guides/keyboard.txt" ]; then
  echo "  docs\\guides\\keyboard.txt, which 1.3 no longer has, is still there."
else
  echo "  docs\\guides\\keyboard.txt, which 1.3 no longer has, is gone."
fi
echo "  Add/Remove Programs lists:"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 2>/dev/null | tr -d '\r' |
  grep -F 'ZEB Demo Notes' | sed 's#.*\\#    #'
log=$(find "$upgrade_folder" "$linux_program" -maxdepth 1 -name 'Install Log-*.txt' 2>/dev/null | head -n 1)
if [ -n "$log" ]; then
  echo "  The log's upgrade steps:"
  tr -d '\r' <"$log" | sed -n '/BEGIN Preinstall Upgrade/,/END Preinstall Upgrade/p; /BEGIN Postcopy Upgrade/,/END Postcopy Upgrade/p' |
    sed 's/^[^-]* - /    - /'
  rm -f "$log"
fi

section "A patch through the patch window"
patch_window='ZEB Demo Notes Fix 1'
e2e_start DemoNotesFix
if await "$patch_window"; then
  echo "The patch window names what it patches: $(ui list "$patch_window" >/dev/null; printf '%s\n' "$out" | awk -F'\t' '$2 == "Static" && /Click/ {print $3}' | head -n 1)"
  shot demo-patch
  echo "The user presses Next ->."
  ui click "$patch_window" "Next ->"
  if await Notice; then
    ui text Notice "@Static:1"
    echo "It ends with: $out"
    shot demo-patch-done
    ui click Notice OK
  fi
fi
e2e_wait
echo "Setup.exe ended with exit code $exit_code."
echo "  docs\\whats-new.txt begins: $(head -n 1 "$linux_program/docs/whats-new.txt" 2>/dev/null | tr -d '\r')"
echo "  Add/Remove Programs lists:"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 2>/dev/null | tr -d '\r' |
  grep -F 'ZEB Demo Notes' | sed 's#.*\\#    #'
echo "  Removing 1.3 now removes the patch first: its uninstall definition file runs"
tr -d '\r' <"$linux_program/ZEBun.dat" | sed -n '/<RUNPROGRAMS>/,/<\/RUNPROGRAMS>/p' | sed 's/^/    /'
arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZEB Demo Notes 1.3'
uninstall=$(wine reg query "$arp" /v UninstallString /reg:32 2>/dev/null | tr -d '\r' |
  sed -n 's/^ *UninstallString *REG_SZ *//p')

section "A second package through the wizard (WIZARD2)"
sketch='ZEB Demo Sketch 1.0 Install'
e2e_start DemoSketch
if await "$sketch"; then
  echo "The wizard opens with the package's own picture on the left."
  shot demo-wizard-folder
  ui click "$sketch" "Next >"
  ui click "$sketch" "~I have read this"
  echo "On its information screen the user chooses to agree."
  shot demo-wizard-information
  ui click "$sketch" "Next >"
  # The last screen comes once the installation is done: its OK button.
  for _ in $(seq 1 40); do
    ui list "$sketch"
    grep -q $'\tButton\tOK\tvisible\tenabled' <<<"$out" && break
    sleep 0.5
  done
  finished=$(printf '%s\n' "$out" | awk -F'\t' '$2 == "Static" && /successfully/ {print $3}' | head -n 1)
  echo "The wizard's last screen says: $finished"
  shot demo-wizard-finished
  ui click "$sketch" OK
fi
e2e_wait
echo "Setup.exe ended with exit code $exit_code."
sketch_arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZEB Demo Sketch 1.0'
sketch_quiet=$(wine reg query "$sketch_arp" /v QuietUninstallString /reg:32 2>/dev/null | tr -d '\r' |
  sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
echo "Add/Remove Programs lists ZEB Demo Sketch 1.0; a package manager would remove it with: $sketch_quiet"

section "Uninstalling with the real uninstaller"
echo "Add/Remove Programs would run: $uninstall"
uninstaller=${uninstall#\"}
uninstaller=${uninstaller%%\"*}
definition=${uninstall#*.exe\" }
caption="ZEB Demo Notes - Uninstall"
ui start "$uninstaller" "$definition"
pid=$out
# message TEXT: waits for the uninstaller's message box showing TEXT.
message() {
  for _ in $(seq 1 40); do
    ui list "$caption"
    if [ "$rc" = 0 ] && grep -qF -- "$1" <<<"$out"; then
      IFS=, read -r x y w h <<<"$(ui wait-window "$caption" && printf '%s\n' "$out" | awk -F'\t' '{print $NF}')"
      return 0
    fi
    sleep 0.25
  done
  echo "The uninstaller showed no '$1'."
  return 1
}
if message "Are you sure"; then
  echo "The uninstaller asks: $(printf '%s\n' "$out" | awk -F'\t' '$2 == "Static" && $3 != "" {print $3}' | tail -n 1)"
  shot demo-uninstall-question
  echo "The user answers Yes."
  ui click "$caption" "&Yes"
  if message "successfully removed"; then
    echo "It ends with: $(printf '%s\n' "$out" | awk -F'\t' '$2 == "Static" && $3 != "" {print $3}' | tail -n 1)"
    shot demo-uninstall-done
    ui click "$caption" OK
  fi
fi
ui wait-exit "$pid"
exit_code=$out
echo "The uninstaller ended with exit code $exit_code."
# Its cleaner, started from the temp folder, finishes once it has ended.
for _ in $(seq 1 40); do [ -e "$linux_program" ] || break; sleep 0.5; done
echo "ZEB Demo Sketch is removed the way a package manager does it, without a window:"
ui start --line "$sketch_quiet"
if [ "$rc" = 0 ]; then
  ui wait-exit "$out"
  echo "  its uninstaller ended with exit code $out."
fi
sketch_program=$(winepath -u 'C:\Program Files (x86)\ZEB Demo Sketch' 2>/dev/null)
for _ in $(seq 1 40); do [ -e "$sketch_program" ] || break; sleep 0.5; done

section "What is left"
snapshot after
echo "C:\\DemoShared\\notes.ini reads again: $(tr -d '\r' <"$c/DemoShared/notes.ini" | paste -sd' ')"
while IFS= read -r link; do
  [ -n "$link" ] || continue
  if [ -e "$(winepath -u "$link" 2>/dev/null)" ]; then echo "The link $link is still there."; else echo "The link $link is gone."; fi
done <<<"$links"
if wine reg query 'HKCR\.zdn' /reg:32 >/dev/null 2>&1; then echo "The file type .zdn is still there."; else echo "The file type .zdn is gone."; fi
if diff "$e2e_work/before.files" "$e2e_work/after.files" >"$e2e_work/files.diff"; then
  echo "Files and folders: exactly as before the installation."
else
  echo "Files and folders that differ from before the installation:"
  sed 's/^/  /' "$e2e_work/files.diff"
fi
if diff <(grep -v '^\[\|^$\|^Windows Registry' "$e2e_work/before.reg" | sort) \
  <(grep -v '^\[\|^$\|^Windows Registry' "$e2e_work/after.reg" | sort) >/dev/null &&
  diff <(grep '^\[' "$e2e_work/before.reg" | sort) <(grep '^\[' "$e2e_work/after.reg" | sort) >"$e2e_work/reg.diff"; then
  echo "Registry (HKLM\\Software and HKCU\\Software): exactly as before the installation."
else
  echo "Registry keys that differ from before the installation:"
  diff <(grep '^\[' "$e2e_work/before.reg" | sort) <(grep '^\[' "$e2e_work/after.reg" | sort) | sed 's/^/  /' || true
fi

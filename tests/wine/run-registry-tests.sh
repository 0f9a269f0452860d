#!/usr/bin/env bash
# The registry statements, the Add/Remove Programs entry and the uninstall
# definition file on the real registry under Wine: the test tool
# registry_phases runs them for small packages; `wine reg query` (in the
# 32-bit and the 64-bit view) and the files on disk show what they did.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

tool=$E2E_BUILD/tests/wine/registry/registry_phases.exe
[ -f "$tool" ] || { echo "no $tool: build the target registry_phases first"; exit 1; }
drive_c=$WINEPREFIX/drive_c
arp='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall'

# package NAME LINES...: a setup folder C:\NAME whose ZEBset.dat holds the lines.
package() {
  local folder=$drive_c/$1
  shift
  mkdir -p "$folder"
  printf '%s\r\n' "$@" >"$folder/ZEBset.dat"
}

# phases SETUPFOLDER PROGRAMFOLDER [--user]: runs the tool; its output in $out.
phases() {
  local rc=0
  wine "$tool" "C:\\$1" "C:\\$2" "${@:3}" >"$e2e_work/tool.out" 2>"$e2e_work/tool.err" || rc=$?
  out=$(tr -d '\r' <"$e2e_work/tool.out")
  [ "$rc" = 0 ] || fail "$1: the tool ended with $rc: $(tr -d '\r' <"$e2e_work/tool.err")"
}

# query KEY [ARGS...]: `wine reg query`; its output in $reg, its result in $found.
query() {
  found=0
  reg=$(wine reg query "$@" 2>/dev/null | tr -d '\r') || found=$?
}

# value WHAT KEY NAME TYPE DATA [VIEW]: the value is there with that type and data.
value() {
  local what=$1 key=$2 name=$3 type=$4 data=$5 view=${6:-/reg:64}
  local args=(/v "$name")
  [ -n "$name" ] || args=(/ve)
  query "$key" "${args[@]}" "$view"
  if [ "$found" != 0 ]; then
    fail "$what: no value '$name' in $key ($view)"
    return
  fi
  grep -qE -- "^ +(\(Default\)|$name) +$type +$data\$" <<<"$reg" ||
    fail "$what: $key '$name' ($view) reads: $reg"
}

# absent WHAT KEY [ARGS...]: the key (or value) is not there.
absent() {
  local what=$1
  shift
  query "$@"
  [ "$found" != 0 ] || fail "$what: $* is there: $reg"
}

# file_is WHAT PATH EXPECTED: the file's text (CR LF line ends) is exactly this.
file_is() {
  local what=$1 path=$2 expected=$3
  if [ ! -f "$path" ]; then
    fail "$what: no $path"
    return
  fi
  grep -qv $'\r$' "$path" && fail "$what: a line does not end in CR LF"
  local text
  text=$(tr -d '\r' <"$path")
  [ "$text" = "$expected" ] || fail "$what: $path differs:
$(diff <(printf '%s\n' "$expected") <(printf '%s\n' "$text") || true)"
}

# --- a 32-bit package for all users: HKEY_CURRENT_USER statements of every
# kind, a key without a root name, the Add/Remove Programs entry, all in the
# 32-bit view.
wine reg add 'HKCU\Software\ZebRegTest\Old' /v Keep /d old /f >/dev/null
wine reg add 'HKCU\Software\ZebRegTest\Old' /v Gone /d bye /f >/dev/null
wine reg add 'HKCU\Software\ZebRegTest\Empty' /f >/dev/null
package RegPkg '<PROGRAMINFO>' 'NAME:Reg Test' 'VERSION:2.0' '</PROGRAMINFO>' \
  '<INSTALL>' 'a.txt<TO><PROGRAMFOLDER>\a.txt' '</INSTALL>' \
  '<REGISTRY>' \
  'SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Path<TO><PROGRAMFOLDER>' \
  'CREATEKEY:HKEY_CURRENT_USER\Software\ZebRegTest\App' \
  'SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Count<TO>&H1F<TYPE>DWORD' \
  'SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Cmd<TO>%SystemRoot%\x.exe' \
  'SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\Old<VALUE>Keep<TO>new<IF><NOTEXIST>' \
  'DELETEVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\Old<VALUE>Gone' \
  'DELETEKEY:HKEY_CURRENT_USER\Software\ZebRegTest\Empty' \
  'CREATEKEY:Software\ZebRegTest\Machine' \
  'SETKEYVALUE:Software\ZebRegTest\Machine<VALUE>(Default)<TO>32-bit view' \
  '</REGISTRY>' \
  '<PUBLISHERINFO>' 'PUBLISHER:Zeb Tests' 'PUBLISHERURL:http://www.zeb.test/' '</PUBLISHERINFO>'
phases RegPkg 'Reg App'

user_key='HKCU\Software\ZebRegTest'
value "string with the destination" "$user_key\\App" Path REG_SZ 'C:\\Reg App'
value "DWORD in &H form" "$user_key\\App" Count REG_DWORD 0x1f
value "two % make an expandable string" "$user_key\\App" Cmd REG_EXPAND_SZ '%SystemRoot%\\x.exe'
value "<NOTEXIST> keeps the present value" "$user_key\\Old" Keep REG_SZ old
absent "DELETEVALUE:" "$user_key\\Old" /v Gone
absent "DELETEKEY:" "$user_key\\Empty"
value "a key without a root name: 32-bit view" 'HKLM\Software\ZebRegTest\Machine' '' REG_SZ '32-bit view' /reg:32
absent "a key without a root name: not in the 64-bit view" 'HKLM\Software\ZebRegTest' /reg:64
entry="$arp\\Reg Test 2.0"
value "ARP DisplayName" "$entry" DisplayName REG_SZ 'Reg Test 2.0' /reg:32
value "ARP UninstallString" "$entry" UninstallString REG_SZ \
  '"?C:\\Reg App\\Uninstall-RegTest.exe"? "?C:\\Reg App\\ZEBun.dat"?' /reg:32
value "ARP Publisher" "$entry" Publisher REG_SZ 'Zeb Tests' /reg:32
value "ARP URLInfoAbout" "$entry" URLInfoAbout REG_SZ 'http://www.zeb.test/' /reg:32
value "ARP HelpLink" "$entry" HelpLink REG_SZ 'http://www.zeb.test/' /reg:32
value "ARP NoModify" "$entry" NoModify REG_DWORD 0x1 /reg:32
value "ARP NoRepair" "$entry" NoRepair REG_DWORD 0x1 /reg:32
absent "ARP DisplayIcon" "$entry" /v DisplayIcon /reg:32
absent "ARP entry in the 64-bit view" "$entry" /reg:64

grep -qx 'uninstall=C:\\Reg App\\ZEBun.dat' <<<"$out" || fail "uninstall file name: $out"
file_is "uninstall definition file" "$drive_c/Reg App/ZEBun.dat" "$(cat <<'END'
****************************************************************
*UNINSTALL DEFINITION FILE                                     *
*For Reg Test 2.0                                              *
*(Created with ZEB Setup 1.0 - www.zebsetup.example)               *
****************************************************************

<PROGRAMINFO>
NAME:Reg Test
VERSION:2.0
TYPE:Application
MANUALUNINSTALLSUPPORT:YES
REMPROGFOLDER:0
ADMINREQ:1
64BITMODE:0
</PROGRAMINFO>

<MISCELLANEOUS>
LANGUAGE:100
REQUIRESELEVATEDADMIN:0
UNINSTALLSHELLREFRESH:0
</MISCELLANEOUS>

<UNINSTALLFILES>
C:\Reg App\Uninstall-RegTest.exe
</UNINSTALLFILES>

<REGISTRY>
SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\Old<VALUE>Gone<TO>bye
CREATEKEY:HKEY_CURRENT_USER\Software\ZebRegTest\Empty
DELETEKEY:HKEY_CURRENT_USER\Software\ZebRegTest\App
DELETEKEY:HKEY_LOCAL_MACHINE\Software\ZebRegTest
DELETEKEY:HKEY_LOCAL_MACHINE\Software\ZebRegTest\Machine
DELETEVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Path
DELETEVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Count
DELETEVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Cmd
DELETEVALUE:Software\ZebRegTest\Machine<VALUE>
DELETEKEY:HKEY_LOCAL_MACHINE\SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION\UNINSTALL\Reg Test 2.0
</REGISTRY>

*****END OF UNINSTALL DEFINITION FILE FOR Reg Test 2.0*****
END
)"
attributes=$(wine cmd /c attrib 'C:\Reg App\ZEBun.dat' 2>/dev/null | tr -d '\r')
flags=${attributes%%C:*}
[[ $flags == *H* && $flags == *R* ]] ||
  fail "the uninstall definition file is not hidden and read-only: $attributes"

log_path=$(sed -n 's/^log=//p' <<<"$out")
log_file=$(wine winepath -u "$log_path" 2>/dev/null | tr -d '\r')
if [ -f "$log_file" ]; then
  log=$(tr -d '\r' <"$log_file" | perl -pe 's/^.*? - / - /')
  expected_log=$(cat <<'END'
 - BEGIN Processing Registry
 - Processing Registry as 32-Bit
 - BEGIN Processing Registry DeleteValue Statements
 - DELETEVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\Old<VALUE>Gone
 - Success
 - END Processing Registry DeleteValue Statements
 - BEGIN Processing Registry DeleteKey Statements
 - DELETEKEY:HKEY_CURRENT_USER\Software\ZebRegTest\Empty
 - Success
 - END Processing Registry DeleteKey Statements
 - BEGIN Processing Registry CreateKey Statements
 - CREATEKEY:HKEY_CURRENT_USER\Software\ZebRegTest\App
 - Success
 - CREATEKEY:Software\ZebRegTest\Machine
 - Success
 - END Processing Registry CreateKey Statements
 - BEGIN Processing Registry SetKeyValue Statements
 - SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Path<TO><PROGRAMFOLDER>
 - Success
 - SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Count<TO>&H1F<TYPE>DWORD
 - Success
 - SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\App<VALUE>Cmd<TO>%SystemRoot%\x.exe
 - Success
 - SETKEYVALUE:HKEY_CURRENT_USER\Software\ZebRegTest\Old<VALUE>Keep<TO>new<IF><NOTEXIST>
 - Failed
 - SETKEYVALUE:Software\ZebRegTest\Machine<VALUE>(Default)<TO>32-bit view
 - Success
 - END Processing Registry SetKeyValue Statements
 - END Processing Registry
END
)
  [ "$log" = "$expected_log" ] || fail "the log differs:
$(diff <(printf '%s\n' "$expected_log") <(printf '%s\n' "$log") || true)"
else
  fail "no log at '$log_path'"
fi

# --- a 64-bit package: its statements and its entry go to the 64-bit view,
# and a second installation into the same folder takes the next file name.
package Reg64 '<PROGRAMINFO>' 'NAME:Reg Test64' 'VERSION:1.5' 'INSTALLAS64BIT:1' '</PROGRAMINFO>' \
  '<INSTALL>' 'a.txt<TO><PROGRAMFOLDER>\a.txt' '</INSTALL>' \
  '<REGISTRY>' 'CREATEKEY:HKEY_LOCAL_MACHINE\Software\ZebRegTest64' \
  'SETKEYVALUE:HKEY_LOCAL_MACHINE\Software\ZebRegTest64<VALUE>Bits<TO>64' \
  'DELETEKEY:Software\ZebRegTest\Machine' '</REGISTRY>'
wine reg add 'HKLM\Software\ZebRegTest\Machine' /reg:64 /f >/dev/null
phases Reg64 'Reg App'
value "64-bit statement view" 'HKLM\Software\ZebRegTest64' Bits REG_SZ 64 /reg:64
absent "64-bit statements stay out of the 32-bit view" 'HKLM\Software\ZebRegTest64' /reg:32
absent "DELETEKEY: in the 64-bit view" 'HKLM\Software\ZebRegTest\Machine' /reg:64
value "DELETEKEY: in the 64-bit view leaves the 32-bit key" 'HKLM\Software\ZebRegTest\Machine' '' \
  REG_SZ '32-bit view' /reg:32
value "ARP entry of a 64-bit installation" "$arp\\Reg Test64 1.5" DisplayName REG_SZ 'Reg Test64 1.5' /reg:64
absent "ARP entry of a 64-bit installation, 32-bit view" "$arp\\Reg Test64 1.5" /reg:32
grep -qx 'uninstall=C:\\Reg App\\ZEBun1.dat' <<<"$out" || fail "second uninstall file name: $out"
grep -qx '64BITMODE:1' <(tr -d '\r' <"$drive_c/Reg App/ZEBun1.dat") || fail "64BITMODE of ZEBun1.dat"

# --- the current user's scope: the entry goes under HKEY_CURRENT_USER.
package RegUser '<PROGRAMINFO>' 'NAME:Reg User' 'VERSION:3' '</PROGRAMINFO>' \
  '<INSTALL>' 'a.txt<TO><PROGRAMFOLDER>\a.txt' '</INSTALL>'
phases RegUser 'Reg User App' --user
user_arp='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reg User 3'
value "ARP entry for the current user" "$user_arp" DisplayName REG_SZ 'Reg User 3'
absent "ARP entry for the current user, not for all users" "$arp\\Reg User 3" /reg:32
grep -qxF 'DELETEKEY:HKEY_CURRENT_USER\SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION\UNINSTALL\Reg User 3' \
  <(tr -d '\r' <"$drive_c/Reg User App/ZEBun.dat") || fail "the current user's entry is not recorded"
grep -qx 'ADMINREQ:0' <(tr -d '\r' <"$drive_c/Reg User App/ZEBun.dat") || fail "ADMINREQ of the user's file"

e2e_finish

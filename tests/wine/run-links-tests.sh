#!/usr/bin/env bash
# Links and file-type associations end to end under Wine: the installation
# tool installs a package with shortcuts for all users and for the current
# user, internet shortcuts and an association; an independent reader
# (lnkinfo, of liblnk-utils) reads each shortcut back (target, arguments,
# working folder, icon, description; the show command from the file's
# header), `reg query` sees the association; then the uninstaller removes
# them all and drive C and the registry are as they were.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
command -v lnkinfo >/dev/null || { echo "lnkinfo is missing: install liblnk-utils"; exit 1; }
source tests/wine/lib.sh

tool=$E2E_BUILD/tests/wine/installation/installation.exe
uninstaller=$E2E_BUILD/src/apps/uninstall/ZEBUninstaller.exe
for program in "$tool" "$uninstaller"; do
  [ -f "$program" ] || { echo "no $program: build the win64 preset first"; exit 1; }
done
c="$WINEPREFIX/drive_c"
app_folder='C:\Program Files\Link App'
app="$c/Program Files/Link App"

# Output goes through files: Wine's own processes may keep a pipe open.
run() {
  rc=0
  wine "$@" >"$e2e_work/out" 2>&1 || rc=$?
  out=$(tr -d '\r' <"$e2e_work/out")
}

# Wine's menu builder would add its own launchers beside the shortcuts.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};winemenubuilder.exe=d"

# The user's shell folders of a fresh prefix may be links to the Linux home:
# the links of this test stay inside the prefix.
for folder in "$c"/users/*/Desktop "$c"/users/*/"Start Menu"; do
  if [ -L "$folder" ]; then
    rm "$folder"
    mkdir -p "$folder"
  fi
done

package="$c/Link Package"
mkdir -p "$package"
head -c 40000 /dev/urandom >"$package/app.exe"
sed 's/$/\r/' >"$package/ZEBset.dat" <<'DEF'
<PROGRAMINFO>
NAME:Link App
VERSION:1.0
UNINSTALL:1
</PROGRAMINFO>
<INSTALL>
app.exe<TO><PROGRAMFOLDER>
</INSTALL>
<LINKS>
<PROGRAMFOLDER>\app.exe<LOCATION>PROGRAMSALL<NAME>Link App<ARGUMENTS>/open now<ICON><PROGRAMFOLDER>\app.exe,0<WINDOWSTATE>MAX
<PROGRAMFOLDER>\app.exe<LOCATION>DESKTOPALL<NAME>Link App Desktop
<PROGRAMFOLDER>\app.exe<LOCATION>STARTMENUUSER\Tools<NAME>Link App Tool<WINDOWSTATE>MIN
<PROGRAMFOLDER>\app.exe<LOCATION>DESKTOPUSER<NAME>Link App Mine
www.example.com<LOCATION>DESKTOPALL<NAME>Link Site
http://example.com/help<LOCATION>PROGRAMSUSER\Link Help<NAME>Link Help
</LINKS>
<MISCELLANEOUS>
FILETYPEASSOCIATE:zlk<WITH><PROGRAMFOLDER>\app.exe
</MISCELLANEOUS>
DEF

# snapshot NAME: the Software keys and the file types (as text) and drive
# C's files, without Wine's own changing state.
snapshot() {
  local root
  for root in 'HKLM\Software' 'HKCU\Software' 'HKCR\.zlk' 'HKCR\filezlk'; do
    local name=${root//\\/-}
    if wine reg export "$root" "$e2e_work/$1-$name.reg" /y >/dev/null 2>&1; then
      iconv -f UTF-16LE -t UTF-8 "$e2e_work/$1-$name.reg" | tr -d '\r' |
        awk '/^\[/ { wine = index($0, "\\Software\\Wine") > 0 } !wine' >"$e2e_work/$1-$name.txt"
    else
      echo "none" >"$e2e_work/$1-$name.txt"
    fi
  done
  (cd "$c" && find . -path ./windows -prune -o -print |
    grep -Ev '/Temp/ZEB-[0-9A-F]{16}(/ZEBClean[0-9]*\.exe)?$' |
    grep -v '/Install Log-LinkApp\.txt$' | sort) >"$e2e_work/$1-files.txt"
}

# field NAME: the value lnkinfo prints for the name, from $info.
field() { sed -n "s/^[[:space:]]*$1[[:space:]]*: //p" <<<"$info" | head -n 1; }

# shortcut WHAT PATH TARGET ARGUMENTS WORKING ICON SHOW: lnkinfo reads the
# shortcut file back.
shortcut() {
  local what=$1 path=$2
  [ -f "$path" ] || { fail "$what: no shortcut $path"; return; }
  info=$(lnkinfo "$path" 2>&1) || { fail "$what: lnkinfo cannot read $path: $info"; return; }
  echo "--- $what: ${path#"$c"/}"
  grep -E '(Local path|Command line arguments|Working directory|Icon location|Icon index|Show Window value|Description)[[:space:]]*:' <<<"$info" || true
  [ "$(field 'Local path')" = "$3" ] || fail "$what: target '$(field 'Local path')', not '$3'"
  [ "$(field 'Command line arguments')" = "$4" ] || fail "$what: arguments '$(field 'Command line arguments')'"
  [ "$(field 'Working directory')" = "$5" ] || fail "$what: working folder '$(field 'Working directory')'"
  [ "$(field 'Icon location')" = "$6" ] || fail "$what: icon '$(field 'Icon location')'"
  local index show
  index=$(field 'Icon index')
  [ "$((${index:-0}))" = 0 ] || fail "$what: icon index '$index'"
  # This lnkinfo prints no show command ("Show Window value" stays 0):
  # the header's field at offset 0x3C holds it.
  show=$(od -An -t d4 -j 60 -N 4 "$path" | tr -d ' ')
  echo "	Show command (header)		: $show"
  [ "$show" = "$7" ] || fail "$what: show command $show, not $7"
  [ "$(field 'Description')" = "$(basename "$path" .lnk)" ] || fail "$what: description '$(field 'Description')'"
}

# The folders, as Wine names them for the 32-bit program.
folder_of() {
  run cmd /c echo "%$1%"
  local windows=${out%%$'\n'*}
  echo "$c/${windows#C:\\}" | tr '\\' /
}

wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 /f >/dev/null 2>&1 ||
  fail "cannot add the Add/Remove Programs key"
snapshot before

mkdir -p "$app"
run "$tool" 'C:\Link Package' "$app_folder"
[ "$rc" = 0 ] && grep -qx done <<<"$out" || fail "installation: exit code $rc: $out"
# The interface made the program folder, so the uninstaller removes it; the
# tool leaves saying so to its caller. Same length, same file: its attributes stay.
python3 - "$app/ZEBun.dat" <<'PY'
import sys
with open(sys.argv[1], "r+b") as f:
    text = f.read()
    f.seek(0)
    f.write(text.replace(b"REMPROGFOLDER:0", b"REMPROGFOLDER:1"))
PY

public=$(folder_of PUBLIC)
all_data=$(folder_of ALLUSERSPROFILE)
profile=$(folder_of USERPROFILE)
[ -d "$public/Desktop" ] || public=$all_data
all_programs="$all_data/Microsoft/Windows/Start Menu/Programs"
user_start="$profile/AppData/Roaming/Microsoft/Windows/Start Menu"
[ -d "$user_start" ] || user_start="$profile/Start Menu"
target='C:\Program Files\Link App\app.exe'
working='C:\Program Files\Link App'

shortcut "Programs, all users" "$all_programs/Link App 1.0/Link App.lnk" \
  "$target" "/open now" "$working" "$target" 3
shortcut "desktop, all users" "$public/Desktop/Link App Desktop.lnk" \
  "$target" "" "$working" "$target" 5
shortcut "Start menu, current user" "$user_start/Tools/Link App Tool.lnk" \
  "$target" "" "$working" "$target" 7
shortcut "desktop, current user" "$profile/Desktop/Link App Mine.lnk" \
  "$target" "" "$working" "$target" 5

url="$public/Desktop/Link Site.url"
if [ -f "$url" ]; then
  [ "$(tr -d '\r' <"$url")" = $'[InternetShortcut]\nURL=www.example.com' ] ||
    fail "internet shortcut: $(cat "$url")"
else
  fail "no internet shortcut $url"
fi
[ -f "$user_start/Programs/Link Help/Link Help.url" ] || fail "no internet shortcut in the user's Programs"

# The association opens the program: the extension names the type, the
# type's open command quotes the program. The installation writes as a
# 32-bit program, and Wine keeps the 32-bit file types apart.
default_value() {
  wine reg query "$1" /ve /reg:32 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'
}
[ "$(default_value 'HKCR\.zlk')" = filezlk ] || fail "HKCR\.zlk reads '$(default_value 'HKCR\.zlk')'"
command=$(default_value 'HKCR\filezlk\shell\open\command')
[ "$command" = "\"$target\" \"%1\"" ] || fail "the open command reads '$command'"
echo "open command: $command"
[ "$(default_value 'HKCR\filezlk\DefaultIcon')" = "$target" ] || fail "the icon reads '$(default_value 'HKCR\filezlk\DefaultIcon')'"

# The uninstall definition file names every link the installation wrote.
undef="$app/ZEBun.dat"
[ -f "$undef" ] || fail "no uninstall definition file"
[ "$(tr -d '\r' <"$undef" | grep -cE '\.(lnk|url)$')" = 6 ] || fail "not six links listed: $(tr -d '\r' <"$undef")"

carried=$(cd "$app" && ls Uninstall-*.exe 2>/dev/null | head -n 1)
run "$app_folder\\$carried" "$app_folder"'\ZEBun.dat' /AUTO
[ "$rc" = 0 ] || fail "uninstall: exit code $rc: $out"
tries=0
while [ -e "$app" ] && [ "$tries" -lt 60 ]; do
  sleep 0.5
  tries=$((tries + 1))
done
snapshot after
for part in "$e2e_work"/before-*.txt; do
  name=${part##*/before-}
  diff "$part" "$e2e_work/after-$name" >"$e2e_work/diff" ||
    fail "after the uninstall, $name differs: $(head -c 2000 "$e2e_work/diff")"
done

e2e_finish

#!/usr/bin/env bash
# Setup.exe end to end under Wine: a computer that misses the stated
# requirements is refused with the notice that names them, and a very
# silent run leaves the short form in zebreturnerror.dat instead.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

# Writes ZEBset.dat into the package folder: the program settings given,
# one file, and the <PREREQUISITES> lines given.
write_package() {
  local folder=$1 programinfo=$2
  shift 2
  {
    printf '<PROGRAMINFO>\r\nNAME:Requirement Test\r\n%b</PROGRAMINFO>\r\n' "$programinfo"
    printf '<INSTALL>\r\nreadme.txt<TO><PROGRAMFOLDER>\\readme.txt\r\n</INSTALL>\r\n'
    printf '<PREREQUISITES>\r\n'
    printf '%s\r\n' "$@"
    printf '</PREREQUISITES>\r\n'
  } >"$folder/ZEBset.dat"
}

# What the memory text of the notices must be for this computer's memory:
# gigabytes cut after two decimals, then smoothed to the nominal size.
expected_memory_text() {
  python3 - "$(awk '/^MemTotal:/ {print $2 * 1024}' /proc/meminfo)" <<'PY'
import sys
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_DOWN
total = Decimal(sys.argv[1])
gib = Decimal(1024) ** 3
if total < gib:
    mb = (total / 1024 / 1024).quantize(Decimal(1), ROUND_DOWN)
    for low, high, nominal in [(30, 34, "32M"), (62, 66, "64M"), (94, 98, "96M"), (126, 130, "128M"),
                               (254, 258, "256M"), (510, 514, "512M"), (766, 770, "768M"),
                               (1022, 1023, "1G")]:
        if low <= mb <= high:
            print(nominal); sys.exit()
    print(f"{mb}M"); sys.exit()
g = (total / gib).quantize(Decimal("0.0001"), ROUND_HALF_EVEN).quantize(Decimal("0.01"), ROUND_DOWN)
h = int(g * 100)
def text(hundredths):
    return (f"{hundredths // 100}" if hundredths % 100 == 0 else
            f"{Decimal(hundredths) / 100}".rstrip("0")) + "G"
windows = [(149, 151, 150), (199, 201, 200), (249, 251, 250), (299, 301, 300), (349, 351, 350),
           (399, 400, 400)]
if h > 400:
    for x in range(400, 1600, 100):
        windows += [(x + 49, x + 51, x + 50), (x + 99, x + 101, x + 100)]
    windows += [(k - 1, k + 1, k) for k in range(1700, 3300, 100)]
if h > 3200:
    windows += [(k - 1, k + 1, k) for k in list(range(3400, 10001, 200)) + list(range(11200, 25601, 1600))]
for low, high, nominal in windows:
    if low <= h <= high:
        print(text(nominal)); sys.exit()
print(text(h))
PY
}
memory=$(expected_memory_text)
echo "this computer's memory text: $memory"

# Not enough memory: the notice names the requirement and the real figure.
folder=$(e2e_package Memory)
write_package "$folder" "" "RAM:999G"
e2e_start Memory
e2e_notice_ends "RAM:999G" Notice \
  "Error: To install this program, your computer must have 999GB of memory (RAM). Your computer only has ${memory}B of memory."

# The display as Xvfb makes it: 1024x768.
folder=$(e2e_package Display)
write_package "$folder" "" "VIDEORES: 1600 x 1200"
e2e_start Display
e2e_notice_ends "VIDEORES:1600x1200" Notice \
  "Error: To install this program, your computer must have a display resolution of at least 1600x1200. Your computer's display resolution is 1024x768."

# A colour depth beyond any display. Wine shows the 24-bit X screen as
# Windows shows true colour: 32 bits per pixel.
folder=$(e2e_package Colors)
write_package "$folder" "" "VIDEOBIT:48"
e2e_start Colors
e2e_notice_ends "VIDEOBIT:48" Notice \
  "Error: To install this program, your computer must have a display resolution with at least 48 bits. Your computer's display resolution only has 32 bits."

# "/BYPASSCHECKS" lets the same computer through to the next step.
folder=$(e2e_package Bypass)
write_package "$folder" "UNINSTALLSUPPORT:0\r\n" "RAM:999G"
e2e_start Bypass /BYPASSCHECKS
e2e_notice "RAM:999G with /BYPASSCHECKS" Notice "WARNING: No uninstall program was detected*"
e2e_wizard_ends "RAM:999G with /BYPASSCHECKS" "Requirement Test Install"

# A 64-bit package on 64-bit Windows: file-system redirection switches off
# and on again, so the run goes on to the next step.
folder=$(e2e_package SixtyFour)
write_package "$folder" "UNINSTALLSUPPORT:0\r\nINSTALLAS64BIT:1\r\n" "NOINSTALLOS:95"
e2e_start SixtyFour
e2e_notice "INSTALLAS64BIT:1" Notice "WARNING: No uninstall program was detected*"
e2e_wizard_ends "INSTALLAS64BIT:1" "Requirement Test Install"

# Very silent: no window, the short form in the temporary folder.
folder=$(e2e_package VerySilent)
write_package "$folder" "TYPE:APPWITHUPGRADE\r\n" "RAM:999G"
find "$WINEPREFIX/drive_c" -iname zebreturnerror.dat -delete
e2e_start VerySilent /VERYSILENT
e2e_wait
[ "$exit_code" = 0 ] || fail "very silent RAM:999G: exit code $exit_code"
returned=$(find "$WINEPREFIX/drive_c" -iname zebreturnerror.dat)
if [ -z "$returned" ]; then
  fail "very silent RAM:999G left no zebreturnerror.dat"
else
  expected=$(printf 'Not enough memory (RAM). Your computer must have 999GB of memory (RAM). Your computer only has %sB of memory.\r\n' "$memory")
  [ "$(cat "$returned")" = "$expected" ] || fail "zebreturnerror.dat reads '$(cat "$returned")'"
fi

e2e_finish

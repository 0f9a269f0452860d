#!/usr/bin/env bash
# Benchmarks.
#
#   scripts/bench.sh [--files N[,N...]] [--megabytes M] [--rounds R] [--large GB]
#                    [--earlier SETUP_EXE] [--without-nsis]
#       Side by side under Wine: the x64 Setup.exe (/UNATTENDED), an NSIS 3
#       installer of the same payload (amd64, no compression, an Add/Remove
#       Programs entry and an uninstaller, /S) and xcopy /e install the same
#       payload of N files in 100 folders (M megabytes per 10,000 files,
#       deterministic contents). Rounds alternate the three, each in a fresh
#       copy of one Wine prefix, timing only the installing process; each
#       round starts with the next of them. Prints
#       medians, min-max, pair-by-pair ratios, the cost per file between the
#       smallest and largest payload, peak memory, and the size of each
#       Windows program by section. With --large, also one file of GB
#       gigabytes (peak memory only). Defaults: 1000,10000 files, 200 MB,
#       5 rounds. With --earlier, an earlier x64 Setup.exe runs in each
#       round too ("earlier"), for a before and after on the same machine.
#       --without-nsis leaves NSIS out (its compiler takes about half a minute
#       for an installer of 50,000 files).
#   scripts/bench.sh --parse [LINES]
#       Both settings passes over a definition file of LINES lines (default
#       8,000) on the simulated computer: the time, and the instructions
#       they take under valgrind's callgrind (an optimised host build, in
#       build/bench).
#   scripts/bench.sh --first-window [ROUNDS]
#       Under Wine: the time from starting the x64 Setup.exe of the demo
#       package until its first window shows, beside an NSIS 3 installer's
#       first page, each in a fresh copy of one prefix (default 5 rounds).
#   scripts/bench.sh --sim [FOLDERS [FILES_PER_FOLDER]]
#       The engine's own benchmark: a whole installation on the simulated
#       computer (default 500 x 100 files).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/.."

if [ "${1:-}" = --parse ]; then
  shift
  # GCC 12 warns falsely about std::string copies when optimising (-Wrestrict).
  cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Wno-restrict >/dev/null
  cmake --build build/bench --target parse_bench -j2 >/dev/null
  build/bench/bench/parse_bench "$@"
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
    --toggle-collect='zeb::ReadDefinitionFile(*' --toggle-collect='zeb::IndexSections(*' \
    --toggle-collect='zeb::ParseSettings(*' build/bench/bench/parse_bench "$@" >/dev/null 2>&1
  echo "instructions in the read and both passes: $(callgrind_annotate "$out" 2>/dev/null |
    sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p')"
  rm -f "$out"
  exit 0
fi
if [ "${1:-}" = --sim ]; then
  shift
  cmake --preset host >/dev/null
  cmake --build build/host --target install_bench -j2
  exec build/host/bench/install_bench "$@"
fi

if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
if [ "${1:-}" = --first-window ]; then
  rounds=${2:-5}
  bash scripts/bootstrap.sh --bench
  cmake --preset win64 >/dev/null
  cmake --build build/win64 --target zeb_setup uidriver demo_notes demo_first_run -j2 >/dev/null
  work=$(mktemp -d "${TMPDIR:-/tmp}/zeb-bench.XXXXXX")
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
  source scripts/wine-env.sh
  template=$WINEPREFIX
  cp -r examples/demo "$template/drive_c/zeb"
  cp "$(find build/win64 -name Setup.exe -path '*apps*' | head -1)" \
    build/win64/examples/app/DemoNotes.exe build/win64/examples/app/DemoFirstRun.exe \
    "$template/drive_c/zeb/"
  cp build/win64/tests/wine/uidriver/uidriver.exe "$template/drive_c/"
  # An NSIS installer whose first page is its folder page.
  cat >"$work/first.nsi" <<EOF
Unicode true
Target amd64-unicode
Name "First Window"
OutFile "$template/drive_c/nsis-setup.exe"
InstallDir "\$PROGRAMFILES64\\First Window"
Page directory
Page instfiles
Section
  SetOutPath "\$INSTDIR"
  File "$template/drive_c/zeb/readme.txt"
SectionEnd
EOF
  makensis -V1 "$work/first.nsi" >/dev/null
  : >"$work/times"
  for round in $(seq "$rounds"); do
    for tool in zeb nsis; do
      rm -rf "$work/prefix"
      cp -a "$template" "$work/prefix"
      WINEPREFIX=$work/prefix wineserver -p
      program='C:\zeb\Setup.exe'
      [ "$tool" = zeb ] || program='C:\nsis-setup.exe'
      # Started in its own folder, as from Explorer; the output goes to a
      # file, as the started program keeps the driver's output open.
      (cd "$work/prefix/drive_c/${tool/nsis/.}" &&
        WINEPREFIX=$work/prefix wine 'C:\uidriver.exe' --timeout 60 first-window "$program" \
          >"$work/one" 2>&1) || true
      echo "$tool $(tr -d '\r' <"$work/one" | tail -n 1)" >>"$work/times"
      WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    done
  done
  python3 - "$work/times" <<'EOF'
import statistics, sys
by, captions = {}, {}
for line in open(sys.argv[1]):
    tool, _, rest = line.rstrip("\n").partition(" ")
    ms, _, caption = rest.partition("\t")
    if not ms.isdigit():
        print("%s: no window (%s)" % (tool, rest))
        continue
    by.setdefault(tool, []).append(int(ms))
    captions[tool] = caption
for tool, times in by.items():
    print('%-5s first window %5d ms median (%d-%d), "%s"' % (
        tool, statistics.median(times), min(times), max(times), captions[tool]))
EOF
  exit 0
fi
sizes=1000,10000 megabytes=200 rounds=5 large= earlier= nsis=1
while [ $# -gt 0 ]; do
  case $1 in
    --files) sizes=$2; shift 2 ;;
    --megabytes) megabytes=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --large) large=$2; shift 2 ;;
    --earlier) earlier=$(readlink -f "$2"); shift 2 ;;
    --without-nsis) nsis=0; shift ;;
    *) echo "usage: scripts/bench.sh [--files N,...] [--megabytes M] [--rounds R] [--large GB] [--earlier EXE] [--without-nsis] | --parse | --first-window | --sim [...]" >&2
       exit 2 ;;
  esac
done

bash scripts/bootstrap.sh --bench
cmake --preset win64 >/dev/null
cmake --build build/win64 --target zeb_setup -j2 >/dev/null
cmake --preset win32 >/dev/null
cmake --build build/win32 --target zeb_setup -j2 >/dev/null
setup64=$(find build/win64 -name Setup.exe -path '*apps*' | head -1)

work=$(mktemp -d "${TMPDIR:-/tmp}/zeb-bench.XXXXXX")
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
source scripts/wine-env.sh
template=$WINEPREFIX

# payload FOLDER FILES BYTES_EACH: FILES files in 100 folders, contents from
# a fixed seed.
payload() {
  python3 - "$1" "$2" "$3" <<'EOF'
import os, random, sys
root, files, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(20261214)
for n in range(files):
    folder = os.path.join(root, "part%03d" % (n % 100))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "file%05d.dat" % n), "wb") as out:
        out.write(rng.randbytes(size))
EOF
}

# packages NAME FILES BYTES_EACH: the ZEB package and the NSIS installer of
# one payload, in $work/NAME.
packages() {
  local dir=$work/$1
  mkdir -p "$dir/zeb/payload"
  payload "$dir/zeb/payload" "$2" "$3"
  cp "$setup64" "$dir/zeb/Setup.exe"
  printf '<PROGRAMINFO>\r\nNAME:Bench Payload\r\nVERSION:1.0\r\nINITIALFOLDER:Bench ZEB\r\nUNINSTALLSUPPORT:1\r\n</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n<INSTALL>\r\npayload\\*.*<RECURSIVE><TO><PROGRAMFOLDER>\\payload\r\n</INSTALL>\r\n' \
    >"$dir/zeb/ZEBset.dat"
  [ "$nsis" = 1 ] || return 0
  cat >"$dir/bench.nsi" <<EOF
Unicode true
Target amd64-unicode
SetCompress off
# Without this, makensis compares each file's data with every earlier one's:
# 13 s for 1,000 files and over half an hour for 10,000. The payload holds no
# two equal files, so the installer is the same.
SetDatablockOptimize off
Name "Bench Payload"
OutFile "$dir/nsis-setup.exe"
InstallDir "\$PROGRAMFILES64\\Bench NSIS"
RequestExecutionLevel admin
Section
  SetOutPath "\$INSTDIR\\payload"
  File /r "$dir/zeb/payload/*.*"
  WriteUninstaller "\$INSTDIR\\uninstall.exe"
  WriteRegStr HKLM "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Bench NSIS" "DisplayName" "Bench Payload"
  WriteRegStr HKLM "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Bench NSIS" "UninstallString" '"\$INSTDIR\\uninstall.exe"'
SectionEnd
Section "Uninstall"
  RMDir /r "\$INSTDIR"
  DeleteRegKey HKLM "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Bench NSIS"
SectionEnd
EOF
  makensis -V1 "$dir/bench.nsi" >/dev/null
}

# timed LABEL COMMAND...: runs the command in a fresh copy of the prefix;
# appends "LABEL seconds peak-kilobytes" to $work/times.
timed() {
  local label=$1
  shift
  rm -rf "$work/prefix"
  cp -a "$template" "$work/prefix"
  WINEPREFIX=$work/prefix wineserver -p
  sync
  WINEPREFIX=$work/prefix /usr/bin/time -f "%e %M" -o "$work/one" "$@" >/dev/null 2>&1 || true
  echo "$label $(tail -n 1 "$work/one")" >>"$work/times"
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
}

: >"$work/times"

# run_tool TOOL FILES: one timed run of one tool on the payload of FILES files.
run_tool() {
  local files=$2
  case $1 in
    zeb)
      timed "zeb-$files" wine "$work/p$files/zeb/Setup.exe" /UNATTENDED '/DIR=C:\BenchZEB'
      [ -f "$work/prefix/drive_c/BenchZEB/payload/part000/file00000.dat" ] ||
        echo "warning: Setup.exe did not install the payload" >&2
      ;;
    earlier)
      cp "$earlier" "$work/p$files/zeb/Setup.exe"
      timed "earlier-$files" wine "$work/p$files/zeb/Setup.exe" /UNATTENDED '/DIR=C:\BenchZEB'
      cp "$setup64" "$work/p$files/zeb/Setup.exe"
      ;;
    nsis) timed "nsis-$files" wine "$work/p$files/nsis-setup.exe" /S ;;
    xcopy) timed "xcopy-$files" wine xcopy /e /i /q "C:\\bench-src\\p$files\\payload" 'C:\Bench XCOPY' ;;
  esac
}
tools=(zeb)
[ -z "$earlier" ] || tools+=(earlier)
[ "$nsis" = 0 ] || tools+=(nsis)
tools+=(xcopy)

IFS=, read -r -a counts <<<"$sizes"
for files in "${counts[@]}"; do
  each=$((megabytes * 1024 * 1024 / 10000))
  packages "p$files" "$files" "$each"
  # The payload as a Windows path, for xcopy.
  mkdir -p "$template/drive_c/bench-src"
  rm -rf "$template/drive_c/bench-src/p$files"
  ln -s "$work/p$files/zeb" "$template/drive_c/bench-src/p$files"
  for round in $(seq "$rounds"); do
    # Each round starts with the next tool: the first run of a round tends to
    # be the slowest, and no tool should always take that place.
    for i in "${!tools[@]}"; do
      run_tool "${tools[(i + round - 1) % ${#tools[@]}]}" "$files"
    done
  done
done

if [ -n "$large" ]; then
  mkdir -p "$work/large/zeb/payload/part000"
  head -c "$((large * 1024 * 1024 * 1024))" /dev/zero >"$work/large/zeb/payload/part000/large.dat"
  cp "$setup64" "$work/large/zeb/Setup.exe"
  cp "$work/p${counts[0]}/zeb/ZEBset.dat" "$work/large/zeb/"
  timed "zeb-large" wine "$work/large/zeb/Setup.exe" /UNATTENDED '/DIR=C:\BenchZEB'
fi

python3 - "$work/times" "$rounds" <<'EOF'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
rounds = int(sys.argv[2])
by = {}
for label, seconds, kb in rows:
    by.setdefault(label, []).append((float(seconds), int(kb)))
def med(label): return statistics.median(s for s, _ in by[label])
print("%-14s %8s %17s %10s" % ("run", "median s", "min-max s", "peak MB"))
for label, runs in by.items():
    secs = [s for s, _ in runs]
    print("%-14s %8.2f %8.2f-%-8.2f %10.1f" % (label, statistics.median(secs), min(secs), max(secs),
                                               max(k for _, k in runs) / 1024))
sizes = sorted({int(l.split("-")[1]) for l in by if l.split("-")[1].isdigit()})
for files in sizes:
    zeb = [s for s, _ in by["zeb-%d" % files]]
    for other in ("nsis", "xcopy", "earlier"):
        if "%s-%d" % (other, files) not in by: continue
        theirs = [s for s, _ in by["%s-%d" % (other, files)]]
        ratios = sorted(a / b for a, b in zip(zeb, theirs))
        print("ZEB/%-7s %6d files: median %.2f (pair by pair %.2f-%.2f)" % (
            other, files, statistics.median(ratios), ratios[0], ratios[-1]))
if len(sizes) > 1:
    lo, hi = sizes[0], sizes[-1]
    for tool in [t for t in ("zeb", "earlier", "nsis", "xcopy") if "%s-%d" % (t, lo) in by]:
        per = (med("%s-%d" % (tool, hi)) - med("%s-%d" % (tool, lo))) / (hi - lo)
        start = med("%s-%d" % (tool, lo)) - per * lo
        print("%-5s per file %.3f ms, fixed start %.2f s" % (tool, per * 1000, start))
EOF

echo
echo "Windows programs by section (bytes):"
nsis_setup=$work/p${counts[0]}/nsis-setup.exe
for exe in "$setup64" "$(find build/win32 -name Setup.exe -path '*apps*' | head -1)" \
  "$nsis_setup"; do
  [ -f "$exe" ] || continue
  echo "$exe: $(stat -c %s "$exe") bytes"
  x86_64-w64-mingw32-objdump -h "$exe" 2>/dev/null | while read -r _ name size _; do
    if [[ $name == .* ]]; then printf '  %-10s %8d\n' "$name" "$((16#$size))"; fi
  done
done

#!/usr/bin/env bash
# The cipher across builds: the Linux and the x64 Windows zebcipher encipher a
# definition file to the same bytes and decipher each other's output, and the
# real Setup.exe reads a file the Linux tool enciphered.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

linux_tool=${HOST_BUILD_DIR:-build/host}/src/apps/zebcipher/zebcipher
windows_tool=$E2E_BUILD/src/apps/zebcipher/zebcipher.exe
for tool in "$linux_tool" "$windows_tool"; do
  [ -f "$tool" ] || { echo "no $tool: build the host and win64 presets first"; exit 1; }
done

for sample in examples/hello/ZEBset.dat tests/unit/definition/data/western/ZEBset.dat; do
  name=$(basename "$(dirname "$sample")")
  "$linux_tool" encipher "$sample" "$e2e_work/$name.linux.dat"
  cp "$sample" "$e2e_work/$name.plain.dat"
  (cd "$e2e_work" && wine "$(readlink -f "$OLDPWD/$windows_tool")" encipher "$name.plain.dat" "$name.windows.dat") >/dev/null
  cmp -s "$e2e_work/$name.linux.dat" "$e2e_work/$name.windows.dat" ||
    fail "$name: the two builds encipher to different bytes"
  (cd "$e2e_work" && wine "$(readlink -f "$OLDPWD/$windows_tool")" decipher "$name.linux.dat" "$name.back.dat") >/dev/null
  cmp -s "$sample" "$e2e_work/$name.back.dat" ||
    fail "$name: the Windows build does not decipher the Linux build's file to the original"
done

# Setup.exe on the example package, its definition file enciphered on Linux:
# the start-up message it shows comes from a deciphered line.
folder=$(e2e_package Enciphered)
cp -r examples/hello/. "$folder/"
cp "$e2e_work/hello.linux.dat" "$folder/ZEBset.dat"
e2e_start Enciphered
e2e_notice "enciphered package" Notice \
  "This example package installs Hello Notes, a tiny note collection."
# Then the classic window; its Cancel ends the run.
ui wait-window "Hello Notes 1.0 Setup Program"
[ "$rc" = 0 ] || fail "enciphered package: no classic window: $err"
ui click "Hello Notes 1.0 Setup Program" Cancel
e2e_wait
[ "$exit_code" = 0 ] || fail "enciphered package: exit code $exit_code"

e2e_finish

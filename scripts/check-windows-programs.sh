#!/usr/bin/env bash
# Checks that the shipped Windows programs are self-contained and load no DLL
# from their own folder: every DLL they import at load time is one that
# Windows always takes from the System folder (a known DLL). Every other
# system DLL (version, comctl32, ...) is loaded at run time by its full
# System-folder path, and no C++ run-time, libgcc or winpthread DLL is needed.
set -euo pipefail
allowed='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|msvcrt|comdlg32|shlwapi|imm32|rpcrt4)\.dll$'
status=0
for dir in "$@"; do
  for exe in "$dir"/src/apps/*/*.exe; do
    [ -e "$exe" ] || continue
    while read -r dll; do
      lower=$(echo "$dll" | tr 'A-Z' 'a-z')
      if ! [[ "$lower" =~ $allowed ]]; then
        echo "$exe imports $dll at load time, which Windows may take from the program's folder"
        status=1
      fi
    done < <(objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
    # Functions Windows gained only with Vista: the x86 programs must load
    # without them.
    if objdump -p "$exe" | grep -q 'file format pei-i386' &&
       objdump -p "$exe" | grep -qwE 'GetTickCount64|InitializeConditionVariable|InitOnceExecuteOnce'; then
      echo "$exe imports a function that Windows before Vista lacks"
      status=1
    fi
    echo "$exe: $(stat -c %s "$exe") bytes"
  done
done
exit $status

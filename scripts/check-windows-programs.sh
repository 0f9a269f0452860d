#!/usr/bin/env bash
# Checks that the shipped Windows programs are self-contained and load no DLL
# from their own folder: every DLL they import at load time is one that
# Windows always takes from the System folder (a known DLL). Every other
# system DLL (version, comctl32, ...) is loaded at run time by its full
# System-folder path, and no C++ run-time, libgcc or winpthread DLL is needed.
# The x86 Setup.exe, with all it carries, must stay within 1 MB.
set -euo pipefail
largest_x86_setup=1048576
allowed='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|msvcrt|comdlg32|shlwapi|imm32|rpcrt4)\.dll$'
status=0
for dir in "$@"; do
  for exe in "$dir"/src/apps/*/*.exe; do
    [ -e "$exe" ] || continue
    # Read once: "objdump | grep -q" fails under pipefail when grep stops
    # reading early.
    headers=$(objdump -p "$exe")
    while read -r dll; do
      lower=$(echo "$dll" | tr 'A-Z' 'a-z')
      if ! [[ "$lower" =~ $allowed ]]; then
        echo "$exe imports $dll at load time, which Windows may take from the program's folder"
        status=1
      fi
    done < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
    x86=false
    if grep -q 'file format pei-i386' <<<"$headers"; then x86=true; fi
    # Functions Windows gained only with Vista: the x86 programs must load
    # without them.
    if $x86 && grep -qwE 'GetTickCount64|InitializeConditionVariable|InitOnceExecuteOnce' <<<"$headers"; then
      echo "$exe imports a function that Windows before Vista lacks"
      status=1
    fi
    size=$(stat -c %s "$exe")
    if $x86 && [ "$(basename "$exe")" = Setup.exe ] && [ "$size" -gt "$largest_x86_setup" ]; then
      echo "$exe has $size bytes, more than the $largest_x86_setup an x86 Setup.exe may have"
      status=1
    fi
    echo "$exe: $size bytes"
  done
done
exit $status

# Sourced by the scripts that run Windows programs under Wine. Gives the run a
# fresh Wine prefix, quiet Wine (no debug output, no Mono or Gecko prompts)
# and a persistent wineserver for speed. Call zeb_wine_stop when done.

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ -z "${ZEB_WINE_READY:-}" ]; then
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/zeb-wine.XXXXXX")
  export WINEPREFIX
  # The persistent server first: wineboot would otherwise start a short-lived one.
  wineserver -p || true
  wine wineboot -i >/dev/null 2>&1 || true
  export ZEB_WINE_READY=1
fi

zeb_wine_stop() {
  wineserver -k 2>/dev/null || true
  [ -n "${WINEPREFIX:-}" ] && rm -rf "$WINEPREFIX"
  unset ZEB_WINE_READY
}

# The C: drive of the prefix, as a Linux path.
zeb_wine_c() { echo "$WINEPREFIX/drive_c"; }

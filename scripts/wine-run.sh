#!/bin/bash
# Runs a Windows program under Wine with the project's settings:
#   wine-run.sh --prefix DIR program.exe [args...]
# The prefix is private to the build tree and made on first use; it takes
# scripts/wine-settings.reg whenever that file changes.
set -e
if [ "$1" = "--prefix" ]; then prefix=$2; shift 2; else prefix=${WINEPREFIX:-$PWD/wineprefix}; fi
settings=$(dirname "$0")/wine-settings.reg
export WINEPREFIX=$prefix
export WINEDEBUG=-all
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.ready" ] || ! cmp -s "$settings" "$WINEPREFIX/.settings.reg"; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.ready" ]; then
      wineboot -i >/dev/null 2>&1 || true
      # A crashing test must end, not wait on a dialog.
      wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.ready"
    fi
    if ! cmp -s "$settings" "$WINEPREFIX/.settings.reg"; then
      wine reg import "$(winepath -w "$settings")" >/dev/null 2>&1
      wineserver -w
      cp "$settings" "$WINEPREFIX/.settings.reg"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"

#!/bin/bash
# Configures and builds the given presets (default: all three).
set -e
cd "$(dirname "$0")/.."
presets=("$@"); [ ${#presets[@]} -gt 0 ] || presets=(win64 win32 native)
jobs=$(nproc)
for p in "${presets[@]}"; do
  [ -f "build/$p/CMakeCache.txt" ] || cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" -j"$jobs" -- --no-print-directory | grep -v '^\[' || true
  test "${PIPESTATUS[0]}" -eq 0
done

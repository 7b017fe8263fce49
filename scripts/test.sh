#!/bin/bash
# Runs every test: the Windows test programs under Wine (GUI ones on Xvfb)
# and the portable code natively under ASan and UBSan.
set -e
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win64 win32 native
status=0
for p in native win64 win32; do
  echo "== tests: $p"
  scripts/with-display.sh ctest --preset "$p" -j"$(nproc)" || status=1
done
exit $status

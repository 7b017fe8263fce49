#!/bin/bash
# The main job: the demo host drives the simulated board through the real DLLs.
set -e
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win64
scripts/wine-run.sh --prefix "$PWD/build/win64/wineprefix" build/win64/bin/print_demo.exe

#!/usr/bin/env bash
# Builds the dialogs' benchmark and runs it under a virtual X server, in the
# environment of the GUI tests. Its arguments go to the program:
#   bash bench/gui/run.sh [--runs N] [--only KP|BPP|LAP|QAP|FSSP|TSP|CVRP]
# BUILD_DIR names another build directory (default: build).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target dialog_bench -j "$(nproc)"
GSETTINGS_BACKEND=memory exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  timeout 3600 "$build/dialog_bench" "$@"

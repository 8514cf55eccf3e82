#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite:
# once in a normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer,
# then a short, bounded run of every fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/deps.sh"

run_suite() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== normal build"
run_suite "$root/build"
echo "== sanitizer build"
run_suite "$root/build-asan" -DVELMORA_SANITIZE=ON

if [ -f "$root/scripts/fuzz.sh" ]; then
  echo "== fuzzing"
  bash "$root/scripts/fuzz.sh"
fi

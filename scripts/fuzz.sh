#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on a
# scratch copy of its seed corpus in fuzz-out/ (the corpus in the repository is
# never written). A crash, a sanitizer report, a timeout or running out of
# memory on any input fails the run; the input is kept in fuzz-out/<target>/.
#   FUZZ_SECONDS   time per target (default 20)
#   FUZZ_PARALLEL  targets fuzzed at once (default 4)
#   FUZZ_TARGETS   the targets to run, separated by spaces (default all)
#   FUZZ_OUT       where the corpora, logs and findings go (default fuzz-out)
#   JOBS           build jobs (default all cores)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-20}
parallel=${FUZZ_PARALLEL:-4}
build="$root/build-fuzz"
out=${FUZZ_OUT:-$root/fuzz-out}

bash "$root/scripts/deps.sh" || exit 1
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_GUI=OFF || exit 1
if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for source in "$root"/fuzz/*Fuzz.cpp; do
    [ -e "$source" ] || continue
    name=$(basename "$source" .cpp)
    targets+=("$name")
  done
fi
if ((${#targets[@]} == 0)); then
  echo "fuzz: no targets"
  exit 1
fi
cmake --build "$build" --target "${targets[@]}" -j "${JOBS:-$(nproc)}" || exit 1

# The targets go through a real file for every input: in memory that is many
# times faster than on disk.
scratch=$(mktemp -d /dev/shm/velmora-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run_target() {
  local name=$1 dir="$out/$1"
  rm -rf "$dir"
  mkdir -p "$dir/corpus"
  cp "$root/fuzz/corpus/$name"/* "$dir/corpus/" 2>/dev/null
  TMPDIR="$scratch" nice -n 10 "$build/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -dict="$root/fuzz/numbers.dict" -print_final_stats=1 -artifact_prefix="$dir/" \
    "$dir/corpus" >"$dir/log" 2>&1
  echo $? >"$dir/status"
}

echo "fuzzing ${#targets[@]} targets for $seconds s each, $parallel at a time"
for name in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do
    wait -n
  done
  run_target "$name" &
done
wait

final_stat() { sed -n "s/^stat::$1: *//p" "$2" | tail -n 1; }

passed=0
failed=0
for name in "${targets[@]}"; do
  dir="$out/$name"
  status=$(cat "$dir/status" 2>/dev/null || echo missing)
  findings=$(find "$dir" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) | sort)
  if [ "$status" = 0 ] && [ -z "$findings" ]; then
    passed=$((passed + 1))
    echo "fuzz $name: passed, $(final_stat number_of_executed_units "$dir/log") runs in $seconds s," \
      "$(final_stat average_exec_per_sec "$dir/log") exec/s, peak $(final_stat peak_rss_mb "$dir/log") MB"
  else
    failed=$((failed + 1))
    echo "---- $dir/log (end)"
    tail -n 60 "$dir/log"
    for finding in $findings; do
      echo "---- $finding"
      od -A d -c "$finding" | head -n 40
    done
    echo "fuzz $name: FAILED (exit status $status)${findings:+, input kept in $(echo $findings)}"
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))

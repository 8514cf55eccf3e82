#!/usr/bin/env bash
# The knapsack road through the built program: load an instance, evaluate a
# generated selection to a solution file, leave every window with its own
# buttons, and check the file that was written.
# Usage: knapsack_road.sh <path to velmora-gui>   (run under xvfb-run)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Four objects of weight 1 that all fit: any selection is feasible, and its
# value, a sum of distinct powers of two, tells which objects it holds.
printf '4\n10\n1 1\n1 2\n1 4\n1 8\n' > "$work/knapsack.txt"
solution="$work/solution.txt"

"$program" &
pid=$!
source "$here/support/desktop.sh"

main=$(find_window "Velmora Library 1.0 GUI")
sleep 0.5
# The knapsack button is the first of the row of problem buttons.
click "$main" 110 90
menu=$(find_window "Knapsack Problem")
sleep 0.5
# The menu's six buttons share its 350 pixels: Load Data is the third.
click "$menu" 225 146
choose_file "Open File" "$work/knapsack.txt"

evaluate_to_file_and_exit "Knapsack" choose_file "Save As" "$solution"

[ -f "$solution" ] || fail "no solution file"
# Two lines: the selected objects, each followed by a space; then the value.
[ "$(wc -l < "$solution")" -eq 1 ] || fail "not two lines: $(cat "$solution")"
schedule=$(head -1 "$solution")
value=$(tail -1 "$solution")
[[ "$schedule" =~ ^([1-4]\ )+$ ]] || fail "schedule line '$schedule'"
expected=0
for object in $schedule; do
  (( (expected >> (object - 1)) & 1 )) && fail "object $object selected twice"
  expected=$(( expected | 1 << (object - 1) ))
done
[ "$value" = "$expected" ] || fail "value $value, expected $expected for '$schedule'"
echo "ok: $schedule-> $value"

#!/usr/bin/env bash
# One cell of the largest quadratic assignment instance edited through the
# built program: load a file of 300 objects, open "Edit Data", type a new
# distance into a cell through its editor, "Done", "Save Data", and check
# that the saved file is the loaded one with that value alone changed.
# Usage: quadratic_assignment_edit.sh <path to velmora-gui>   (run under xvfb-run)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 300 objects, then 300 rows of flows, of distances and of costs. Every value
# is a quarter, which the 17-digit cells show exactly and the library writes
# back as it was read, so that only the edited value can differ.
instance="$work/qap300.txt"
awk 'BEGIN {
  n = 300; print n
  for (matrix = 0; matrix < 3; matrix++)
    for (i = 0; i < n; i++) {
      line = ""
      for (j = 0; j < n; j++)
        line = line ((i * 7 + j * 13 + matrix * 101) % 1000) ".25 "
      print line
    }
}' > "$instance"
saved="$work/saved.txt"

# The distance from location 1 to location 2: the second value of the first
# distance row, line 1 + 300 + 1 of the file.
expected="$work/expected.txt"
awk 'NR == 302 { $2 = "4242.5"; $0 = $0 " " } { print }' "$instance" > "$expected"
[ "$(sed -n 302p "$expected" | cut -d' ' -f1-3)" = "101.25 4242.5 127.25" ] \
  || { echo "FAIL: the expected file is not as planned" >&2; exit 1; }

"$program" &
pid=$!
source "$here/support/desktop.sh"

main=$(find_window "Velmora Library 1.0 GUI")
sleep 0.5
# The quadratic assignment button, fourth in the row, shows its left part at
# the right end of the row.
click "$main" 760 90
menu=$(find_window "Quadratic Assignment Problem")
sleep 0.5
click "$menu" 225 146       # Load Data
choose_file "Open File" "$instance"
sleep 0.5
click "$menu" 225 88        # Edit Data, enabled by the loaded instance
edit=$(find_window "Edit Data Quadratic Assignment Problem")
sleep 1
# Row 1, column 2 of the distances, the second of the three stacked grids:
# a double-click opens the cell's editor on its text. (Return then moves the
# cursor to row 2, which is in view: a move that scrolls the grid makes GTK
# warn about the hidden editor.)
xdotool mousemove --window "$edit" 345 253
sleep 0.2
xdotool click --repeat 2 --delay 80 1
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 80 "4242.5"
sleep 0.2
xdotool key Return
sleep 0.5
click "$edit" 352 477       # Done, enabled by the change
wait_until_gone "Edit Data Quadratic Assignment Problem"
click "$menu" 225 204       # Save Data
choose_file "Save As" "$saved"
sleep 0.3
click "$menu" 225 320       # Back
wait_until_gone "Quadratic Assignment Problem"
click "$main" 745 400       # Exit
expect_clean_exit

[ -f "$saved" ] || fail "nothing saved"
if ! cmp "$expected" "$saved"; then
  differences=$(diff <(tr ' ' '\n' < "$expected") <(tr ' ' '\n' < "$saved") | head -5) || true
  fail "the saved file is not the loaded one with the one distance changed: $differences"
fi
echo "ok: distance (1, 2) saved as 4242.5, every other byte as loaded"

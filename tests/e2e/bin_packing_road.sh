#!/usr/bin/env bash
# The bin packing road through the built program: create an instance with
# the generator, save it, leave the menu (which discards the instance), open
# the file again, evaluate a generated packing order to a solution file,
# leave every window with its own buttons, and check both files: the
# instance as the library writes it, and the number of bins that Next Fit
# needs for the saved weights in the written order.
# Usage: bin_packing_road.sh <path to velmora-gui>   (run under xvfb-run)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instance="$work/bins.txt"
solution="$work/solution.txt"
objects=6

"$program" &
pid=$!
source "$here/support/desktop.sh"

# Clicks a field and types into it, slowly, as the field's validator filters
# every key. Without a window manager nobody gives the window the input
# focus, which the typing asks for: give it first.
type_into() {
  xdotool windowfocus --sync "$1"
  click "$1" "$2" "$3"
  xdotool type --delay 50 "$4"
}

open_menu() {
  click "$main" 350 100     # the bin packing button, second in the row
  menu=$(find_window "Bin Packing Problem")
  sleep 0.5
}

main=$(find_window "Velmora Library 1.0 GUI")
sleep 0.5
open_menu
# The menu's six buttons share its 350 pixels: Create Data is the first.
click "$menu" 225 29
create=$(find_window "Create Data Bin Packing Problem")
sleep 0.5
type_into "$create" 460 18 "$objects"   # Number of objects (a new grid of 6 rows)
type_into "$create" 460 55 10           # Bin capacity
type_into "$create" 745 155 1           # Min weight, in the generator column
type_into "$create" 745 192 10          # Max weight
sleep 0.3
click "$create" 692 232                 # Generate ("Real" is selected)
sleep 0.5
click "$create" 352 477                 # Create
wait_until_gone "Create Data Bin Packing Problem"
sleep 0.3
click "$menu" 225 204                   # Save Data, enabled by the new instance
choose_file "Save As" "$instance"
sleep 0.3
click "$menu" 225 320                   # Back: the instance is gone with the menu
wait_until_gone "Bin Packing Problem"

open_menu
click "$menu" 225 146                   # Load Data
choose_file "Open File" "$instance"
sleep 0.3
evaluate_to_file_and_exit "Bin Packing" choose_file "Save As" "$solution"

# The instance: the count, the capacity as typed, then one weight per line,
# drawn between the bounds and written with 17 significant digits; nothing
# else, and a line end after the last line.
[ -f "$instance" ] || fail "no instance file"
[ "$(tail -c 1 "$instance" | od -An -c | tr -d ' ')" = '\n' ] || fail "no line end at the end"
[ "$(wc -l < "$instance")" -eq $((objects + 2)) ] || fail "not $((objects + 2)) lines"
[ "$(sed -n 1p "$instance")" = "$objects" ] || fail "count line '$(sed -n 1p "$instance")'"
[ "$(sed -n 2p "$instance")" = 10 ] || fail "capacity line '$(sed -n 2p "$instance")'"
LC_ALL=C awk 'NR > 2 {
    w = $0 + 0
    if ($0 !~ /^[0-9][0-9.e+-]*$/ || sprintf("%.17g", w) != $0 || w < 1 || w > 10) {
      print "weight line " NR ": \"" $0 "\""; bad = 1
    }
  }
  END { exit bad }' "$instance" >&2 || fail "weights of $(tr '\n' '|' < "$instance")"

# The solution: the order, a permutation of the objects, each number followed
# by a space; a line end; then the number of bins that Next Fit needs in that
# order (a new bin only for an object heavier than the room left in the
# current one), as a plain integer with no line end after it.
[ -f "$solution" ] || fail "no solution file"
order=$(head -1 "$solution")
[[ "$order" =~ ^([1-9][0-9]*\ )+$ ]] || fail "schedule line '$order'"
sorted=$(tr ' ' '\n' <<< "$order" | sed '/^$/d' | sort -n | tr '\n' ' ')
[ "$sorted" = "$(seq -s ' ' "$objects") " ] || fail "'$order' is no permutation of 1 to $objects"
bins=$(LC_ALL=C awk -v order="$order" '
  NR == 2 { capacity = $0 + 0 }
  NR > 2 { weight[NR - 2] = $0 + 0 }
  END {
    n = split(order, o, " ")
    bins = 1; room = capacity - weight[o[1]]
    for (i = 2; i <= n; i++) {
      if (weight[o[i]] > room) { bins++; room = capacity - weight[o[i]] }
      else room -= weight[o[i]]
    }
    print bins
  }' "$instance")
weights=$(tail -n +3 "$instance" | tr '\n' ' ')
cmp -s <(printf '%s\n%s' "$order" "$bins") "$solution" \
  || fail "solution '$(cat "$solution")', not $bins bins for '$order' over $weights"
echo "ok: $order-> $bins bins"

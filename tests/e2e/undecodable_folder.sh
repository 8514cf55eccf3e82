#!/usr/bin/env bash
# A folder whose name is not UTF-8 (byte 0xFF, as on old archives and some USB
# sticks), used as a user does: the program starts in its parent, the chooser
# lists the folder as "d? (invalid encoding)", and the user double-clicks it
# to load an instance from it, save the instance into it and evaluate a
# generated selection into it. The files written there are checked.
# Usage: undecodable_folder.sh <path to velmora-gui>   (run under xvfb-run)
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folder="$work/d"$'\xff'
mkdir "$folder"
printf '2\n10\n1 1\n1 2\n' > "$folder/in.txt"

# The choosers open in the program's working folder, where the folder is the
# only entry: the first row of the list.
(cd "$work" && exec "$program") &
pid=$!
source "$here/support/desktop.sh"

# Double-clicks the folder in the chooser titled $1, then the file in it
# (Open) or types the name $2 (Save As), and confirms.
choose_in_folder() {
  local dialog clipboard
  dialog=$(find_window "$1")
  sleep 0.5
  if [ "$1" = "Open File" ]; then
    double_click "$dialog" 250 83     # the folder, first row
    sleep 1
    double_click "$dialog" 250 83     # its file, first row
  else
    double_click "$dialog" 250 137    # the folder, first row below the name field
    sleep 1
    click "$dialog" 600 26            # the name field
    printf %s "$2" | xclip -selection clipboard 2>/dev/null &
    clipboard=$!
    sleep 0.3
    xdotool key ctrl+a
    sleep 0.2
    xdotool key ctrl+v
    sleep 0.5
    xdotool key Return
  fi
  wait_until_gone "$1"
  [ -n "${clipboard:-}" ] && kill "$clipboard" 2>/dev/null || true
}

main=$(find_window "Velmora Library 1.0 GUI")
sleep 0.5
click "$main" 110 90        # the knapsack button, first in the row
menu=$(find_window "Knapsack Problem")
sleep 0.5
click "$menu" 225 146       # Load Data
choose_in_folder "Open File"
sleep 0.5
click "$menu" 225 204       # Save Data, enabled once the instance is loaded
choose_in_folder "Save As" "saved.txt"
sleep 0.5
evaluate_to_file_and_exit "Knapsack" choose_in_folder "Save As" "solution.txt"

[ -f "$folder/saved.txt" ] || fail "nothing saved in the folder: $(ls "$folder")"
[ "$(tr -s ' \n' ' ' < "$folder/saved.txt")" = "$(tr -s ' \n' ' ' < "$folder/in.txt")" ] \
  || fail "saved instance differs: $(cat "$folder/saved.txt")"
[ -f "$folder/solution.txt" ] || fail "no solution in the folder: $(ls "$folder")"
[[ "$(head -1 "$folder/solution.txt")" =~ ^([12]\ )+$ ]] \
  || fail "schedule line '$(head -1 "$folder/solution.txt")'"
[ "$(ls "$work")" = "$(printf 'd\xff')" ] || fail "files outside the folder: $(ls "$work")"
echo "ok: $(ls "$folder" | tr '\n' '|')"

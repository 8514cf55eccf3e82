#!/usr/bin/env bash
# File names beyond ASCII through the real program and GTK's file chooser,
# under the user's locale when the machine has a German one: load an instance
# from "dáta ü.txt", save it as "gespeichert é.txt", evaluate a generated
# selection into "lösung.txt", and check the files that were written.
# Usage: file_names.sh <path to velmora-gui>   (run under xvfb-run)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
fi

instance="$work/dáta ü.txt"
saved="$work/gespeichert é.txt"
solution="$work/lösung.txt"
printf '2\n10\n1 1\n1 2\n' > "$instance"

"$program" &
pid=$!
source "$here/support/desktop.sh"

main=$(find_window "Velmora Library 1.0 GUI")
sleep 0.5
click "$main" 110 90        # the knapsack button, first in the row
menu=$(find_window "Knapsack Problem")
sleep 0.5
# The menu's six buttons share its 350 pixels.
click "$menu" 225 146       # Load Data
choose_file "Open File" "$instance"
click "$menu" 225 204       # Save Data
choose_file "Save As" "$saved"
evaluate_to_file_and_exit "Knapsack" choose_file "Save As" "$solution"

[ -f "$saved" ] || fail "nothing saved as '$saved': $(ls "$work")"
# The same records; the library writes its own spacing.
[ "$(tr -s ' \n' ' ' < "$saved")" = "$(tr -s ' \n' ' ' < "$instance")" ] \
  || fail "saved instance differs: $(cat "$saved")"
[ -f "$solution" ] || fail "no solution as '$solution': $(ls "$work")"
[[ "$(head -1 "$solution")" =~ ^([12]\ )+$ ]] || fail "schedule line '$(head -1 "$solution")'"
echo "ok: $(ls "$work" | tr '\n' '|')"

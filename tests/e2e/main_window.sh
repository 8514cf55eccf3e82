#!/usr/bin/env bash
# The built program under a real X server: it starts (ignoring its arguments,
# which a command-line parser would answer with its usage text), runs a
# problem's menu, comes back from it, and ends with status 0 on "Exit".
# Usage: main_window.sh <path to velmora-gui>   (run under xvfb-run)
set -euo pipefail
program=$1

"$program" --help --version no-such-file.txt &
pid=$!
source "$(cd "$(dirname "$0")" && pwd)/support/desktop.sh"

main=$(find_window "Velmora Library 1.0 GUI")
sleep 0.5

# The knapsack button is the first of the row of problem buttons at the top.
click "$main" 110 90
menu=$(find_window "Knapsack Problem")
sleep 0.5
# "Back" is the last of the menu's six buttons, which share its 350 pixels.
click "$menu" 225 320
wait_until_gone "Knapsack Problem"
kill -0 "$pid" 2>/dev/null || fail "the program ended after Back"

# "Exit" sits in the bottom right corner, above the status bar.
click "$main" 745 400

expect_clean_exit
echo "ok"

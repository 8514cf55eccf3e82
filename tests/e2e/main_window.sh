#!/usr/bin/env bash
# The built program under a real X server: it starts (ignoring its arguments,
# which a command-line parser would answer with its usage text), runs a
# problem's menu, comes back from it, and ends with status 0 on "Exit".
# Usage: main_window.sh <path to velmora-gui>   (run under xvfb-run)
set -euo pipefail
program=$1

fail() {
  echo "FAIL: $*" >&2
  import -window root "${TMPDIR:-/tmp}/velmora-e2e-failure.png" 2>/dev/null || true
  kill "$pid" 2>/dev/null || true
  exit 1
}

# Waits up to 20 s for a visible window with exactly this title; prints its id.
find_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) || true
  [ -n "$id" ] || fail "no window titled '$1'"
  echo "$id"
}

wait_until_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$1' is still open"
}

# Clicks at a position relative to a window (there is no window manager, so
# windows stay where the program put them).
click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
}

"$program" --help --version no-such-file.txt &
pid=$!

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

status=0
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after Exit"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "ok"

# Helpers for driving the program under a bare X server (no window manager:
# windows stay where the program puts them). Source it after setting `pid`
# to the program's process id.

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

# Clicks at a position relative to a window.
click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
}

# Double-clicks at a position relative to a window, as on a row of a list.
double_click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
}

# Enters a path into the GTK file chooser titled $1 and confirms it. Typing
# fast loses characters and the chooser completes what it is typed, so the
# path is pasted: into the location bar of an open dialog (ctrl+L), or into
# the name field that a save dialog focuses.
choose_file() {
  local dialog clipboard
  dialog=$(find_window "$1")
  sleep 0.5
  printf %s "$2" | xclip -selection clipboard 2>/dev/null &
  clipboard=$!
  sleep 0.3
  if [ "$1" = "Open File" ]; then
    xdotool key --window "$dialog" ctrl+l
  else
    xdotool key --window "$dialog" ctrl+a
  fi
  sleep 0.3
  xdotool key ctrl+v
  sleep 0.5
  xdotool key Return
  wait_until_gone "$1"
  kill "$clipboard" 2>/dev/null || true
}

# The end of every road: in the open menu titled "$1 Problem" ($1 such as
# "Knapsack"), Evaluate (enabled only for an instance), Generate Schedule and
# Evaluate To File, whose Save As chooser the remaining arguments answer (a
# command and its arguments, such as choose_file "Save As" <path>); then
# Back, Back and Exit, and the program must end well.
evaluate_to_file_and_exit() {
  local problem=$1 main menu evaluate
  shift
  main=$(find_window "Velmora Library 1.0 GUI")
  menu=$(find_window "$problem Problem")
  click "$menu" 225 262           # Evaluate, the fifth of the menu's six buttons
  evaluate=$(find_window "Evaluate $problem Problem")
  sleep 0.5
  click "$evaluate" 716 118       # Generate Schedule, right of the grid
  sleep 0.3
  click "$evaluate" 450 359       # Evaluate To File, below "Evaluate as:"
  "$@"
  sleep 0.3
  click "$evaluate" 399 477       # Back
  wait_until_gone "Evaluate $problem Problem"
  click "$menu" 225 320           # Back
  wait_until_gone "$problem Problem"
  click "$main" 745 400           # Exit
  expect_clean_exit
}

# Waits for the program to end by itself and checks that it ended well.
expect_clean_exit() {
  local status=0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running after Exit"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
}

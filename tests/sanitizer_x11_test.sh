#!/usr/bin/env bash
# The sanitizer build under a real X server with a window manager, where the
# offscreen platform of the other tests hides what the xcb platform does:
# each program started, F7 and F9 pressed, its window closed as a user does.
# Any finding of AddressSanitizer, LeakSanitizer or UBSan ends the program
# with a failing status; only libdbus-1's known allocation is suppressed.
# Usage: sanitizer_x11_test.sh KETTLAB PAARLAB
set -euo pipefail

# shellcheck source=x11_window.sh
. "$(dirname "$0")/x11_window.sh"

if [ -z "${WELLENLABOR_IN_XVFB:-}" ]; then
  export WELLENLABOR_IN_XVFB=1
  exec xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$@"
fi
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
# libxkbcommon-x11 reads a reply with strndup past its end (see fullscreen_test.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}:strict_string_checks=0"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1"

check() {
  local program=$1 title=$2 log
  log=$(mktemp)
  "$program" >"$log" 2>&1 &
  local pid=$! window=""
  window=$(window_of "$title")
  if [ -z "$window" ]; then
    kill "$pid" 2>/dev/null || true
    echo "$program: no window titled '$title' appeared within 60 s" >&2
    return 1
  fi
  sleep 2
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key --window "$window" F7
  sleep 2
  xdotool key --window "$window" F9
  sleep 3
  wmctrl -i -c "$window"
  local result=0
  wait "$pid" || result=$?
  if [ "$result" -ne 0 ] || grep -q 'Sanitizer' "$log"; then
    cat "$log" >&2
    echo "$program: ended with status $result" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
  echo "$(basename "$program"): clean under X11 with a window manager"
}

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
status=0
check "$1" 'Schwingbahn' || status=1
check "$2" 'Längs' || status=1
kill "$wm"
exit "$status"

#!/usr/bin/env bash
# Both main windows under a real window manager: taken to full screen and
# back, each must end wholly on the screen at the size it had before; then,
# excited, halted and photographed, each must end with status 0 on the
# window manager's close request (the title bar's close button, Alt+F4).
# Usage: fullscreen_test.sh KETTLAB PAARLAB
set -euo pipefail

# shellcheck source=x11_window.sh
. "$(dirname "$0")/x11_window.sh"

# The frame's place and the client's size, as the X server has them.
geometry() {
  timeout 10 xwininfo -id "$1" | grep -E 'Absolute|Width|Height' | tr -s ' '
}

check() {
  local program=$1 title=$2
  # With no locale set, as on a fresh machine: the titles must still be right.
  env -u LANG -u LC_ALL -u LC_CTYPE "$program" >/dev/null 2>&1 &
  local pid=$!
  local window=""
  window=$(window_of "$title")
  if [ -z "$window" ]; then
    kill "$pid" 2>/dev/null || true
    echo "$program: no window titled '$title' appeared within 60 s" >&2
    return 1
  fi
  sleep 1
  local before after
  before=$(geometry "$window")
  wmctrl -i -r "$window" -b add,fullscreen
  sleep 1
  wmctrl -i -r "$window" -b remove,fullscreen
  sleep 1
  after=$(geometry "$window")
  if [ "$before" != "$after" ]; then
    kill "$pid"
    printf '%s: after full screen and back the window is\n%s\ninstead of\n%s\n' "$program" "$after" "$before" >&2
    return 1
  fi
  echo "$program: back at its place and size after full screen"

  # F7 excites, F5 halts; the screenshots keep the X server busy as a
  # user's screen recorder would.
  xdotool windowactivate --sync "$window" key F7
  sleep 2.5
  xdotool key F5
  import -window root "$shots/before-close.png"
  import -window root "$shots/before-close.png"
  # The window manager sends WM_DELETE_WINDOW from its own connection.
  wmctrl -i -c "$window"
  local status=0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    echo "$program: still running 5 s after the window manager's close request" >&2
    return 1
  fi
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$program: closed with status $status" >&2
    return 1
  fi
  echo "$program: closed by the window manager, status 0"
}

if [ -z "${WELLENLABOR_IN_XVFB:-}" ]; then
  export WELLENLABOR_IN_XVFB=1
  exec xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$@"
fi
unset QT_QPA_PLATFORM
# The titles searched for are UTF-8, and so must be what xdotool reads.
export LC_ALL=C.UTF-8
# On a real X server libxkbcommon-x11 reads a reply with strndup past its
# end, which strict string checks report in a sanitizer build; that is the
# library's, not ours.
# The programs end by the window manager's close, so a sanitizer build's
# leak check runs: only libdbus-1's known allocation is let pass (lsan.supp).
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0"
fi
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
status=0
check "$1" 'Schwingbahn' || status=1
check "$2" 'Längs' || status=1
kill "$wm"
exit "$status"

#!/usr/bin/env bash
# Both main windows on a desktop with a taskbar: openbox and a tint2 panel
# reserving 44 px at the bottom of a 1366 x 768 screen. Each window must lie
# inside the work area the panel leaves; resized by the window manager, its
# drawing surface must shrink and stay wholly inside it; maximised and
# restored, it must come back at its start size.
# Usage: workarea_test.sh KETTLAB PAARLAB
set -euo pipefail

# shellcheck source=x11_window.sh
. "$(dirname "$0")/x11_window.sh"

if [ -z "${WELLENLABOR_IN_XVFB:-}" ]; then
  export WELLENLABOR_IN_XVFB=1
  exec xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$@"
fi
unset QT_QPA_PLATFORM
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

# x y width height of a window as the X server has it (the client area).
client() {
  timeout 10 xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The frame's extents: left right top bottom.
frame() {
  timeout 10 xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

settle() {
  # Until the client area stays the same for half a second.
  local last="" now
  for _ in $(seq 40); do
    now=$(client "$1")
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.5
  done
}

fail() {
  echo "$*" >&2
  status=1
}

check() {
  local program=$1 title=$2
  "$program" >/dev/null 2>&1 &
  local pid=$! window=""
  window=$(window_of "$title")
  if [ -z "$window" ]; then
    kill "$pid" 2>/dev/null || true
    fail "$program: no window titled '$title' appeared within 60 s"
    return
  fi
  settle "$window"
  read -r x y w h < <(client "$window")
  read -r fl fr ft fb < <(frame "$window")
  read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
  local start="$w $h"
  echo "$(basename "$program"): frame $((x - fl)),$((y - ft)) $((w + fl + fr))x$((h + ft + fb)) in the work area $ax,$ay ${aw}x$ah"
  if [ $((x - fl)) -lt "$ax" ] || [ $((y - ft)) -lt "$ay" ] \
    || [ $((x + w + fr)) -gt $((ax + aw)) ] || [ $((y + h + fb)) -gt $((ay + ah)) ]; then
    fail "$program: the window reaches out of the work area"
  fi

  # The drawing surface is the largest child window with the surface's light yellow.
  local before
  before=$(surface "$window")
  wmctrl -i -r "$window" -e 0,-1,-1,$((w * 2 / 3)),$((h * 2 / 3))
  settle "$window"
  read -r x y w h < <(client "$window")
  local after
  after=$(surface "$window")
  read -r sx sy sw sh <<<"$after"
  read -r _ _ bw bh <<<"$before"
  echo "$(basename "$program"): resized to ${w}x$h, surface ${bw}x$bh -> ${sw}x$sh at $sx,$sy"
  if [ "$sw" -ge "$bw" ] || [ "$sh" -ge "$bh" ]; then
    fail "$program: the drawing surface did not shrink with the window"
  fi
  if [ "$sx" -lt 0 ] || [ "$sy" -lt 0 ] || [ $((sx + sw)) -gt "$w" ] || [ $((sy + sh)) -gt "$h" ]; then
    fail "$program: the drawing surface is not wholly inside the window"
  fi

  # Back to the start size first, then maximised and restored.
  wmctrl -i -r "$window" -e 0,-1,-1,"${start% *}","${start#* }"
  settle "$window"
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  settle "$window"
  wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
  settle "$window"
  read -r x y w h < <(client "$window")
  if [ "$w $h" != "$start" ]; then
    fail "$program: after maximise and restore the client area is ${w}x$h instead of ${start/ /x}"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The drawing surface: the client's sub-window of the light yellow
# background RGB(255,255,224) with the largest area, as x y width height
# relative to the client area.
surface() {
  local shot
  shot=$(mktemp --suffix=.png)
  import -window "$1" "$shot"
  /usr/bin/python3 - "$shot" <<'PY'
import subprocess, sys
out = subprocess.run(["convert", sys.argv[1], "-fill", "black", "+opaque", "rgb(255,255,224)",
                      "-fill", "white", "-opaque", "rgb(255,255,224)", "-define",
                      "connected-components:verbose=true", "-connected-components", "4", "null:"],
                     capture_output=True, text=True).stdout
best = None
for line in out.splitlines()[1:]:
    parts = line.split()
    if len(parts) >= 5 and parts[-1] in ("srgb(255,255,255)", "gray(255)", "white"):
        geometry = parts[1]
        size, x, y = geometry.replace("+", " ").split()
        w, h = map(int, size.split("x"))
        if best is None or w * h > best[2] * best[3]:
            best = (int(x), int(y), w, h)
print(*best)
PY
  rm -f "$shot"
}

panel=$(mktemp)
cat >"$panel" <<'RC'
panel_items = TC
panel_size = 100% 44
panel_position = bottom center horizontal
strut_policy = follow_size
panel_layer = top
RC
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
tint2 -c "$panel" >/dev/null 2>&1 &
bar=$!
for _ in $(seq 50); do
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' 724' && break
  sleep 0.2
done
status=0
check "$1" 'Schwingbahn'
check "$2" 'Längs'
kill "$bar" "$wm"
rm -f "$panel"
exit "$status"

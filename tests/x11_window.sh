# Sourced by the tests on a real X server.
# window_of TITLE: the first window whose name contains TITLE, waiting up to
# 60 s (a sanitizer build on a busy machine may take many seconds to show);
# prints nothing when none appeared.
window_of() {
  local window=""
  for _ in $(seq 600); do
    window=$(xdotool search --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  printf '%s' "$window"
}

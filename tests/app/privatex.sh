# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the shop on a private X server. Starts Xvfb at 1280 x 1024 and
# exports its DISPLAY; makes $work, a private folder (kept when KEEP is set); kills the server and
# the program in $shop, when set, on exit. The server picks a free display itself and writes its
# number, so that two servers started at the same moment never share one.
# xdotool matches a title pattern with Japanese text only in a UTF-8 locale, and a fresh system may
# have none set; C.UTF-8 is on every Debian system. LC_ALL wins over whatever the caller set.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xserver=$!
shop=""
cleanup() {
  [ -n "$shop" ] && kill "$shop" 2>/dev/null
  kill "$xserver" 2>/dev/null
  wait 2>/dev/null
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# The id of the visible window whose title matches, found within 15 seconds.
window_titled() {
  for _ in $(seq 150); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

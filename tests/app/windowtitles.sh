#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The titles that reach the X server are the designed captions, with nothing appended: runs the
# shop on a private X server, opens two dialog windows with clicks and reads the titles back.
# Usage: windowtitles.sh PROGRAM. Exits 77 (skipped) without Xvfb or xdotool.
set -u
program=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
# xdotool matches a title pattern with Japanese text only in a UTF-8 locale, and a fresh system may
# have none set; C.UTF-8 is on every Debian system. LC_ALL wins over whatever the caller set.
export LC_ALL=C.UTF-8

# The server picks a free display itself and writes its number, so that two servers started at
# the same moment never share one.
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xserver=$!
shop=""
cleanup() {
  [ -n "$shop" ] && kill "$shop" 2>/dev/null
  kill "$xserver" 2>/dev/null
  wait 2>/dev/null
  rm -f "$numberfile"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
[ -s "$numberfile" ] || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$numberfile")"

# The exact title, found within 15 seconds.
window_titled() {
  for _ in $(seq 150); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
shop=$!
main=$(window_titled '^ルスカポ') || { echo "the shop window did not appear"; exit 1; }
sleep 0.5
status=0
expect_title() {
  local id=$1 caption=$2 title
  title=$(xdotool getwindowname "$id")
  if [ "$title" != "$caption" ]; then
    echo "title '$title', designed '$caption'"
    status=1
  fi
}
expect_title "$main" "ルスカポ"

# The client area (795 x 554) lies below the menu bar; りょうがえ and ヒント are at (660, 56) and
# (660, 96) of it.
eval "$(xdotool getwindowgeometry --shell "$main")"
menubar=$((HEIGHT - 554))
xdotool mousemove $((X + 660)) $((Y + menubar + 96)) click 1
hint=$(window_titled '^ヒント') || { echo "the hint window did not open"; exit 1; }
expect_title "$hint" "ヒント"
xdotool mousemove $((X + 660)) $((Y + menubar + 56)) click 1
menu=$(window_titled '^りょうがえ') || { echo "the exchange menu did not open"; exit 1; }
expect_title "$menu" "りょうがえ"
exit $status

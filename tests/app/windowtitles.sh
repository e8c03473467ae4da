#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The titles that reach the X server are the designed captions, with nothing appended: runs the
# shop on a private X server, opens two dialog windows with clicks and reads the titles back.
# Usage: windowtitles.sh PROGRAM. Exits 77 (skipped) without Xvfb or xdotool.
set -u
program=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
source "$(dirname "$0")/privatex.sh"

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

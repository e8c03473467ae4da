#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started with a preset file for the whole computer, one for the account and an
# option, on a private X server: checks the line on standard error, then reads the level menu as
# the window shows it and compares it, pixel for pixel, with a shop set the same way by hand
# through the menus; and a kiosk that F11 and Esc leave on the whole screen and that the adult's
# keys end. Usage: presets_run.sh PROGRAM. Exits 77 (skipped) without Xvfb, xdotool or ImageMagick.
set -u
program=$1
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null || exit 77
done

source "$(dirname "$0")/privatex.sh"
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# start NAME [ARGUMENT...]: the shop with the preset folders of $work/NAME, its standard error in
# $work/NAME.err; sets $shop and the window's $X, $Y, $WIDTH, $HEIGHT.
start() {
  local name=$1
  shift
  mkdir -p "$work/$name/system" "$work/$name/user"
  XDG_CONFIG_DIRS=$work/$name/system XDG_CONFIG_HOME=$work/$name/user QT_QPA_PLATFORM=xcb \
    "$program" "$@" >/dev/null 2>"$work/$name.err" &
  shop=$!
  main=$(window_titled '^ルスカポ$') || { echo "the shop window did not appear"; exit 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
}

stop() {
  kill "$shop" 2>/dev/null
  wait "$shop" 2>/dev/null
  shop=""
}

differing_pixels() {
  compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1
}

# The level menu as shown, opened by a click on its heading, saved as $work/NAME.png. On a busy
# machine the menu takes its time: the picture is taken once two in a row, 0.3 s apart, agree and
# differ from the screen before the click.
level_menu() {
  local menubar=$((HEIGHT - 554)) crop
  crop="240x200+$X+$((Y + menubar))"
  import -window root -crop "$crop" +repage "$work/closed.png"
  xdotool mousemove $((X + 20)) $((Y + menubar / 2)) click 1
  cp "$work/closed.png" "$work/$1.png"
  for _ in $(seq 30); do
    sleep 0.3
    import -window root -crop "$crop" +repage "$work/next.png"
    if [ "$(differing_pixels next "$1")" = 0 ] && [ "$(differing_pixels next closed)" != 0 ]; then
      break
    fi
    cp "$work/next.png" "$work/$1.png"
  done
  xdotool key Escape
  sleep 0.3
}

# choose COUNT: opens the level menu and chooses its COUNT-th entry with the keyboard.
choose() {
  local menubar=$((HEIGHT - 554))
  xdotool mousemove $((X + 20)) $((Y + menubar / 2)) click 1
  sleep 0.5
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 0.3
}

# Preset: 100-yen steps and no tax for the computer; money help and a step the shop has not for
# the account (the computer's 100 stays); the tax on again on the command line.
mkdir -p "$work/preset/system/ruskapo" "$work/preset/user/ruskapo"
printf 'step=100\ntax=off\n' >"$work/preset/system/ruskapo/ruskapo.conf"
printf '; Hana\nmoney-help=on\nstep=30\n' >"$work/preset/user/ruskapo/ruskapo.conf"
start preset --tax on
level_menu preset
stop
expected="ruskapo: $work/preset/user/ruskapo/ruskapo.conf: step=30 は使えません（10 か 100）。$work/preset/system/ruskapo/ruskapo.conf の 100 を使います。"
grep '^ruskapo' "$work/preset.err" >"$work/preset.lines"
[ "$(cat "$work/preset.lines")" = "$expected" ] ||
  fail "standard error: $(cat "$work/preset.lines"), not: $expected"
# The program wrote nothing where the presets lie.
[ "$(find "$work/preset" -type f | sort)" = "$(printf '%s\n' "$work/preset/system/ruskapo/ruskapo.conf" "$work/preset/user/ruskapo/ruskapo.conf")" ] ||
  fail "files beside the presets: $(find "$work/preset" -type f)"
[ "$(cat "$work/preset/user/ruskapo/ruskapo.conf")" = "$(printf '; Hana\nmoney-help=on\nstep=30')" ] ||
  fail "the account's preset file changed"

# The same settings by hand: 100円きざみ (the second entry), お金ヘルプ (the fourth).
start byhand
level_menu designed
choose 2
choose 4
level_menu byhand
stop
[ -s "$work/designed.err" ] && grep -q '^ruskapo' "$work/byhand.err" && fail "a start without presets printed: $(cat "$work/byhand.err")"
same=$(differing_pixels preset byhand)
[ "$same" = 0 ] || fail "the preset menu and the menu set by hand differ in $same pixels"
changed=$(differing_pixels designed byhand)
[ "$changed" != 0 ] || fail "the menu shows the same check marks before and after the clicks"

# The kiosk: F11 and Esc leave it on the whole screen; the adult's keys end the program.
start kiosk --kiosk
[ "$WIDTH x $HEIGHT" = "1280 x 1024" ] || fail "the kiosk opened at $WIDTH x $HEIGHT"
xdotool mousemove 640 512 key F11 key Escape
sleep 0.7
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH x $HEIGHT" = "1280 x 1024" ] || fail "F11 and Esc took the kiosk to $WIDTH x $HEIGHT"
xdotool key ctrl+alt+shift+q
for _ in $(seq 50); do kill -0 "$shop" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$shop" 2>/dev/null; then
  fail "Ctrl+Alt+Shift+Q did not end the kiosk"
else
  wait "$shop"
  ended=$?
  [ "$ended" = 0 ] || fail "the kiosk ended with status $ended"
  shop=""
fi

[ "$status" = 0 ] && echo "the presets and the kiosk reach the window"
exit $status

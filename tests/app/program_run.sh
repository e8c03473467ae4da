#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program as a person at a terminal would, without a desktop where it needs none:
#   program_run.sh path/to/ruskapo
# Checks the exit status and output of --help, --version, an unknown option, and a start without
# any display to open the window on.
set -u
program=$1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# expect STATUS STREAM PATTERN -- command...: the status, and a line of STREAM matching PATTERN.
expect() {
  local status=$1 stream=$2 pattern=$3
  shift 4
  local out err got
  out=$(mktemp) err=$(mktemp)
  timeout 20 "$@" >"$out" 2>"$err"
  got=$?
  [ "$got" = "$status" ] || fail "$* ended with $got, not $status; stderr: $(cat "$err")"
  local text=$out
  [ "$stream" = stderr ] && text=$err
  grep -q -- "$pattern" "$text" || fail "$* printed no line matching '$pattern' on $stream: $(cat "$text")"
  rm -f "$out" "$err"
}
# No display at all, whichever platform is asked for.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0)

expect 0 stdout '^使い方: ruskapo \[オプション\]$' -- "${nodisplay[@]}" "$program" --help
expect 0 stdout '^  -h, --help ' -- "${nodisplay[@]}" "$program" -h
expect 0 stdout '^ルスカポ [0-9]*\.[0-9]*\.[0-9]*$' -- "${nodisplay[@]}" "$program" --version
expect 2 stderr '^ruskapo: 知らないオプションです: --bogus$' -- "${nodisplay[@]}" "$program" --bogus
expect 2 stderr 'ruskapo --help' -- "${nodisplay[@]}" "$program" --bogus
expect 1 stderr '^ruskapo: 画面（グラフィカルなデスクトップ）に接続できないため' -- "${nodisplay[@]}" "$program"
expect 1 stderr '^ruskapo: 画面' -- "${nodisplay[@]}" QT_QPA_PLATFORM=xcb "$program"
expect 1 stderr '^ruskapo: 画面' -- "${nodisplay[@]}" QT_QPA_PLATFORM=wayland "$program"
expect 1 stderr '^ruskapo: 画面' -- "${nodisplay[@]}" DISPLAY=:987 "$program"
# Without a display the person sees one line, not the toolkit's plugin messages.
lines=$("${nodisplay[@]}" "$program" 2>&1 >/dev/null | wc -l)
[ "$lines" = 1 ] || fail "a start without a display printed $lines lines, not 1"
# Nothing of the window toolkit's abort.
"${nodisplay[@]}" "$program" 2>&1 | grep -q -i 'qt.qpa\|abort' && fail "the toolkit's messages show"

[ "$failures" = 0 ] && echo "all command line checks passed"
exit $((failures > 0))

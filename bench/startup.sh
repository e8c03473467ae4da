#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up budget of the shop: starts the shop and the bare window (ruskapo-bare-window: the shop
# window's client size, a menu bar with one menu and one label with a Japanese sentence in the
# designed face) in alternation, each until its first frame is painted, and prints the median of
# the per-run ratios shop / bare of wall time, of processor time to the first frame and of peak
# memory (max RSS), with their spread. Peak memory is shown twice: up to the first frame (each
# program reports it then) and over the whole run (from /usr/bin/time), which also holds what a
# program does after its first frame and before it ends. Budget: wall and processor time within
# 1.20 x the bare window's at the designed size and 1.35 x full screen (-f), peak memory to the
# first frame within 1.15 x; the whole run's is held to the same 1.15 and marked when over,
# without deciding the exit status.
#
#   bench/startup.sh [-n runs] [-b build folder] [-s shop program] [-w bare program] [-p offscreen] [-f]
#
# -n runs of each program (default 30), after one warm-up run of each.
# -b the build folder holding app/ruskapo and bench/ruskapo-bare-window (default build/pkg).
# -s, -w the two programs, when not taken from the build folder (e.g. -s /usr/bin/ruskapo).
# -p offscreen uses Qt's offscreen platform instead of a private X server; without -p the programs
#    run under Xvfb when it is installed, and offscreen otherwise.
# -f starts both programs full screen (--fullscreen) on a 1920x1080 private X server with a small
#    window manager (openbox; an X server without one leaves full screen undone), and times each
#    to its first frame at the screen's size. openbox is installed when missing and run as root.
# Needs /usr/bin/time (Debian package time) for the peak memory; the statistics use only awk and sort.
# Exit status: 0 within budget, 1 over budget, 2 when a run failed or the set-up is missing.
set -u

runs=30 build="" shop="" bare="" platform="" full=""
while getopts "n:b:s:w:p:f" o; do
  case $o in
    n) runs=$OPTARG;; b) build=$OPTARG;; s) shop=$OPTARG;; w) bare=$OPTARG;; p) platform=$OPTARG;;
    f) full=1;;
    *) sed -n '2,/^# Exit status/p' "$0"; exit 2;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
[ -n "$build" ] || build="$here/../build/pkg"
[ -n "$shop" ] || shop="$build/app/ruskapo"
[ -n "$bare" ] || bare="$build/bench/ruskapo-bare-window"
for program in "$shop" "$bare"; do
  [ -x "$program" ] || { echo "no program at $program (build the targets ruskapo and ruskapo-bare-window)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "please install the Debian package time (for /usr/bin/time)" >&2; exit 2; }
if [ -n "$full" ]; then
  [ -z "$platform" ] && command -v Xvfb >/dev/null || { echo "-f needs Xvfb and no -p" >&2; exit 2; }
  if ! command -v openbox >/dev/null; then
    [ "$(id -u)" = 0 ] || { echo "please install openbox (for -f)" >&2; exit 2; }
    apt-get install -y -q openbox >/dev/null || { apt-get update -q >/dev/null && apt-get install -y -q openbox >/dev/null; } ||
      { echo "could not install openbox" >&2; exit 2; }
  fi
fi
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 4 ] || { echo "runs must be a number of at least 4" >&2; exit 2; }

work=$(mktemp -d)
xpid="" wmpid=""
finish() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null && wait "$wmpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# A private X server gives the programs a real window system to map and paint on.
if [ -z "$platform" ] && command -v Xvfb >/dev/null; then
  for n in $(seq 50 99); do [ -e /tmp/.X11-unix/X$n ] || break; done
  screen=1280x1024x24
  [ -n "$full" ] && screen=1920x1080x24
  Xvfb :$n -screen 0 $screen -nolisten tcp >/dev/null 2>&1 & xpid=$!
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
  [ -e /tmp/.X11-unix/X$n ] || { echo "Xvfb did not start" >&2; exit 2; }
  export DISPLAY=:$n
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  where="Xvfb :$n ($screen)"
  if [ -n "$full" ]; then
    openbox >/dev/null 2>&1 & wmpid=$!
    sleep 1
    kill -0 "$wmpid" 2>/dev/null || { echo "openbox did not start" >&2; exit 2; }
    where="$where with openbox, both full screen"
  fi
else
  export QT_QPA_PLATFORM=${platform:-offscreen}
  where="Qt platform $QT_QPA_PLATFORM"
fi
export RUSKAPO_EXIT_AFTER_FIRST_FRAME=1

# One run: wall nanoseconds from the start to the first frame, max RSS of the whole run in KiB,
# processor nanoseconds to the first frame and the peak RSS up to it in KiB (the program writes the
# frame's moment, its processor time and its peak), appended as "label ns kib cpu kib" to
# $work/runs.
run() {
  local label=$1 program=$2 t0 rc cpu frame peak
  t0=$(date +%s%N)
  timeout 30 /usr/bin/time -f %M -o "$work/rss" "$program" ${full:+--fullscreen} >/dev/null 2>"$work/err"
  rc=$?
  if [ $rc != 0 ]; then
    echo "$label run failed with status $rc:" >&2; cat "$work/err" >&2; exit 2
  fi
  cpu=$(sed -n 's/^first frame after \([0-9]*\) ns.*/\1/p' "$work/err" | tail -n1)
  frame=$(sed -n 's/^first frame at \([0-9]*\) ns.*/\1/p' "$work/err" | tail -n1)
  peak=$(sed -n 's/^first frame with a peak memory of \([0-9]*\) KiB.*/\1/p' "$work/err" | tail -n1)
  [ -n "$cpu" ] && [ -n "$frame" ] && [ -n "$peak" ] ||
    { echo "$label did not report its first frame:" >&2; cat "$work/err" >&2; exit 2; }
  # The wall time ends with the frame, not with the program's way out (the shop closes its link
  # to the speech service then).
  echo "$label $((frame - t0)) $(tail -n1 "$work/rss") $cpu $peak" >>"$work/runs"
}

run warm "$bare"; run warm "$shop"
: >"$work/runs"
# Alternate the order in each pair, so that a drift of the machine weighs on both alike.
for i in $(seq "$runs"); do
  if [ $((i % 2)) = 1 ]; then run bare "$bare"; run shop "$shop"; else run shop "$shop"; run bare "$bare"; fi
done

# The i-th shop run is paired with the i-th bare run of the same round.
# Columns of the ratios: wall time, whole run's peak memory, processor time, peak memory to the
# first frame.
paste <(awk '$1 == "bare" { print $2, $3, $4, $5 }' "$work/runs") <(awk '$1 == "shop" { print $2, $3, $4, $5 }' "$work/runs") |
  awk '{ printf "%.6f %.6f %.6f %.6f\n", $5 / $1, $6 / $2, $7 / $3, $8 / $4 }' >"$work/ratios"

# Quartiles of one column by linear interpolation between the sorted values.
quartiles() {
  sort -g | awk '{ v[NR] = $1 }
    function q(p,  h, lo) { h = 1 + (NR - 1) * p; lo = int(h); return v[lo] + (h - lo) * (v[lo + 1] - v[lo]) }
    END { v[NR + 1] = v[NR]; printf "%.3f %.3f %.3f %.3f %.3f", q(0.25), q(0.5), q(0.75), v[1], v[NR] }'
}
read -r wq1 wmed wq3 wmin wmax < <(cut -d' ' -f1 "$work/ratios" | quartiles)
read -r mq1 mmed mq3 mmin mmax < <(cut -d' ' -f2 "$work/ratios" | quartiles)
read -r cq1 cmed cq3 cmin cmax < <(cut -d' ' -f3 "$work/ratios" | quartiles)
read -r fq1 fmed fq3 fmin fmax < <(cut -d' ' -f4 "$work/ratios" | quartiles)
median_of() { awk -v l="$1" -v c="$2" '$1 == l { print $c }' "$work/runs" | quartiles | cut -d' ' -f2; }
bare_ms=$(median_of bare 2 | awk '{ printf "%.1f", $1 / 1e6 }')
shop_ms=$(median_of shop 2 | awk '{ printf "%.1f", $1 / 1e6 }')
bare_cpu=$(median_of bare 4 | awk '{ printf "%.1f", $1 / 1e6 }')
shop_cpu=$(median_of shop 4 | awk '{ printf "%.1f", $1 / 1e6 }')
bare_kib=$(median_of bare 3 | awk '{ printf "%d", $1 }')
shop_kib=$(median_of shop 3 | awk '{ printf "%d", $1 }')
bare_first=$(median_of bare 5 | awk '{ printf "%d", $1 }')
shop_first=$(median_of shop 5 | awk '{ printf "%d", $1 }')

echo "start-up to the first painted frame, $runs runs of each, alternating, on $where"
echo "  bare: $bare"
echo "  shop: $shop"
time_budget=1.20
[ -n "$full" ] && time_budget=1.35
printf '%-12s %12s %12s %16s %22s %8s\n' "" "bare median" "shop median" "ratio (median)" "ratio IQR [q1..q3]" "budget"
printf '%-12s %10s ms %10s ms %16s %8.3f [%s..%s] %8s\n' "wall time" "$bare_ms" "$shop_ms" "$wmed" \
  "$(awk -v a="$wq3" -v b="$wq1" 'BEGIN { print a - b }')" "$wq1" "$wq3" "$time_budget"
printf '%-12s %10s ms %10s ms %16s %8.3f [%s..%s] %8s\n' "cpu time" "$bare_cpu" "$shop_cpu" "$cmed" \
  "$(awk -v a="$cq3" -v b="$cq1" 'BEGIN { print a - b }')" "$cq1" "$cq3" "$time_budget"
printf '%-12s %9s KiB %9s KiB %16s %8.3f [%s..%s] %8s\n' "peak memory" "$bare_first" "$shop_first" "$fmed" \
  "$(awk -v a="$fq3" -v b="$fq1" 'BEGIN { print a - b }')" "$fq1" "$fq3" "1.15"
printf '%-12s %9s KiB %9s KiB %16s %8.3f [%s..%s] %8s\n' "  whole run" "$bare_kib" "$shop_kib" "$mmed" \
  "$(awk -v a="$mq3" -v b="$mq1" 'BEGIN { print a - b }')" "$mq1" "$mq3" "(1.15)"
echo "  peak memory: up to the first frame, and over the whole run to the program's end"
echo "  ratio range: wall $wmin..$wmax, cpu $cmin..$cmax, memory to the frame $fmin..$fmax, whole run $mmin..$mmax"
if awk -v m="$mmed" -v f="$fmed" 'BEGIN { exit !(m > 1.15 && f <= 1.15) }'; then
  echo "  the whole run's peak memory is over 1.15 x: what raises it comes after the first frame"
fi

if awk -v w="$wmed" -v c="$cmed" -v m="$fmed" -v t="$time_budget" \
  'BEGIN { exit !(w <= t && c <= t && m <= 1.15) }'; then
  echo "within budget"
else
  echo "OVER budget"
  exit 1
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per reaction: runs the reaction benchmark under callgrind once per named reaction,
# collecting that reaction alone (RUSKAPO_PROFILE_REACTION), and prints the instructions it took
# on average. Unlike times, the counts repeat exactly from run to run and do not depend on what
# else the machine is doing. The profiles stay in the output folder for callgrind_annotate.
#
#   bench/reactionprofile.sh [-b build folder] [-o output folder] [-n samples] reaction...
#
# -b the build folder holding bench/ruskapo-reaction-bench (default build/default).
# -o where the profiles go (default a new temporary folder).
# -n samples of each reaction (default 10; each run takes about a minute).
# With no reaction named, the plain button and a choice of the shop's reactions are profiled.
# Needs valgrind (Debian package valgrind).
set -u

build="" out="" samples=10
while getopts "b:o:n:" o; do
  case $o in
    b) build=$OPTARG;; o) out=$OPTARG;; n) samples=$OPTARG;;
    *) sed -n '3,13p' "$0"; exit 2;;
  esac
done
shift $((OPTIND - 1))
here=$(cd "$(dirname "$0")" && pwd)
[ -n "$build" ] || build="$here/../build/default"
bench="$build/bench/ruskapo-reaction-bench"
[ -x "$bench" ] || { echo "no program at $bench (build the target ruskapo-reaction-bench)" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "please install the Debian package valgrind" >&2; exit 2; }
[ -n "$out" ] || out=$(mktemp -d)
mkdir -p "$out"
[ $# -gt 0 ] || set -- "plain button (bare window)" "か　う" "choose goods" "put a coin out" \
  "pay too little" "pay right" "open hint" "open explanation" "open exchange window" \
  "open wallet setting"

echo "instructions per reaction, $samples samples or more of each, profiles in $out"
for reaction in "$@"; do
  file="$out/callgrind.$(printf '%s' "$reaction" | md5sum | cut -c1-8)"
  RUSKAPO_PROFILE_REACTION="$reaction" QT_QPA_PLATFORM=offscreen \
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$file.out" \
    "$bench" -n "$samples" >"$file.txt" 2>&1
  collected=$(grep -o 'Collected : [0-9]*' "$file.txt" | grep -o '[0-9]*$')
  # The benchmark's table: the reaction's name, then its number of samples.
  count=$(grep -F -- "$reaction " "$file.txt" | head -n1 | sed "s/^.\{${#reaction}\}//" | awk '{print $1}')
  if [ -z "$collected" ] || [ -z "$count" ] || [ "$count" -eq 0 ]; then
    echo "$reaction: no samples (see $file.txt)"
    continue
  fi
  printf '%-28s %8d instructions  (%s)\n' "$reaction" $((collected / count)) "$file.out"
done

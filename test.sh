#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test twice: in the normal build and under
# AddressSanitizer and UndefinedBehaviorSanitizer, so that a memory fault fails the run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)
for preset in default sanitize; do
  echo "== $preset build"
  # The tests are switched on explicitly: ./run.sh may have set up this folder without them.
  cmake --preset "$preset" -DRUSKAPO_TESTS=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
status=0
for preset in default sanitize; do
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs" || status=$?
done
exit $status

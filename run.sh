#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the shop need, when missing, builds the shop and starts it.
# The test tools are ./test.sh's business: this command installs none of them.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${RUN_PACKAGES[@]}"
# The tests are configured where ./test.sh has installed GoogleTest, which they need.
tests=ON
for package in libgtest-dev libgmock-dev; do
  [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == "install ok installed" ]] || tests=OFF
done
if ! cmake --preset default -DRUSKAPO_TESTS="$tests" >/dev/null; then
  echo "Setting up the build failed (see the messages above). Run ./run.sh again; if it fails" >&2
  echo "the same way, remove the folder build/default and run ./run.sh once more." >&2
  exit 1
fi
if ! cmake --build --preset default -j "$(nproc)" --target ruskapo; then
  echo "Building the shop failed (see the messages above). Remove the folder build/default" >&2
  echo "and run ./run.sh again; if it fails once more, report it with those messages." >&2
  exit 1
fi
# Open JTalk's voice where the package sources have it (Debian's contrib section); without it the
# shop speaks with espeak-ng's voice.
scripts/ensure-voice.sh build/default || {
  echo "The Open JTalk voice could not be set up (see the messages above); the shop speaks with" >&2
  echo "espeak-ng's voice meanwhile. Run ./run.sh again to try once more." >&2
}
exec build/default/app/ruskapo "$@"

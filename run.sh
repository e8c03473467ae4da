#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the shop and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target ruskapo
# Open JTalk's voice where the package sources have it; failing that, the shop still speaks.
scripts/ensure-voice.sh build/default || echo "Open JTalk's voice could not be set up." >&2
exec build/default/app/ruskapo "$@"

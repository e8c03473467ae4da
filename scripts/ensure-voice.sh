#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the shop the best Japanese voice the package sources offer: where Open JTalk's voice is
# available (Debian's contrib section), installs Open JTalk and this project's package
# ruskapo-voice-ja, which sends only the shop's sentences to it. Other programs keep their voice.
# Usage: scripts/ensure-voice.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
build=$1

candidate=$(apt-cache policy hts-voice-nitech-jp-atr503-m001 2>/dev/null |
            awk '/Candidate:/ {print $2}')
if [[ -z "$candidate" || "$candidate" == "(none)" ]]; then
  echo "The shop speaks with espeak-ng's voice. For a voice that reads its Japanese right, enable"
  echo "Debian's contrib section in the package sources and run ./run.sh again (see README.md)."
  exit 0
fi
scripts/ensure-packages.sh "${OPEN_JTALK_PACKAGES[@]}"
cmake --build "$build" --target ruskapo-voice-ja-deb >/dev/null
deb=$(ls "$build"/packaging/voice-ja/ruskapo-voice-ja_*_all.deb)
wanted=$(dpkg-deb -f "$deb" Version)
installed=$(dpkg-query -W -f='${Status} ${Version}' ruskapo-voice-ja 2>/dev/null || true)
[[ "$installed" == "install ok installed $wanted" ]] && exit 0

echo "Installing $deb"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "Install $deb as root to hear Open JTalk." >&2; exit 0; }
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$(realpath "$deb")"
echo "Open JTalk reads the shop's sentences once the speech service starts again (it ends by"
echo "itself a few seconds after its last program has closed)."

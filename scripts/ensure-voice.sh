#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the shop the best Japanese voice the package sources offer: where Open JTalk's voice is
# available (Debian's contrib section), installs Open JTalk and this project's package
# ruskapo-voice-ja, which sends only the shop's sentences to it. Other programs keep their voice.
# Where contrib is not enabled, it says how to enable it.
# Usage: scripts/ensure-voice.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
build=$1

candidate=$(apt-cache policy hts-voice-nitech-jp-atr503-m001 2>/dev/null |
            awk '/Candidate:/ {print $2}')
if [[ -z "$candidate" || "$candidate" == "(none)" ]]; then
  echo "The shop speaks with espeak-ng's voice. The more natural Open JTalk voice is in Debian's"
  echo "contrib section, which is not enabled here. To have it: in /etc/apt/sources.list.d/debian.sources"
  echo "make the line \"Components: main contrib\" (in /etc/apt/sources.list, add contrib after main),"
  echo "run \"sudo apt update\", then run ./run.sh again."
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
  command -v sudo >/dev/null 2>&1 || {
    echo "To hear Open JTalk, install the voice package as root: apt install $(realpath "$deb")" >&2
    exit 0
  }
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$(realpath "$deb")"
echo "Open JTalk reads the shop's sentences once the speech service starts again (it ends by"
echo "itself a few seconds after its last program has closed)."

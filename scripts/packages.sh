# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of the project, sourced by run.sh and test.sh.
# Building and running the shop.
RUN_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libspeechd-dev
              fonts-ipafont-gothic libgl-dev qt6-translations-l10n)
# Testing it as well, and checking the desktop entry, the metainfo and the Debian package.
TEST_PACKAGES=(libgtest-dev libgmock-dev desktop-file-utils appstream lintian dpkg-dev file)
# The reading service with espeak-ng's voice, so that the shop speaks out of the box.
VOICE_PACKAGES=(speech-dispatcher speech-dispatcher-espeak-ng)
RUN_PACKAGES+=("${VOICE_PACKAGES[@]}")
# Open JTalk reads the shop's Japanese right; its voice is in Debian's contrib section, so run.sh
# adds it only where the package sources offer it. The tests use what Debian's main section has.
OPEN_JTALK_PACKAGES=(open-jtalk open-jtalk-mecab-naist-jdic hts-voice-nitech-jp-atr503-m001)
TEST_PACKAGES+=(open-jtalk open-jtalk-mecab-naist-jdic lintian)
# espeak-ng: the real-service test reads espeak-ng's phonemes of each sentence handed over.
TEST_PACKAGES+=(espeak-ng)
# xvfb and xdotool: the window title test reads the titles a real X server receives.
TEST_PACKAGES+=(xvfb xdotool)

# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of the project, sourced by run.sh, test.sh and scripts/build-deb.sh. Each
# list holds only what its command needs, so that a family's ./run.sh brings no test tools.

# Building the shop: the compiler, CMake, Qt, speech-dispatcher's client library, and the font the
# windows are designed for (the build renders the pictures, some of which hold text, in it).
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev libspeechd-dev
                fonts-ipafont-gothic)

# Running it (./run.sh): Qt's own message-box buttons in Japanese, and the reading service with
# espeak-ng's voice, so that the shop speaks out of the box.
VOICE_PACKAGES=(speech-dispatcher speech-dispatcher-espeak-ng)
RUN_PACKAGES=("${BUILD_PACKAGES[@]}" qt6-translations-l10n "${VOICE_PACKAGES[@]}")

# Open JTalk reads the shop's Japanese with a natural voice; its voice is in Debian's contrib
# section, so ./run.sh adds these only where the package sources offer it (scripts/ensure-voice.sh).
OPEN_JTALK_PACKAGES=(open-jtalk open-jtalk-mecab-naist-jdic hts-voice-nitech-jp-atr503-m001)

# Making the shop's Debian package (scripts/build-deb.sh): dpkg-buildflags and dpkg-shlibdeps
# (dpkg-dev), and file, with which the package tool tells programs from other files.
DEB_PACKAGES=("${BUILD_PACKAGES[@]}" dpkg-dev file)

# Testing (./test.sh), on top of RUN_PACKAGES: GoogleTest; the validators of the desktop entry and
# the metainfo; lintian, which checks both Debian packages (made with DEB_PACKAGES); Open JTalk
# with its dictionary (Debian's main section) and aplay, with which the voice tests play; xvfb and
# xdotool, with which the window title test reads the titles a real X server receives; espeak-ng,
# whose phonemes of each sentence handed over the real-service test reads.
TEST_PACKAGES=(libgtest-dev libgmock-dev desktop-file-utils appstream lintian dpkg-dev file
               open-jtalk open-jtalk-mecab-naist-jdic alsa-utils xvfb xdotool espeak-ng)

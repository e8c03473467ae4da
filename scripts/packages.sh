# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of the project, sourced by run.sh and test.sh.
# Building and running the shop.
RUN_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libspeechd-dev
              fonts-ipafont-gothic libgl-dev qt6-translations-l10n)
# Testing it as well, and checking the desktop entry, the metainfo and the Debian package.
TEST_PACKAGES=(libgtest-dev libgmock-dev desktop-file-utils appstream lintian dpkg-dev file)

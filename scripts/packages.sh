# The Debian packages of the project, sourced by run.sh and test.sh.
# Building and running the shop.
RUN_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libspeechd-dev
              fonts-ipafont-gothic libgl-dev)
# Testing it as well.
# xvfb and xdotool: the window title test reads the titles a real X server receives.
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xdotool)

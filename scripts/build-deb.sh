#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the shop with Debian's hardening flags (dpkg-buildflags: fortified
# functions, stack protector, read-only relocations and immediate binding), in a build folder of
# its own:
#   scripts/build-deb.sh [-l] [build-folder]      (default build/deb)
# -l checks the package with lintian --pedantic afterwards and fails on any error or warning, and
#    on any hardening or stripping remark, printing lintian's whole report.
# The package is left as <build-folder>/ruskapo_<version>_<arch>.deb. What building it needs is
# installed first where it is missing, as ./run.sh does, so that this works on a fresh machine.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
check=0
if [ "${1:-}" = "-l" ]; then
  check=1
  shift
fi
build_dir=$(realpath -m "${1:-$source_dir/build/deb}")

source "$source_dir/scripts/packages.sh"
needed=("${DEB_PACKAGES[@]}")
[ "$check" = 0 ] || needed+=(lintian)
"$source_dir/scripts/ensure-packages.sh" "${needed[@]}"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
failed() {
  echo "$1 failed (see the messages above). Remove the folder $build_dir and run" >&2
  echo "scripts/build-deb.sh again; if it fails once more, report it with those messages." >&2
  exit 1
}
# Build type None: the flags are Debian's alone, as Debian's own packaging builds with CMake.
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DRUSKAPO_TESTS=OFF "${launcher[@]}" >/dev/null || failed "Setting up the build"
cmake --build "$build_dir" -j "$(nproc)" --target ruskapo ruskapo-icon ruskapo-docs >/dev/null ||
  failed "Building the shop"
(cd "$build_dir" && rm -f ruskapo_*.deb && cpack -G DEB >/dev/null) || failed "Making the package"
package=$(ls "$build_dir"/ruskapo_*.deb)
echo "$package"
[ "$check" = 1 ] || exit 0

report=$(lintian --pedantic --display-info "$package" 2>&1) || true
echo "$report"
if grep -E '^(E|W):' <<<"$report" >/dev/null; then
  echo "lintian reports errors or warnings (lines E: and W: above): mend them and run again." >&2
  exit 1
fi
if grep -E 'hardening-|binary-has-unneeded-section|unstripped-binary' <<<"$report" >/dev/null; then
  echo "lintian finds the program not hardened or not stripped (see its report above)." >&2
  exit 1
fi
echo "lintian: no error, no warning, hardened and stripped"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the shop with Debian's hardening flags (dpkg-buildflags: fortified
# functions, stack protector, read-only relocations and immediate binding), in a build folder of
# its own:
#   scripts/build-deb.sh [-l] [build-folder]      (default build/deb)
# -l checks the package with lintian --pedantic afterwards and fails on any error or warning, and
#    on any hardening or stripping remark, printing lintian's whole report.
# The package is left as <build-folder>/ruskapo_<version>_<arch>.deb.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
check=0
if [ "${1:-}" = "-l" ]; then
  check=1
  shift
fi
build_dir=$(realpath -m "${1:-$source_dir/build/deb}")

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Build type None: the flags are Debian's alone, as Debian's own packaging builds with CMake.
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DRUSKAPO_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target ruskapo ruskapo-icon ruskapo-docs >/dev/null
(cd "$build_dir" && rm -f ruskapo_*.deb && cpack -G DEB >/dev/null)
package=$(ls "$build_dir"/ruskapo_*.deb)
echo "$package"
[ "$check" = 1 ] || exit 0

report=$(lintian --pedantic --display-info "$package" 2>&1) || true
echo "$report"
if grep -E '^(E|W):' <<<"$report" >/dev/null; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi
if grep -E 'hardening-|binary-has-unneeded-section|unstripped-binary' <<<"$report" >/dev/null; then
  echo "lintian finds the program not hardened or not stripped" >&2
  exit 1
fi
echo "lintian: no error, no warning, hardened and stripped"

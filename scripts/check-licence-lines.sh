#!/usr/bin/env bash
# Checks that every source, script, build and data file that can hold a comment names its licence
# in its first lines: "SPDX-License-Identifier: GPL-3.0-or-later".
#   scripts/check-licence-lines.sh [folder]        (default: this checkout)
# In a git checkout the tracked files are checked, elsewhere every file under the folder except
# build folders. Exempt are files that cannot hold a comment or whose format leaves none: the
# licence text itself, JSON, PNG pictures, the fuzz corpus (every byte is an input), and Debian's
# changelog, control and copyright files (fixed formats; a copyright file states the licence).
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"
if git -C "$root" rev-parse --show-toplevel 2>/dev/null | grep -qx "$root"; then
  list() { git ls-files -z; }
else
  list() { find . -path ./build -prune -o -path ./.git -prune -o -type f -print0 | sed -z 's|^\./||'; }
fi
missing=0
checked=0
while IFS= read -r -d '' file; do
  case "$file" in
    LICENSE | *.json | *.png | tests/shop/corpus/* | packaging/changelog | packaging/copyright | \
      packaging/*/changelog.in | packaging/*/control.in | packaging/*/copyright)
      continue ;;
  esac
  checked=$((checked + 1))
  if ! head -n 3 -- "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no licence line: $file"
    missing=$((missing + 1))
  fi
done < <(list)
echo "$checked files checked, $missing without a licence line"
[ "$missing" = 0 ] && [ "$checked" -gt 0 ]

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package ruskapo-voice-ja: the Open JTalk voice module of the reading service,
# the player it plays with, and the client rule that sends ルスカポ's sentences to it. Only files of
# its own; every other program keeps its voice. The two files in /etc are configuration files,
# kept when the package is removed and deleted when it is purged; the module asks for the player,
# which goes with the package, so a removed package gives no module and the shop reads with the
# service's default voice.
# Usage: build-deb.sh <source folder> <output folder> <version> <maintainer>
set -eu
source_dir=$1
out_dir=$2
version=$3
maintainer=$4
package=ruskapo-voice-ja
stage=$out_dir/$package-stage

rm -rf "$stage"
umask 022
mkdir -p "$stage/DEBIAN" "$stage/etc/speech-dispatcher/modules" \
         "$stage/etc/speech-dispatcher/clients" "$stage/usr/libexec/$package" \
         "$stage/usr/share/doc/$package"
install -m 0644 "$source_dir/openjtalk-generic.conf" "$stage/etc/speech-dispatcher/modules/"
install -m 0644 "$source_dir/ruskapo.conf" "$stage/etc/speech-dispatcher/clients/"
install -m 0755 "$source_dir/play" "$stage/usr/libexec/$package/play"
install -m 0644 "$source_dir/copyright" "$stage/usr/share/doc/$package/copyright"
sed -e "s/@VERSION@/$version/" -e "s/@MAINTAINER@/$maintainer/" "$source_dir/changelog.in" |
  gzip -9n > "$stage/usr/share/doc/$package/changelog.gz"
chmod 0644 "$stage/usr/share/doc/$package/changelog.gz"

printf '%s\n' /etc/speech-dispatcher/modules/openjtalk-generic.conf \
  /etc/speech-dispatcher/clients/ruskapo.conf > "$stage/DEBIAN/conffiles"
(cd "$stage" && find etc usr -type f | LC_ALL=C sort | xargs md5sum) > "$stage/DEBIAN/md5sums"
size=$(du -k -s --exclude=DEBIAN "$stage" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@MAINTAINER@/$maintainer/" -e "s/@SIZE@/$size/" \
  "$source_dir/control.in" > "$stage/DEBIAN/control"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/conffiles" "$stage/DEBIAN/md5sums"

dpkg-deb --root-owner-group -Zxz --build "$stage" "$out_dir/${package}_${version}_all.deb" >/dev/null
rm -rf "$stage"
echo "$out_dir/${package}_${version}_all.deb"

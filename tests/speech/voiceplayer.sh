#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Open JTalk voice package's player (packaging/voice-ja/play) and the voice module around it.
#
#   voiceplayer.sh choice <voice-ja folder>
#       The player picks what the system has for each sentence: stand-in players record that they
#       were called, and a table of set-ups (which players are installed, which sound server's
#       socket is there, how a player ends) names the players that must run, in order.
#   voiceplayer.sh alsa <voice-ja folder>
#       A private speech-dispatcher with its sound on ALSA, as in minimal and kiosk set-ups, reads
#       a sentence through the Open JTalk module. ALSA's default device is, through a private
#       HOME's .asoundrc, a PCM of type file: what is played lands in a file. The sound played must
#       be the very wave Open JTalk makes of the sentence, and not silence.
#
# A missing Debian package makes the test exit with 77 (skipped), naming the package.
set -uo pipefail
mode=$1
voice_dir=$(cd "$2" && pwd)
player=$voice_dir/play
work=$(mktemp -d "${TMPDIR:-/tmp}/ruskapo-voiceplayer-XXXXXX")
service_pid=
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() {  # check <what> <command...>
  local what=$1
  shift
  if "$@"; then
    echo "ok      $what"
  else
    echo "FAILED  $what"
    failures=$((failures + 1))
  fi
}
make_socket() {
  perl -MIO::Socket::UNIX -e \
    'IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 1) or die "$!\n"' "$1"
}

choice() {
  # installed: the stand-in players present; sockets: pipewire, pulse or none; env: more
  # variables; ends: player=status for a player that does not end with 0; service: the player the
  # service names (the module passes it first); expected: the players called, in order, then the
  # player's exit status.
  local -a table=(
    # installed            sockets         env                  ends           service expected
    "pw-play paplay aplay|pipewire pulse|-|-|-|pw-play:0"
    "pw-play paplay aplay|pulse|-|-|-|paplay:0"
    "paplay aplay|pipewire pulse|-|-|-|paplay:0"
    "pw-play paplay aplay|none|-|-|-|aplay:0"
    "pw-play paplay aplay|none|-|-|paplay|aplay:0"
    "pw-play paplay aplay|none|PULSE_SERVER=unix:/nowhere|-|-|paplay:0"
    "pw-play paplay aplay|pipewire|PIPEWIRE_REMOTE=elsewhere|-|-|aplay:0"
    "pw-play aplay|pulse|-|-|-|aplay:0"
    "pw-play paplay aplay|pipewire pulse|-|pw-play=1|-|pw-play paplay:0"
    "pw-play paplay aplay|pipewire pulse|-|pw-play=1 paplay=1|-|pw-play paplay aplay:0"
    "pw-play paplay aplay|pipewire|-|pw-play=143|aplay|pw-play:143"
    "pw-play paplay aplay|none|-|aplay=1|-|aplay:1"
    "paplay aplay play|none|-|aplay=1|play|aplay play:0"
    "paplay play|none|-|-|play|play:0"
    "paplay|none|-|-|aplay|:1"
  )
  local row
  for row in "${table[@]}"; do
    IFS='|' read -r installed sockets env ends service expected <<<"$row"
    rm -rf "$work/case" && mkdir -p "$work/case/bin" "$work/case/run/pulse"
    local name status
    for name in $installed; do
      status=0
      for end in $ends; do
        [ "${end%%=*}" = "$name" ] && status=${end#*=}
      done
      printf '#!/bin/sh\necho %s >> "%s"\nfor last; do :; done\n[ "$last" = "%s" ] || echo "wrong file: $last" >> "%s"\nexit %s\n' \
        "$name" "$work/case/called" "$work/case/voice.wav" "$work/case/called" "$status" \
        >"$work/case/bin/$name"
      chmod +x "$work/case/bin/$name"
    done
    for name in $sockets; do
      case $name in
        pipewire) make_socket "$work/case/run/pipewire-0" ;;
        pulse) make_socket "$work/case/run/pulse/native" ;;
      esac
    done
    local -a extra=() arguments=()
    [ "$env" = - ] || extra=("$env")
    [ "$service" = - ] || arguments=("$service")
    # Only the stand-ins are on the search path: a player that is not installed is not found.
    env -i PATH="$work/case/bin" XDG_RUNTIME_DIR="$work/case/run" "${extra[@]}" \
      /bin/sh "$player" "${arguments[@]}" "$work/case/voice.wav" 2>"$work/case/errors"
    status=$?
    local called
    called=
    [ -f "$work/case/called" ] && called=$(tr '\n' ' ' <"$work/case/called" | sed 's/ $//')
    check "installed: $installed; sockets: $sockets; $env; ends: $ends; service: $service -> $expected" \
      test "$called:$status" = "$expected"
  done
  check "with no player the player says what to install" \
    grep -q 'install alsa-utils' "$work/case/errors"
}

alsa() {
  local -a missing=()
  local package
  for package in speech-dispatcher open-jtalk open-jtalk-mecab-naist-jdic \
    hts-voice-nitech-jp-atr503-m001 alsa-utils; do
    [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: missing Debian packages: ${missing[*]}"
    exit 77
  fi

  local sentence="273円になります"
  mkdir -p "$work/conf/modules" "$work/log" "$work/home" "$work/run"
  chmod 700 "$work/run"
  cat >"$work/conf/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "$work/speechd.sock"
LogLevel 5
AudioOutputMethod "alsa"
AudioALSADevice "default"
DefaultModule "openjtalk-generic"
EOF
  # The module as the package installs it, with the player taken from this tree.
  grep -q /usr/libexec/ruskapo-voice-ja/play "$voice_dir/openjtalk-generic.conf" || {
    echo "the voice module no longer names /usr/libexec/ruskapo-voice-ja/play"
    exit 1
  }
  sed "s|/usr/libexec/ruskapo-voice-ja/play|$player|g" "$voice_dir/openjtalk-generic.conf" \
    >"$work/conf/modules/openjtalk-generic.conf"
  cat >"$work/home/.asoundrc" <<EOF
pcm.!default {
  type file
  slave.pcm "null"
  file "$work/played.raw"
  format "raw"
}
EOF
  # No sound server in this private set-up: the runtime folder has none of their sockets.
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
  unset PULSE_SERVER PIPEWIRE_REMOTE
  speech-dispatcher -C "$work/conf" -L "$work/log" -P "$work/pid" -t 10 -s >/dev/null 2>&1 &
  service_pid=$!
  for _ in $(seq 100); do
    [ -S "$work/speechd.sock" ] && break
    sleep 0.1
  done
  check "the service started" test -S "$work/speechd.sock"
  timeout 60 spd-say -w -o openjtalk-generic -l ja "$sentence"
  check "the sentence was read to its end within a minute" test $? -eq 0
  kill "$service_pid" 2>/dev/null
  wait "$service_pid" 2>/dev/null
  service_pid=
  check "the Open JTalk module was loaded and chosen" \
    bash -c "! grep -q -e \"Didn't find preferred output module\" -e 'Ignoring .*openjtalk-generic' '$work/log/speech-dispatcher.log'"

  # What Open JTalk makes of the sentence, as the module asks for it (rate and pitch at the
  # service's defaults).
  printf %s "$sentence" >"$work/text"
  open_jtalk -x /var/lib/mecab/dic/open-jtalk/naist-jdic \
    -m /usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice \
    -r 1 -fm 0 -ow "$work/made.wav" "$work/text"
  local made played
  made=$(($(stat -c %s "$work/made.wav") - 44))
  played=$(stat -c %s "$work/played.raw" 2>/dev/null || echo 0)
  # 16-bit mono samples at 48 kHz: 96000 bytes a second.
  echo "Open JTalk made $made bytes of sound ($((made / 96)) ms); ALSA played $played bytes" \
    "($((played / 96)) ms)"
  check "something was played through ALSA" test "$played" -gt 0
  # ALSA plays whole periods: the last one is filled up with silence.
  check "what was played is Open JTalk's wave for the sentence, sample for sample" \
    cmp -s -n "$made" <(tail -c +45 "$work/made.wav") "$work/played.raw"
  check "and after it at most a fifth of a second of silence" \
    test "$played" -ge "$made" -a "$played" -le $((made + 19200)) -a \
    "$(tail -c +$((made + 1)) "$work/played.raw" | tr -d '\0' | wc -c)" -eq 0
  local loud
  loud=$(od -An -v -t d2 -w2 "$work/played.raw" | awk '$1 > 1000 || $1 < -1000 {n++} END {print n + 0}')
  echo "$loud samples louder than 1000 of 32767"
  check "the sound played is not silence (over a tenth of a second of it is loud)" \
    test "$loud" -gt 4800
}

case $mode in
  choice) choice ;;
  alsa) alsa ;;
  *)
    echo "usage: voiceplayer.sh choice|alsa <voice-ja folder>" >&2
    exit 2
    ;;
esac
echo "$failures failed"
[ "$failures" -eq 0 ]

#!/bin/sh
# A quiet, light start: holdem itself links neither Qt Charts nor Qt Multimedia (its plugin
# modules beside it do), a started window has loaded neither, and with no sound server it prints
# nothing on the terminal.
# Usage: quiet_start_test.sh HOLDEM_BINARY MODULE_FOLDER
set -eu
holdem=$1
modules=$2
tools="readelf timeout"
. "$(dirname "$0")/private_display.sh"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

needed "$holdem" >"$work/needed"
for library in libQt6Charts libQt6Multimedia libpulse; do
  ! grep -q "^$library" "$work/needed" || fail "holdem links $library at start"
done
needed "$modules/libholdem_statistics.so" | grep -q '^libQt6Charts' ||
  fail "the statistics module does not link Qt Charts"
needed "$modules/libholdem_sound.so" | grep -q '^libQt6Multimedia' ||
  fail "the sound module does not link Qt Multimedia"

start_display
# No sound server: an empty runtime folder of our own, which also keeps Qt from warning that
# XDG_RUNTIME_DIR is not set.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset PULSE_SERVER

timeout 20 "$holdem" --settings "$work/holdem.ini" --startup-time >"$work/out" 2>"$work/err" ||
  fail "holdem --startup-time failed"
grep -qx '[0-9][0-9]*' "$work/out" || fail "no start-up time printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "holdem printed on the terminal: $(cat "$work/err")"

# The running window, a moment after its first paint, with sound on (the default).
"$holdem" --settings "$work/holdem.ini" >"$work/out" 2>"$work/err" &
holdem_pid=$!
sleep 2
kill -0 "$holdem_pid" || fail "holdem did not keep running"
for library in libQt6Charts libQt6Multimedia libpulse libholdem_statistics libholdem_sound; do
  ! grep -q "/$library" "/proc/$holdem_pid/maps" || fail "holdem has loaded $library"
done
[ ! -s "$work/err" ] || fail "holdem printed on the terminal: $(cat "$work/err")"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: holdem starts without the chart and sound libraries and prints nothing"

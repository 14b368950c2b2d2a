#!/bin/sh
# A settings file that cannot be written at start-up: holdem shows the box "Unable to write to
# PATH", opens no table, and once the box is closed exits with status 1, the text on stderr.
# Usage: startup_write_failure_test.sh HOLDEM_BINARY
set -eu
holdem=$1
tools="xdotool timeout"
. "$(dirname "$0")/private_display.sh"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

start_display

mkdir "$work/folder"
# /proc takes no new files, a folder is no file, and /dev/null is no folder.
for path in /proc/holdem.ini "$work/folder" /dev/null/holdem.ini; do
  "$holdem" --settings "$path" >"$work/out" 2>"$work/err" &
  holdem_pid=$!
  box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Error$' 2>/dev/null | head -n 1) ||
    true
  if [ -z "$box" ]; then
    fail "$path: no error box appeared"
  else
    [ -z "$(xdotool search --onlyvisible --name "Texas hold'em" 2>/dev/null)" ] ||
      fail "$path: the table opened"
    xdotool windowfocus --sync "$box" key Return
  fi
  status=0
  timeout 20 sh -c "while kill -0 $holdem_pid 2>/dev/null; do sleep 0.1; done" || true
  wait "$holdem_pid" || status=$?
  holdem_pid=""
  [ "$status" -eq 1 ] || fail "$path: exit status $status, expected 1"
  grep -qxF "holdem: Unable to write to $path" "$work/err" ||
    fail "$path: stderr is '$(cat "$work/err")'"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the box, the text on stderr and status 1 for each unwritable settings file"

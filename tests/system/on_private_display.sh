#!/bin/sh
# Runs a program on the xcb platform of a private Xvfb display, under the desktop given by name
# (XDG_CURRENT_DESKTOP; "none" runs it with the variable unset), with a plain window manager that
# makes its window active: Qt picks its keys by the desktop.
# Usage: on_private_display.sh DESKTOP PROGRAM [ARGUMENTS...]
set -eu
desktop=$1
shift
tools="openbox"
. "$(dirname "$0")/private_display.sh"
start_display
start_window_manager
if [ "$desktop" = none ]; then
  unset XDG_CURRENT_DESKTOP
else
  export XDG_CURRENT_DESKTOP="$desktop"
fi
"$@"

#!/usr/bin/env bash
# Runs a test binary as a screen reader meets the program: on X (xvfb_run.sh: an
# Xvfb of its own, no window manager) in a private D-Bus session whose
# accessibility bus is up, so that Qt's AT-SPI bridge is active and hands every
# accessibility event on.
#   atspi_run.sh <test binary> [its arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=xcb
# A screen reader sets "ScreenReaderEnabled" on the bus; this says the same to Qt.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export TALLORY_EXPECT_ATSPI=1
dbus-run-session -- bash -c '
  # Start the accessibility bus before the program looks for it.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  exec bash "$0" "$@"' "$here/xvfb_run.sh" "$@"

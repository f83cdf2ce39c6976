#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1600x1000 or the size that
# TALLORY_TEST_SCREEN gives, such as 1366x768; no window manager), for the tests
# that must see what only a real window system does. The server
# picks a free display number itself, so runs side by side never share one,
# and no display is needed beforehand.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)" >&2; exit 1; }
dir=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${TALLORY_TEST_SCREEN:-1600x1000}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
for _ in $(seq 1 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; cat "$dir/log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
mkdir -m 0700 -p "$dir/run"
export XDG_RUNTIME_DIR="$dir/run"
"$@"

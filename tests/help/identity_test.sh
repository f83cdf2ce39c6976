#!/usr/bin/env bash
# What the desktop learns from the help program's window on X: the same window
# class as Tallory's own window, which names Tallory's desktop entry
# (StartupWMClass=Tallory), so that a taskbar groups the two under Tallory; and
# "Help" as its instance name. (On Wayland the desktop file name, "tallory" for
# both, does the same as the application id.)
#   identity_test.sh BIN_DIR
set -euo pipefail
bin=$1
for tool in Xvfb xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (xvfb, x11-utils: scripts/setup.sh)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/tallory-identity-XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 0700 "$work/run"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local/share

# The properties of the top-level window whose title is $1, once it is mapped.
props() {
  local id=
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree | grep -F "\"$1\"" | head -n1 | awk '{print $1}')
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "FAIL: no window \"$1\"" >&2; return 1; }
  xprop -id "$id" WM_CLASS
}
"$bin/Help" &
pids+=($!)
help=$(props "Tallory   Help")
"$bin/Tallory" &
pids+=($!)
main=$(props "Tallory  7               by Brackenworth")
echo "Help:    $help"
echo "Tallory: $main"
fail() { echo "FAIL: $*" >&2; exit 1; }
grep -qx 'WM_CLASS(STRING) = "Help", "Tallory"' <<<"$help" || fail "Help's window class"
grep -qx 'WM_CLASS(STRING) = "Tallory", "Tallory"' <<<"$main" || fail "Tallory's window class"
echo "Help is filed with Tallory"

#!/usr/bin/env bash
# Prints on a real print server: starts a private cupsd (its own folders and
# socket, nothing of the system's), adds a raw queue that takes jobs and one
# that rejects them, and runs the check program against it; its last check
# stops the server.
#   printserver_test.sh CHECK_PROGRAM
set -euo pipefail
check=$1
for tool in cupsd lpadmin cupsreject lpstat; do
  command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (cups-daemon, cups-client: scripts/setup.sh)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/tallory-cups-XXXXXX")
chmod 755 "$work"
pid=
stop() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  pid=
}
trap 'stop; rm -rf "$work"' EXIT
mkdir -p "$work"/{spool,cache,state,log,tmp}
cat >"$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$work/cups-files.conf" <<CONF
ServerRoot $work
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
FileDevice Yes
CONF
# In the foreground (-f), so that its process is ours to stop.
cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" &
pid=$!
for _ in $(seq 100); do [ -S "$work/cups.sock" ] && break; sleep 0.1; done
[ -S "$work/cups.sock" ] || { cat "$work/log/error_log" >&2 || true; echo "FAIL: cupsd did not start" >&2; exit 1; }

export CUPS_SERVER=$work/cups.sock
export TALLORY_ACCEPTING_QUEUE=tallory-accepting TALLORY_REFUSING_QUEUE=tallory-refusing
lpadmin -p "$TALLORY_ACCEPTING_QUEUE" -E -v file:///dev/null
lpadmin -p "$TALLORY_REFUSING_QUEUE" -E -v file:///dev/null
cupsreject "$TALLORY_REFUSING_QUEUE"
export QT_QPA_PLATFORM=offscreen TALLORY_CUPSD_PID=$pid
status=0
# The last of the checks stops the server.
"$check" --gtest_filter='PrintServer.*' || status=1
grep -q "server-error-not-accepting-jobs" "$work/log/error_log" ||
  { echo "FAIL: the server logged no refused job" >&2; status=1; }
wait "$pid" 2>/dev/null || true
pid=
exit $status

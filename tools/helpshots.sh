#!/usr/bin/env bash
# Regenerates the help program's pictures (data/help/*.png) from the running
# Tallory under Xvfb: starts the program with clean user folders, takes each
# picture from the named window and crops it.
#
# usage: tools/helpshots.sh [path/to/Tallory]     (default: build/bin/Tallory)
# needs: xvfb-run, xwininfo (x11-utils), import and convert (imagemagick);
#        xdotool, when installed, for the clicks of the shot table.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
prog=${1:-$root/build/bin/Tallory}
out=$root/data/help
[ -x "$prog" ] || { echo "no program at $prog" >&2; exit 1; }

# The shot table: picture, window title to take it from ("main" is the main
# window "Tallory"; a window that is not open falls back to it), crop inside
# that window in per cent (left top width height), and the clicks (x%,y% of the
# main window, separated by ";") that bring the window up, "-" for none.
# Clicks need xdotool; without it the picture shows the window as it starts.
shots=$(cat <<'TABLE'
main           main                 0   0 100 100  -
scheme         main                 0   0 100 100  -
startpage      main                 0   0 100 100  -
graph          main                 0   0 100 100  -
graphdata      main                 0   0 100 100  -
options        main                 0   0 100 100  -
print          main                 0   0 100  30  -
tray           main                 0  60  50  40  -
ebox           main                50  60  50  40  -
inputbox       main                 0   0  60  60  -
answerbox      main                20   0  60  60  -
labels         main                40   0  60  60  -
group          main                 0  20  70  60  -
undo           main                30  30  60  50  -
operators      main                50   0  50  80  -
select         main                 0  10  70  70  -
popups         main                10  10  70  70  -
answerpopup    main                20  20  50  40  -
formuladata    main                 0   0 100 100  -
formulaexample main                 0   0  80  80  -
assistant      main                60   0  40 100  -
analyze        main                 0   0 100 100  -
send           main                 0   0 100 100  -
shared         main                 0   0 100  20  -
shareopen      main                 0   0 100 100  -
sharesave      main                 0   0 100 100  -
online         main                 0   0 100 100  -
lesson1        main                 0   0 100 100  -
lesson2        main                 0   0  70  70  -
lesson3        main                30   0  70  70  -
lesson4        main                 0  20  80  80  -
lesson5        main                 0   0 100 100  -
TABLE
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
prog=$1 work=$2 out=$3 shots=$4
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

start_program() {
  "$prog" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 50); do
    window_id main >/dev/null && break
    sleep 0.2
  done
  sleep 1.5
}
stop_program() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }

# The id of the top-level window with this title ("main": "Tallory").
window_id() {
  local title=$1
  [ "$title" = main ] && title=Tallory
  # Only real windows carry a class; Qt's helper windows share the title.
  xwininfo -root -children 2>/dev/null |
    awk -v t="\"$title\": (\"" 'index($0, t) {print $1; exit}' | grep .
}

click() {   # x%,y% of the main window
  command -v xdotool >/dev/null || return 0
  local id geo x y w h px py
  id=$(window_id main) || return 0
  geo=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF}/Absolute upper-left Y/{y=$NF}/Width/{w=$NF}/Height/{h=$NF}END{print x,y,w,h}')
  read -r x y w h <<<"$geo"
  px=$((x + w * ${1%%,*} / 100)); py=$((y + h * ${1##*,} / 100))
  xdotool mousemove "$px" "$py" click 1
  sleep 0.6
}

while read -r name title cx cy cw ch actions; do
  [ -n "$name" ] || continue
  start_program
  if [ "$actions" != - ]; then
    IFS=';' read -ra steps <<<"$actions"
    for s in "${steps[@]}"; do click "$s"; done
  fi
  id=$(window_id "$title") || id=$(window_id main) || { echo "no window for $name" >&2; stop_program; continue; }
  import -window "$id" "$work/full.png"
  read -r W H <<<"$(identify -format "%w %h" "$work/full.png")"
  convert "$work/full.png" -crop "$((W * cw / 100))x$((H * ch / 100))+$((W * cx / 100))+$((H * cy / 100))" \
    +repage -strip "$out/$name.png"
  echo "$name.png from ${title} (${cx} ${cy} ${cw} ${ch})"
  stop_program
done <<<"$shots"
INNER
chmod +x "$work/inner.sh"

mkdir -p "$out"
xvfb-run -a -s "-screen 0 1600x1000x24" "$work/inner.sh" "$prog" "$work" "$out" "$shots"

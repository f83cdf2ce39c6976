#!/usr/bin/env bash
# Regenerates the help program's pictures (data/help/*.png) from the running
# Tallory under Xvfb. For each picture it starts the program with clean user
# folders, clicks and types its way to the window to show, takes that window
# and crops it.
#
# usage: tools/helpshots.sh [path/to/Tallory] [picture ...]
#        (default program: build/bin/Tallory; default: every picture)
# needs: xvfb-run, xwininfo (x11-utils), import and convert (imagemagick), xdotool.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
prog=${1:-$root/build/bin/Tallory}
shift || true
out=${HELPSHOTS_OUT:-$root/data/help}
[ -x "$prog" ] || { echo "no program at $prog" >&2; exit 1; }
prog=$(realpath "$prog")
for tool in xvfb-run xwininfo import convert xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

# The shot table, one picture a line:
#   name | steps | window | crop
# steps, separated by ";" (x,y are pixels inside the main window):
#   c:x,y  left click     r:x,y  right click    m:x,y  move the pointer there
#   d:x1,y1,x2,y2  drag with the left button    t:text  type    k:key  press a key
#   w:seconds  wait       -  nothing
# window: "main" (the main window) or the exact title of another top-level
#   window; a window that is not open falls back to the main window.
# crop: WxH+X+Y inside that window, or "all".
#   @farm, @pack, @graph, @build  the steps named below
# Every run starts by closing the tip of the day with its Continue button.
# HELPSHOTS_TABLE names a file with another table; HELPSHOTS_OUT another folder.
if [ -n "${HELPSHOTS_TABLE:-}" ]; then shots=$(cat "$HELPSHOTS_TABLE"); else
shots=$(cat <<'TABLE'
main           | -                                              | main            | all
startpage      | -                                              | main            | 827x517+146+49
scheme         | @pack                                          | main            | all
print          | @pack                                          | main            | all
tray           | @pack;c:172,33;w:1                             | main            | 146x122+0+470
ebox           | c:925,69;w:0.5;c:832,576;t:2 * (100R);k:Return;w:0.5 | main      | 420x70+553+522
assistant      | @pack;c:584,67;w:0.5                           | main            | 146x543+0+49
shared         | m:44,33;w:0.5                                  | main            | 400x98+0+0
shareopen      | m:44,33;w:0.5;c:44,60;w:1.5                    | Tallory - Open a shared scheme | all
sharesave      | @farm;m:44,33;w:0.5;c:44,77;w:1.5              | Tallory - Save scheme to share | all
options        | c:300,33;w:1                                   | Tallory Options | all
inputbox       | @farm;m:370,186;w:1.5                          | main            | 560x330+146+49
answerbox      | @farm;m:370,296;w:1.5                          | main            | 560x330+146+49
labels         | @farm;m:200,186;w:1.5                          | main            | 560x330+146+49
group          | @farm;d:160,130,430,250;w:1;k:Up;k:Return;w:0.5 | main           | 560x330+146+49
undo           | @farm;d:160,130,430,250;w:1;k:Up;k:Return;w:0.5;r:600,380;w:1 | main | 700x500+146+49
operators      | @pack                                          | main            | 827x543+146+49
select         | @farm;d:160,130,430,250;w:1                    | main            | 700x515+146+49
popups         | @pack;r:279,208;w:1                            | main            | 827x543+146+49
answerpopup    | @pack;r:670,208;w:1                            | main            | 420x260+470+140
formuladata    | @pack;r:670,208;w:1;k:Up;k:Return;w:1.5        | Formula Data    | all
formulaexample | @pack;m:670,208;w:1.5                          | main            | 827x420+146+49
analyze        | @pack;c:584,67;w:0.3;c:40,221;w:2              | Analyze Formulas | all
graphdata      | @graph                                         | main            | all
graph          | @graph;c:247,83;w:1                            | main            | all
send           | @graph;c:247,83;w:1;c:338,83;w:1.5             | main            | all
online         | c:267,426;w:1.5                                | main            | all
lesson1        | @build                                         | main            | all
lesson2        | @build;r:391,208;w:0.5                         | main            | 827x543+146+49
lesson3        | @build;r:391,208;w:0.3;c:927,296;w:0.5         | main            | 827x543+146+49
lesson4        | @build;r:391,208;w:0.3;c:927,296;w:0.3;c:913,440;w:0.3;r:391,168;w:0.3;c:927,151;w:0.3;r:391,248;w:0.3;c:933,440;w:0.5 | main | all
lesson5        | @build;r:391,208;w:0.3;c:927,296;w:0.3;c:913,440;w:0.3;r:391,168;w:0.3;c:927,151;w:0.3;r:391,248;w:0.3;c:933,440;w:0.3;c:927,488;w:1 | main | all
TABLE
); fi

# A new scheme with three labelled inputs and a labelled answer.
farm='c:240,128;w:1;c:170,140;c:227,74;c:175,146;t:Rows;c:170,180;c:227,74;c:175,186;t:Plants per row;c:170,220;c:227,74;c:175,226;t:Price each;c:170,290;c:227,74;c:175,296;t:Total cost;c:330,140;c:182,74;c:330,180;c:182,74;c:330,220;c:182,74;c:330,290;c:273,74;c:350,146;t:12;c:350,186;t:30;c:350,226;t:1.5;c:72,436;t:I1 * I2 * I3;k:Return;w:0.5'
# The sample "Packaging Stats" from the start page.
pack='c:274,474;w:1.5'
# The graph form with three values typed in.
graph='c:172,33;w:1;c:635,223;t:Seeds;c:751,223;k:ctrl+a;t:40;c:635,249;t:Water;c:751,249;k:ctrl+a;t:25;c:635,275;t:Fuel;c:751,275;k:ctrl+a;t:35'
# Build mode on the sample with answer 1 chosen.
build="$pack;c:584,67;w:0.3;c:433,94;w:0.8"
shots=${shots//@farm/$farm}
shots=${shots//@pack/$pack}
shots=${shots//@graph/$graph}
shots=${shots//@build/$build}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
prog=$1 work=$2 out=$3 shots=$4 only=$5
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb

trim() { local v=${1#"${1%%[![:space:]]*}"}; printf '%s' "${v%"${v##*[![:space:]]}"}"; }

# Top-level windows with a class (Qt's helper windows have none): id w h x y "title".
windows() {
  xwininfo -root -children 2>/dev/null |
    sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)": ("[^)]*")  \([0-9]*\)x\([0-9]*\)+\(-\?[0-9]*\)+\(-\?[0-9]*\).*/\1 \3 \4 \5 \6 \2/p'
}
# The main window is the largest one; another window is found by its title.
window_id() {
  if [ "$1" = main ]; then
    windows | awk '{ if ($2 * $3 > best) { best = $2 * $3; id = $1 } } END { if (id) print id }' | grep .
  else
    windows | awk -v t="$1" '{ id = $1; $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); if ($0 == t) { print id; exit } }' | grep .
  fi
}
origin() {   # absolute x y of the main window
  local id
  id=$(window_id main) || { echo "the program has gone" >&2; return 1; }
  xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF}/Absolute upper-left Y/{y=$NF}END{print x, y}'
}
at() {       # x,y inside the main window -> absolute "x y"
  local ox oy o
  o=$(origin) || return 1
  read -r ox oy <<<"$o"
  echo "$((ox + ${1%%,*})) $((oy + ${1##*,}))"
}
step() {
  local s=$1 arg=${1#*:} p q
  case $s in
    -) ;;
    c:*) p=$(at "$arg") || return 1; xdotool mousemove $p click 1; sleep 0.4 ;;
    r:*) p=$(at "$arg") || return 1; xdotool mousemove $p click 3; sleep 1 ;;
    m:*) p=$(at "$arg") || return 1; xdotool mousemove $p; sleep 0.3 ;;
    d:*) IFS=, read -r x1 y1 x2 y2 <<<"$arg"
         p=$(at "$x1,$y1") || return 1
         q=$(at "$x2,$y2") || return 1
         xdotool mousemove $p mousedown 1 mousemove $(at "$(( (x1 + x2) / 2 )),$(( (y1 + y2) / 2 ))") \
           mousemove $q mouseup 1; sleep 0.4 ;;
    t:*) xdotool type --delay 30 "$arg"; sleep 0.2 ;;
    k:*) xdotool key "$arg"; sleep 0.3 ;;
    w:*) sleep "$arg" ;;
    *) echo "unknown step $s" >&2 ;;
  esac
}

while IFS='|' read -r name steps title crop; do
  name=$(trim "$name") steps=$(trim "$steps") title=$(trim "$title") crop=$(trim "$crop")
  [ -n "$name" ] || continue
  if [ -n "$only" ] && [[ " $only " != *" $name "* ]]; then continue; fi
  home=$work/home-$name
  mkdir -p "$home/.config" "$home/.local/share"
  # The file dialogs open in the working folder: give them a plain one.
  mkdir -p "$home/Documents"
  (cd "$home/Documents" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    exec "$prog" >/dev/null 2>&1) &
  pid=$!
  for _ in $(seq 1 50); do window_id main >/dev/null && break; sleep 0.2; done
  sleep 1.5
  if id=$(window_id "Tip of the Day"); then
    # Its Continue button sits at the lower right.
    read -r _ tw th tx ty _ <<<"$(windows | grep "^$id ")"
    xdotool mousemove $((tx + tw - 55)) $((ty + th - 22)) click 1; sleep 0.5
  fi
  IFS=';' read -ra list <<<"$steps"
  ok=1
  for s in "${list[@]}"; do step "$s" || { ok=0; break; }; done
  if [ $ok = 0 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "$name: the program ended during its steps; picture left as it was" >&2
    kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
    continue
  fi
  id=$(window_id "$title") || id=$(window_id main) || { echo "no window for $name" >&2; kill $pid; continue; }
  # Take the screen, not the window: popup menus over it only show that way.
  read -r _ ww wh wx wy _ <<<"$(windows | grep "^$id ")"
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$work/full.png"
  if [ "$crop" = all ]; then
    convert "$work/full.png" -strip "$out/$name.png"
  else
    convert "$work/full.png" -crop "$crop" +repage -strip "$out/$name.png"
  fi
  echo "$name.png: $title $crop"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done <<<"$shots"
INNER
chmod +x "$work/inner.sh"

mkdir -p "$out"
xvfb-run -a -s "-screen 0 1600x1000x24" "$work/inner.sh" "$prog" "$work" "$out" "$shots" "$*"

#!/usr/bin/env bash
# Installs the Debian packages a set of work needs; installs nothing when every
# one of them is already present.
#   bash scripts/setup.sh programs   building and running Tallory and Help
#   bash scripts/setup.sh            that and the tests, the benchmarks, the
#                                    screenshots, the sanitizer and fuzz builds
set -euo pipefail
# Building and running the programs (Qt's own CMake files call pkg-config).
programs=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6
  libfontconfig-dev fontconfig fonts-liberation fonts-dejavu-core
)
# The rest: the tests (GoogleTest, pdftotext for the printed pages, the desktop
# entry's check, AppStream's validator and catalogue composer for the software
# centres' metadata, a virtual display and xprop to read what its windows tell the
# desktop, a German locale for the decimal comma, a private print server with
# its queue tools, a private D-Bus session with the accessibility bus that screen
# readers use), the benchmarks (muparser is their evaluator yardstick), and the
# sanitizer and fuzz builds (clang, its runtimes, llvm-symbolizer).
rest=(
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  xvfb xauth x11-utils desktop-file-utils appstream appstream-compose poppler-utils locales cups-daemon cups-client
  dbus-daemon dbus-bin at-spi2-core
  clang libclang-rt-14-dev llvm-14
)
case ${1:-all} in
  programs) packages=("${programs[@]}") ;;
  all) packages=("${programs[@]}" "${rest[@]}") ;;
  *) echo "usage: setup.sh [programs|all]" >&2; exit 2 ;;
esac
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "${missing[@]}"
fi
# The locale tests run under a German decimal comma and under locales whose own
# digits are not 0-9 (Arabic-Indic, Persian, Devanagari): generate each once.
if [ "${1:-all}" = all ]; then
  generate=0
  for loc in de_DE ar_EG fa_IR hi_IN; do
    locale -a 2>/dev/null | grep -qix "${loc}\.utf-\?8" && continue
    generate=1
    $sudo_cmd sed -i "s/^# *\(${loc}\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${loc}\.UTF-8 UTF-8" /etc/locale.gen || echo "${loc}.UTF-8 UTF-8" | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  done
  [ "$generate" = 0 ] || $sudo_cmd locale-gen
fi

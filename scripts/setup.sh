#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks (muparser is
# their evaluator yardstick), the screenshots and the sanitizer and fuzz builds
# (clang, its runtimes, llvm-symbolizer) need.
# Does nothing when every package is already present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  fonts-liberation fonts-dejavu-core fontconfig libfontconfig-dev
  xvfb xauth desktop-file-utils
  poppler-utils
  clang libclang-rt-14-dev llvm-14
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "${missing[@]}"
fi

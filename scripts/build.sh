#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info).
#   bash scripts/build.sh programs   Tallory, Help, their data and icons only
#   bash scripts/build.sh            everything: the programs, tests and benchmarks
# Both share build/. A folder not yet set up is set up for the programs alone,
# which needs neither GoogleTest nor the benchmark library; one already set up
# for everything is left so and only the programs are built from it. So neither
# order of the two rebuilds what is up to date.
set -euo pipefail
cd "$(dirname "$0")/.."
configure=(cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
case ${1:-all} in
  programs)
    if [ ! -f build/build.ninja ]; then
      "${configure[@]}" -DTALLORY_BUILD_TESTS=OFF -DTALLORY_BUILD_BENCH=OFF >/dev/null
    fi
    cmake --build build --parallel "$(nproc)" --target Tallory Help tallory_samples tallory_icons
    ;;
  all)
    "${configure[@]}" -DTALLORY_BUILD_TESTS=ON -DTALLORY_BUILD_BENCH=ON >/dev/null
    cmake --build build --parallel "$(nproc)"
    ;;
  *) echo "usage: build.sh [programs|all]" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# Builds every test with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (Debug, in build-asan/) and runs them all. Every sanitizer report is fatal, so
# it fails the test that caused it. The by-hand tools are built too, so that
# they keep compiling.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/sanitizer-env.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DTALLORY_SANITIZE=ON -DTALLORY_BUILD_BENCH=OFF -DTALLORY_BUILD_TOOLS=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home/run"
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
cd build-asan
ctest --no-tests=error --output-on-failure --parallel "$(nproc)" --timeout 600

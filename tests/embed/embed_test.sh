#!/usr/bin/env bash
# Takes the project into a larger one with add_subdirectory (the wrapper project
# beside this script), configures that in a fresh folder and builds our lowest
# library there:
#   embed_test.sh SOURCE_DIR GENERATOR CXX_COMPILER [COMPILER_LAUNCHER]
set -euo pipefail
source=$1 generator=$2 cxx=$3 launcher=${4:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/tallory-embed-XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake -S "$(dirname "$0")" -B "$work" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DTALLORY_SOURCE_DIR="$source" >/dev/null
cmake --build "$work" --target core
echo "built as a subproject"

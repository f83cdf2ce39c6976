#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan; in build-fuzz/) and runs
# each one from its seeds for a while, all at once. New inputs go to a scratch
# folder, never into fuzz/corpus. A crash leaves its input in fuzz-findings/.
#   bash scripts/fuzz.sh [seconds per target, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
bash scripts/setup.sh
source scripts/sanitizer-env.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTALLORY_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzzers

targets=(evalformula solve mainline recordfile pieline loadscheme)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p fuzz-findings
export QT_QPA_PLATFORM=offscreen
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$scratch/$t"
  build-fuzz/fuzz/${t}_fuzz -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="fuzz-findings/$t-" "$scratch/$t" "fuzz/corpus/$t" >"$scratch/$t.log" 2>&1 &
  pids+=($!)
done
passed=0 failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$t.log")
    echo "fuzz target $t: ${runs:-?} runs in ${seconds} s, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz target $t FAILED:"
    tail -n 60 "$scratch/$t.log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/bin/sh
# Runs the benchmarks behind the performance budget and prints their medians.
#   bench/budgets.sh [build folder]     (default: build)
# Budgets: EvalFormula on 60 characters < 2 us; Solve over 12 formulas < 50 us;
# LoadSchemeFiles of a full scheme < 30 ms; cold start to the first painted main
# window < 300 ms; steady memory < 60 MB RSS. Times vary with the machine's load:
# compare medians taken on a quiet machine.
set -eu
bin="${1:-build}/bin"
for b in formula_bench scheme_bench startup_bench; do
    if [ ! -x "$bin/$b" ]; then
        echo "missing $bin/$b: build the target $b first" >&2
        exit 1
    fi
done
QT_QPA_PLATFORM=offscreen
export QT_QPA_PLATFORM
"$bin/formula_bench" --benchmark_filter='Sixty|Solve' 2>/dev/null | grep -E '^BM_'
"$bin/scheme_bench" 2>/dev/null | grep -E 'median'
"$bin/startup_bench" 2>/dev/null | grep -E 'median'

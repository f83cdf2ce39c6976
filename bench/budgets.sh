#!/bin/sh
# Runs the benchmarks behind the performance budget and prints their medians
# and the ratios the budget is written in.
#   bench/budgets.sh [build folder [earlier bench folder]]   (default: build)
# An earlier bench folder (a copy of another build's build/bench, taken before
# a change) joins the start-up pairs with its startup_harness: the before_
# figures then stand beside this build's, taken in the same run.
# Budgets: start to the main window painted with its start page and tip at most
# 1.25 x a bare Qt window of sixty line edits (bare_window, started in turn with
# the program in the same run; offscreen, and on an X server), steady memory at most 35 MB RSS; EvalFormula on
# 60 characters at most 0.05 x muparser parsing and evaluating the same text
# (BM_MuParser_Sixty, built when muparser is installed), else about 1 us;
# EvaluateAnswerFormula of a formula naming 60 boxes
# at most 3 x EvalFormula on its substituted text; Solve over 12 formulas under
# 50 us; LoadSchemeFiles of a full scheme under 30 ms, SaveSchemeFiles under
# 10 ms; key press to every answer repainted under 16 ms at the 99th percentile.
# Times vary with the machine's load (printed first): compare medians taken on
# a quiet machine, and ratios taken in one run.
set -eu
bin="${1:-build}/bench"
if [ -n "${2:-}" ]; then
    [ -x "$2/startup_harness" ] || { echo "no startup_harness in $2" >&2; exit 1; }
    TALLORY_BENCH_BEFORE=$(cd "$2" && pwd)/startup_harness
    export TALLORY_BENCH_BEFORE
fi
for b in formula_bench scheme_bench startup_bench startup_harness bare_window; do
    if [ ! -x "$bin/$b" ]; then
        echo "missing $bin/$b: build the target $b first" >&2
        exit 1
    fi
done
QT_QPA_PLATFORM=offscreen
export QT_QPA_PLATFORM
echo "load: $(cat /proc/loadavg)"
"$bin/formula_bench" --benchmark_filter='Sixty|Solve' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '^BM_.*_median' | tee /tmp/tallory-budget.$$
awk '/^BM_EvaluateAnswerFormula_SixtyBoxes_median/ { typed = $4 }
     /^BM_EvaluateAnswerFormula_SixtyNewBoxes_median/ { fresh = $4 }
     /^BM_EvalFormula_SixtyBoxesSubstituted_median/ { eval = $4 }
     /^BM_EvalFormula_Sixty_median/ { sixty = $4 }
     /^BM_MuParser_Sixty_median/ { mu = $4 }
     END { if (eval > 0) printf "substitution ratio (EvaluateAnswerFormula / EvalFormula): %.2f typing one box, %.2f all boxes new (budget 3)\n", typed / eval, fresh / eval
           if (mu > 0) printf "evaluator ratio (EvalFormula / muparser, 60 characters): %.4f (budget 0.05)\n", sixty / mu
           else print "evaluator ratio: muparser not built in (budget: EvalFormula about 1 us)" }' \
    /tmp/tallory-budget.$$
rm -f /tmp/tallory-budget.$$
"$bin/scheme_bench" 2>/dev/null | grep -E 'median|percentile'
"$bin/startup_bench" --benchmark_filter='-OnDisplay' 2>/dev/null | grep -E 'median|BareWindow'
# The same pairs on an X server, where both programs also connect and map their
# windows: the display of this shell, else a virtual one of its own. That server
# is kept from resetting whenever its last client leaves (-noreset): a reset
# between two starts would be timed as part of the second.
if [ -n "${DISPLAY:-}" ]; then
    "$bin/startup_bench" --benchmark_filter=OnDisplay 2>/dev/null | grep -E 'BareWindow'
elif command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-noreset -screen 0 1600x1000x24" "$bin/startup_bench" --benchmark_filter=OnDisplay 2>/dev/null |
        grep -E 'BareWindow'
fi
echo "load: $(cat /proc/loadavg)"

#!/usr/bin/env bash
# Runs the benchmarks, in-process and whole-process, and prints the table of ratios that the
# README's Performance section shows. Usage: bench/run.sh [BUILD_DIR]  (default: build/tests,
# which scripts/test.sh builds).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/tests}
scripts/deps.sh test
[ -x "$build/bench/pastewren_bench" ] || {
    echo "no benchmarks in $build: run scripts/test.sh first" >&2
    exit 1
}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The copies with a beep need a desktop and a sound server: bench/process.sh runs them.
"$build/bench/pastewren_bench" --benchmark_filter='-Copy|PreviewHighlighted|HighlightRedraw' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
    >"$out/inprocess.csv" 2>/dev/null
# The preview's rows in a process of their own: it has ended with a crash inside the benchmark
# library's statistics (3 runs in 4, cause not found; clean under the sanitizers), and the rest of
# the table must not go with it. Their rows are missing from the table when it does.
"$build/bench/pastewren_bench" --benchmark_filter='^(PreviewHighlighted|HighlightRedraw)' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null | tail -n +2 >>"$out/inprocess.csv" || true
bash bench/process.sh "$build" >"$out/process.txt"
bash bench/clipboard.sh "$build" >>"$out/process.txt"
bash bench/pick.sh "$build" >>"$out/process.txt"
bash bench/paste.sh "$build" >>"$out/process.txt"
bash bench/copyname.sh "$build" >>"$out/process.txt"

awk -F, -v process="$out/process.txt" -f bench/table.awk "$out/inprocess.csv"

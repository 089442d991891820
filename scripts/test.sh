#!/usr/bin/env bash
# Builds Pastewren with its tests and benchmarks and runs every test, the end-to-end ones under
# openbox, GNOME's mutter and KDE's KWin and in GNOME, Xfce and MATE sessions; then builds it
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more, under
# openbox alone, failing on any report; then runs each libFuzzer harness (tests/fuzz, built
# with clang) for a bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
jobs=$(nproc)

cmake -S . -B build/tests -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/tests --parallel "$jobs"
ctest --test-dir build/tests --parallel "$jobs" --output-on-failure

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPASTEWREN_SANITIZE=ON \
    -DPASTEWREN_BUILD_BENCHMARKS=OFF -DPASTEWREN_E2E_WINDOW_MANAGERS=openbox \
    -DPASTEWREN_E2E_SESSIONS= >/dev/null
cmake --build build/sanitize --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/leaks.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --parallel "$jobs" --output-on-failure

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPASTEWREN_FUZZ=ON >/dev/null
cmake --build build/fuzz --parallel "$jobs"
ctest --test-dir build/fuzz --parallel "$jobs" --output-on-failure

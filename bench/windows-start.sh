#!/usr/bin/env bash
# The Windows program's start under Wine, from starting it until its strip is mapped, beside a
# bare Qt strip (bench/barestrip.cpp) built the same way and run the same way: the same DLLs in
# the same folder, the same Wine prefix with its server kept running, the two sides alternating.
# Medians of RUNS runs (default 7). Needs the host benchmarks (scripts/test.sh builds mapwatch)
# and the Windows zip (scripts/windows.sh); prints the README's table row.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-7}
mapwatch=$PWD/build/tests/bench/mapwatch
[ -x "$mapwatch" ] || { echo "no $mapwatch: run scripts/test.sh first" >&2; exit 1; }
zip=$(ls build/windows/pastewren-*-windows-x64.zip 2>/dev/null | head -n 1)
[ -f "$zip" ] || { echo "no Windows zip: run scripts/windows.sh first" >&2; exit 1; }
qt=$(scripts/windows-qt.sh)

# The bare strip, cross-built with the program's own settings.
build=build/windows-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_BUILD_TYPE=Release \
    -DPASTEWREN_BUILD_TESTS=OFF -DPASTEWREN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bare_strip >/dev/null

# The Windows test programs that wine.sh names are not needed to time a start.
export PASTEWREN_WINDOWS_ZIP=$PWD/$zip PASTEWREN_CLIPREAD=unused PASTEWREN_BELLWATCH=unused \
    PASTEWREN_FOREGROUND=unused
source tests/windows/wine.sh
source bench/benchsupport.sh
start_wine_desktop
unpack_program
# Qt puts a Windows build's programs together at the top of the build folder.
x86_64-w64-mingw32-strip -o "$PROGRAM_DIR/bare_strip.exe" "$build/bare_strip.exe"
mkdir -p "$PROGRAM_DIR/Templates"
printf 'Dear customer,\r\n' >"$PROGRAM_DIR/Templates/letter.txt"
wineserver -k && wineserver -w && wineserver -p # kept running between the starts, as it is on a desktop that runs Wine programs


# Milliseconds from starting the program to its window being mapped; the program is then ended.
start_time() {
    local out pid
    out=$(cd "$PROGRAM_DIR" && "$mapwatch" -- "$WINE64" "$PROGRAM_DIR/$1")
    pid=${out#* }
    sleep 0.5
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    echo "${out% *}"
}

start_time bare_strip.exe >/dev/null # Wine's first start of a program in a prefix does more
start_time pastewren.exe >/dev/null
bare="" ours=""
for ((run = 0; run < runs; run++)); do
    bare+="$(start_time bare_strip.exe) "
    ours+="$(start_time pastewren.exe) "
done
b=$(tr ' ' '\n' <<<"$bare" | grep . | median)
p=$(tr ' ' '\n' <<<"$ours" | grep . | median)
echo "bare strip: $bare" >&2
echo "pastewren:  $ours" >&2
awk -v p="$p" -v b="$b" 'BEGIN {
    printf "| start to strip mapped under Wine, Windows program (bare Qt strip for Windows) | %.0f ms | %.0f ms | %.2fx | at most 1.3x |\n", p, b, p / b }'

#!/usr/bin/env bash
# Builds the Windows program on Debian 12 and packs it into
# build/windows/pastewren-<version>-windows-x64.zip: unzip it anywhere and start pastewren.exe.
# The first run also builds Qt for Windows into the user's cache folder (about 30 minutes on
# 2 cores); later runs reuse it and take a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh windows
qt=$(scripts/windows-qt.sh)

build=build/windows
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_BUILD_TYPE=Release \
    -DPASTEWREN_BUILD_TESTS=OFF -DPASTEWREN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# The zip holds one folder, so that unpacking it puts nothing else beside the user's files.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=pastewren-$version-windows-x64
stage=$build/stage
rm -rf "$stage" "$build/$name.zip"
cmake --install "$build" --prefix "$stage/Pastewren" >/dev/null
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip {} +
(cd "$stage" && zip -q -r -X "../$name.zip" Pastewren)
echo "$build/$name.zip"

#!/usr/bin/env bash
# Runs the Windows end-to-end tests: the real pastewren.exe from its zip, under Wine, on a private
# X desktop. Usage: tests/windows/run.sh [ZIP]  (default: the zip scripts/windows.sh made).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../.."
zip=${1:-$(ls build/windows/pastewren-*-windows-x64.zip 2>/dev/null | head -n 1)}
[ -f "$zip" ] || { echo "no Windows zip: run scripts/windows.sh first" >&2; exit 1; }
scripts/deps.sh windows
scripts/deps.sh test

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A Windows program that reads the clipboard as Windows programs paste it.
x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Wpedantic -Werror -O2 -static -s \
    "$here/clipread.cpp" -o "$work/clipread.exe"
# And one that tells which window Windows holds in the foreground.
x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Wpedantic -Werror -O2 -static -s \
    "$here/foreground.cpp" -o "$work/foreground.exe"
# And one that reads the text of a window's edit control (Notepad's document).
x86_64-w64-mingw32-g++-posix -municode -std=c++20 -Wall -Wextra -Wpedantic -Werror -O2 -static -s \
    "$here/edittext.cpp" -o "$work/edittext.exe"
# The X bell watch of the Linux tests: Wine rings the X bell for the Windows beep.
# shellcheck disable=SC2046
g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -O2 "$here/../e2e/bellwatch.cpp" \
    $(pkg-config --cflags --libs xcb xcb-xkb) -o "$work/bellwatch"
PASTEWREN_WINDOWS_ZIP=$(realpath "$zip")
export PASTEWREN_WINDOWS_ZIP PASTEWREN_CLIPREAD=$work/clipread.exe \
    PASTEWREN_FOREGROUND=$work/foreground.exe PASTEWREN_EDITTEXT=$work/edittext.exe \
    PASTEWREN_BELLWATCH=$work/bellwatch LC_ALL=C.UTF-8

failed=()
for test in "$here"/strip.sh "$here"/menu.sh "$here"/pick.sh "$here"/paste.sh; do
    name=$(basename "$test" .sh)
    start=$(date +%s)
    if timeout 300 bash "$test" >"$work/$name.log" 2>&1; then
        echo "windows_$name: passed in $(($(date +%s) - start)) s"
    else
        echo "windows_$name: FAILED in $(($(date +%s) - start)) s"
        sed 's/^/    /' "$work/$name.log"
        failed+=("$name")
    fi
done
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}" >&2; exit 1; }

#!/usr/bin/env bash
# The library on a network share (tests/e2e/slowshare.py: a FUSE file system that answers each
# operation 20 ms late, or not at all), measured beside the same library on the local disk in
# the same run, the sides alternating, medians of RUNS runs (default 5); and a soak of list
# openings and Copies against a share that stops and answers again, reading the program's
# memory and threads before and after. Prints the README's table rows.
# Usage: bench/share.sh [BUILD_DIR]  (default: build/tests, which scripts/test.sh builds)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/tests}" && pwd)
runs=${RUNS:-5}
cycles=${CYCLES:-60}
export PASTEWREN_BINARY=$build/pastewren
mapwatch=$build/bench/mapwatch
source "$here/../tests/e2e/desktop.sh"
source "$here/benchsupport.sh"

SHARE_FILES=$E2E_WORK/share-files
SHARE=$E2E_WORK/share
STOP=$E2E_WORK/share.stop
SHARE_PID=""
share_cleanup() {
    rm -f "$STOP"
    [ -n "${STRIP_PID:-}" ] && kill "$STRIP_PID" 2>/dev/null
    mountpoint -q "$SHARE" 2>/dev/null && { fusermount3 -u "$SHARE" || fusermount3 -u -z "$SHARE"; }
    [ -n "$SHARE_PID" ] && { kill "$SHARE_PID" 2>/dev/null; wait "$SHARE_PID" 2>/dev/null; }
    e2e_cleanup
}
trap share_cleanup EXIT
trap 'exit 1' TERM INT

start_desktop

# The share's files: Templates of 1,000 and of 10,000 templates.
for n in 1000 10000; do
    mkdir -p "$SHARE_FILES/t$n/Templates" "$SHARE_FILES/t$n/Snippets"
    (cd "$SHARE_FILES/t$n/Templates" && seq -w 1 "$n" | sed 's/$/.txt/' | xargs touch)
    printf 'Dear customer,\r\n' >"$SHARE_FILES/t$n/Templates/$(seq -w 1 "$n" | head -n 1).txt"
done
mkdir -p "$SHARE"
/usr/bin/python3 "$here/../tests/e2e/slowshare.py" "$SHARE_FILES" "$SHARE" "$STOP" 20 \
    >"$E2E_WORK/share.log" 2>&1 &
SHARE_PID=$!
wait_for 100 mountpoint -q "$SHARE"

# Program folders: the library on the local disk, on the share, and none.
folder() {
    local dir=$E2E_WORK/program-$1
    mkdir -p "$dir"
    copy_program "$dir"
    echo "$dir"
}
empty=$(folder empty)
mkdir -p "$empty/Templates" "$empty/Snippets"
for n in 1000 10000; do
    dir=$(folder "local$n")
    cp -r "$SHARE_FILES/t$n/Templates" "$SHARE_FILES/t$n/Snippets" "$dir/"
    dir=$(folder "share$n")
    ln -s "$SHARE/t$n/Templates" "$dir/Templates"
    ln -s "$SHARE/t$n/Snippets" "$dir/Snippets"
done

# Milliseconds from starting the program to its strip being mapped.
start_time() {
    local out pid
    out=$("$mapwatch" -- "$1/pastewren")
    pid=${out#* }
    kill "$pid" 2>/dev/null || true
    rm -f "$STOP" # a program stuck in the share ends once the share answers
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    echo "${out% *}"
}

# Milliseconds from a click on the drop-down button to the list being mapped, once the strip
# has listed its folder.
dropdown_time() {
    local ms
    PROGRAM_DIR=$1
    start_strip
    sleep "$2" # the first listing: a moment on the local disk, a few seconds on the share
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    xdotool mousemove $((sx + 583)) $((sy + 12))
    sleep 0.3
    ms=$("$mapwatch" -- xdotool mousedown 1 mouseup 1)
    xdotool key Escape
    kill "$STRIP_PID"
    wait "$STRIP_PID" 2>/dev/null || true
    STRIP_PID=""
    echo "${ms% *}"
}

declare -A samples
sample() { samples[$1]+="$2 "; }
value() { echo "${samples[$1]}" | tr ' ' '\n' | grep . | median; }

for ((run = 0; run < runs; run++)); do
    sample start_empty "$(start_time "$empty")"
    sample start_local10k "$(start_time "$E2E_WORK/program-local10000")"
    sample start_empty "$(start_time "$empty")"
    touch "$STOP"
    sample start_stuck "$(start_time "$E2E_WORK/program-share10000")"
    for n in 1000 10000; do
        sample "list_local$n" "$(dropdown_time "$E2E_WORK/program-local$n" 0.5)"
        sample "list_share$n" "$(dropdown_time "$E2E_WORK/program-share$n" 4)"
    done
done

# The soak: openings of the list and the menu and Copies, the share stopping for a few seconds
# every tenth cycle; the program's resident memory and threads after a warm-up and at the end.
PROGRAM_DIR=$E2E_WORK/program-share1000
start_strip
sleep 4
status() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$STRIP_PID/status"; }
soak_cycle() {
    click_strip 583 12
    sleep 0.2
    xdotool key Escape
    click_strip 689 10
    sleep 0.45
    click_strip 640 12 3
    sleep 0.2
    xdotool key Escape
    sleep 0.1
}
for ((i = 0; i < 10; i++)); do soak_cycle; done
sleep 3
rss0=$(status VmRSS)
threads0=$(status Threads)
for ((i = 0; i < cycles; i++)); do
    if ((i % 10 == 0)); then touch "$STOP"; fi
    if ((i % 10 == 6)); then rm -f "$STOP"; fi
    soak_cycle
done
rm -f "$STOP"
sleep 3
rss1=$(status VmRSS)
threads1=$(status Threads)
kill "$STRIP_PID"
wait "$STRIP_PID" 2>/dev/null || true
STRIP_PID=""

row() {
    awk -v what="$1" -v ours="$(value "$2")" -v floor="$(value "$3")" -v goal="$4" 'BEGIN {
        printf "| %s | %.3g ms | %.3g ms | %.2fx | %s |\n", what, ours, floor, ours / floor, goal }'
}
row "list opened, 1,000 templates on a share at 20 ms an operation (on the local disk)" list_share1000 list_local1000 "at most 2x"
row "list opened, 10,000 templates on a share at 20 ms an operation (on the local disk)" list_share10000 list_local10000 "at most 2x"
row "start to strip mapped, 10,000 templates (empty library)" start_local10k start_empty "at most 1.1x"
row "start to strip mapped, the share not answering (empty library)" start_stuck start_empty "at most 1.1x"
printf "| soak: %d openings of the list and the menu and Copies, the share stopping every tenth: resident memory | %d kB | %d kB | %+d kB | no growth |\n" \
    "$cycles" "$rss1" "$rss0" $((rss1 - rss0))
printf "| the same soak: threads | %d | %d | %+d | no growth |\n" "$threads1" "$threads0" $((threads1 - threads0))

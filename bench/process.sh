#!/usr/bin/env bash
# Whole-process measurements of the real program on a private X desktop (Xvfb under openbox),
# each beside its floor, medians of RUNS runs (default 5) with the two sides alternating.
# Usage: bench/process.sh BUILD_DIR      (a build with the benchmarks: build/tests)
# Prints one line per measurement: "name median-ms-or-value".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/process.sh BUILD_DIR}" && pwd)
runs=${RUNS:-5}
export PASTEWREN_BINARY=$build/pastewren
bare=$build/bench/bare_strip
mapwatch=$build/bench/mapwatch
keeper_file=$build/pastewren-clipboard-keeper
selection_helper=$build/tests/e2e/selection_helper
source "$here/../tests/e2e/desktop.sh"
source "$here/../tests/e2e/soundserver.sh"
source "$here/benchsupport.sh"
start_desktop
start_sound_server

# A program folder for each library the measurements need.
library() {
    local dir=$E2E_WORK/lib-$1
    if [ ! -d "$dir" ]; then
        mkdir -p "$dir/Templates"
        copy_program "$dir"
        cp "$keeper_file" "$dir/"
        case $1 in
        empty) ;;
        10 | 10000)
            (cd "$dir/Templates" && seq -w 1 "$1" | sed 's/$/.txt/' | xargs touch)
            printf 'Dear customer,\r\n' >"$dir/Templates/$(seq -w 1 "$1" | head -n 1).txt"
            ;;
        10mb) head -c $((10 * 1024 * 1024)) /dev/urandom | base64 -w 76 | head -c $((10 * 1024 * 1024)) >"$dir/Templates/big.txt" ;;
        100mb) head -c $((100 * 1024 * 1024)) /dev/urandom | base64 -w 76 | head -c $((100 * 1024 * 1024)) >"$dir/Templates/big.txt" ;;
        esac
    fi
    echo "$dir"
}

# Milliseconds from starting the program to its window being mapped; the program is then closed.
start_time() {
    local out pid
    out=$("$mapwatch" -- "$@")
    pid=${out#* }
    wmctrl -c "" >/dev/null 2>&1 || true
    sleep 0.2
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    echo "${out% *}"
}

# Starts the strip from a program folder and waits for it; sets STRIP_PID and STRIP_WID.
launch() {
    PROGRAM_DIR=$1
    start_strip
}

stop() {
    wmctrl -i -c "$STRIP_WID" 2>/dev/null || true
    local i
    for ((i = 0; i < 100; i++)); do kill -0 "$STRIP_PID" 2>/dev/null || break; sleep 0.05; done
    kill "$STRIP_PID" 2>/dev/null || true
    wait "$STRIP_PID" 2>/dev/null || true
    STRIP_PID=""
}

# Milliseconds from a click on the drop-down button to the list being mapped.
dropdown_time() {
    local dir=$1 ms
    launch "$dir"
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    xdotool mousemove $((sx + 583)) $((sy + 12))
    sleep 0.3
    ms=$("$mapwatch" -- xdotool mousedown 1 mouseup 1)
    ms=${ms% *}
    xdotool key Escape
    stop
    echo "$ms"
}

# Milliseconds from a click on Copy to another program having read every byte of the file.
copy_time() {
    local dir=$1 file=$2 size t0 t1
    size=$(stat -c %s "$file")
    launch "$dir"
    sleep 0.3
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    xdotool mousemove $((sx + 689)) $((sy + 10))
    t0=$(now_ms)
    # A plain press and release: "xdotool click" sleeps 100 ms after the click before it returns.
    xdotool mousedown 1 mouseup 1
    until [ "$(xclip -selection clipboard -o 2>/dev/null | wc -c)" = "$size" ]; do :; done
    t1=$(now_ms)
    stop
    echo $((t1 - t0))
}

# The same transfer between two xclip processes: the X selection's own floor.
xclip_time() {
    local file=$1 size t0 t1 pid
    size=$(stat -c %s "$file")
    t0=$(now_ms)
    # In the foreground (-quiet), so that it is the process killed below; xclip otherwise forks a
    # server that keeps this function's output open until it next loses the clipboard.
    xclip -quiet -selection clipboard -i -loops 1 "$file" >/dev/null 2>&1 &
    pid=$!
    until [ "$(xclip -selection clipboard -o 2>/dev/null | wc -c)" = "$size" ]; do :; done
    t1=$(now_ms)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $((t1 - t0))
}

# CPU ticks the program spends over ten idle seconds.
idle_ticks() {
    local dir=$1 before after
    launch "$dir"
    sleep 1
    before=$(awk '{print $14 + $15}' "/proc/$STRIP_PID/stat")
    sleep 10
    after=$(awk '{print $14 + $15}' "/proc/$STRIP_PID/stat")
    stop
    echo $((after - before))
}

# Peak resident memory in megabytes of a program two seconds after its window shows, read before
# it is closed: the strip's exit question, which some window managers make the only way out,
# would otherwise count too.
peak_mb() {
    local pid peak
    "$@" >/dev/null 2>&1 &
    pid=$!
    wait_for 100 sh -c 'xdotool search --onlyvisible --classname "^(pastewren|bare_strip)\$" | grep -q .'
    sleep 2
    peak=$(awk '/VmHWM/ {printf "%.1f\n", $2 / 1024}' "/proc/$pid/status")
    if [ "$WM_CLOSES" = no ] && [ "$(basename "$1")" = pastewren ]; then
        # This window manager keeps a dock open when asked to close it: the strip is quit
        # through its own question instead.
        STRIP_WID=$(xdotool search --onlyvisible --classname '^pastewren$' | head -n 1)
        answer_exit y
    else
        wmctrl -c "" >/dev/null 2>&1 || true
        for w in $(xdotool search --onlyvisible --classname '^(pastewren|bare_strip)$' 2>/dev/null); do
            wmctrl -i -c "$w" 2>/dev/null || true
        done
    fi
    wait "$pid" 2>/dev/null || true
    echo "$peak"
}

# The keeper serving the clipboard now, if any: the owner's process, when it is a keeper.
keeper_pid() {
    local pid
    pid=$("$selection_helper" owner CLIPBOARD 2>/dev/null) || return 0
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$PROGRAM_DIR")/pastewren-clipboard-keeper" ] && echo "$pid"
    return 0
}

stop_keeper() {
    local pid
    pid=$(keeper_pid)
    [ -z "$pid" ] && return 0
    kill "$pid"
    while ! process_ended "$pid"; do pause 0.01; done
}

# Milliseconds from the Yes to "Are you sure you wish to exit?" to the program's end, after
# copying the first template or not; the keeper it leaves, if any, stays for the caller.
exit_time() {
    local dir=$1 copy=$2
    launch "$dir"
    if [ "$copy" = copy ]; then
        read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
        xdotool mousemove $((sx + 689)) $((sy + 10)) click 1
        until [ "$(xclip -selection clipboard -o 2>/dev/null | wc -c)" -gt 0 ]; do :; done
    fi
    sleep 0.45
    time_exit
}

# Milliseconds from another program copying to the end of the keeper it replaces.
keeper_end_time() {
    local pid t0 t1
    pid=$(keeper_pid)
    t0=$(now_ms)
    printf new | xclip -selection clipboard -i >/dev/null 2>&1
    while ! process_ended "$pid"; do pause 0.001; done
    t1=$(now_ms)
    echo $((t1 - t0))
}

# The keeper's peak resident memory in megabytes, a second after the program has ended.
keeper_mb() {
    local dir=$1 pid
    exit_time "$dir" copy >/dev/null
    sleep 1
    pid=$(keeper_pid)
    awk '/VmHWM/ {printf "%.1f\n", $2 / 1024}' "/proc/$pid/status"
    stop_keeper
}

# CPU ticks the keeper spends over ten idle seconds.
keeper_ticks() {
    local dir=$1 pid before after
    exit_time "$dir" copy >/dev/null
    sleep 1
    pid=$(keeper_pid)
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 10
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    stop_keeper
    echo $((after - before))
}

empty=$(library empty)
ten=$(library 10)
tenk=$(library 10000)
big10=$(library 10mb)
big100=$(library 100mb)

declare -A samples
sample() { samples[$1]+="$2 "; }

for ((run = 0; run < runs; run++)); do
    sample start_bare "$(start_time "$bare")"
    sample start_empty "$(start_time "$empty/pastewren")"
    sample start_bare "$(start_time "$bare")"
    sample start_10k "$(start_time "$tenk/pastewren")"
    sample dropdown_10 "$(dropdown_time "$ten")"
    sample dropdown_10k "$(dropdown_time "$tenk")"
    sample copy_xclip "$(xclip_time "$big10/Templates/big.txt")"
    sample copy_10mb "$(copy_time "$big10" "$big10/Templates/big.txt")"
done
for ((run = 0; run < runs; run++)); do
    sample memory_bare "$(peak_mb "$bare")"
    sample memory_idle "$(peak_mb "$empty/pastewren")"
    sample memory_100mb "$(peak_mb "$big100/pastewren")"
done
sample idle_ticks "$(idle_ticks "$empty")"

# Copy's handler with the desktop's sound and with the X bell, in-process on this desktop and
# its private sound server: medians of 20 copies each. A settings daemon publishes the sound
# theme, as on a full desktop, so each beep asks for it.
printf 'Net/SoundThemeName "freedesktop"\n' >"$E2E_WORK/xsettingsd.conf"
xsettingsd -c "$E2E_WORK/xsettingsd.conf" >"$E2E_WORK/xsettingsd.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 50 grep -q "Took ownership" "$E2E_WORK/xsettingsd.log"
QT_QPA_PLATFORM=xcb "$build/bench/pastewren_bench" --benchmark_filter='^(CopyWith|FirstCopyWith)' \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ {
        name = $1; gsub(/"|\/.*/, "", name)
        key = name == "CopyWithSound" ? "copy_sound" : name == "CopyWithXBell" ? "copy_xbell" : "copy_first_sound"
        print key, $3
    }'
letter=$(library 10)
for ((run = 0; run < runs; run++)); do
    PROGRAM_DIR=$letter
    sample exit_nothing "$(exit_time "$letter" nothing)"
    sample exit_copied "$(exit_time "$letter" copy)"
    sample keeper_end "$(keeper_end_time)"
    PROGRAM_DIR=$big10
    sample exit_10mb_nothing "$(exit_time "$big10" nothing)"
    sample exit_10mb_copied "$(exit_time "$big10" copy)"
    stop_keeper
done
"$selection_helper" silent-manager >"$E2E_WORK/manager.out" &
silent_manager=$!
wait_for 50 grep -q ready "$E2E_WORK/manager.out"
for ((run = 0; run < runs; run++)); do
    sample exit_silent "$(exit_time "$letter" copy)"
    stop_keeper
done
kill "$silent_manager"
wait "$silent_manager" 2>/dev/null || true
for ((run = 0; run < runs; run++)); do
    sample keeper_memory "$(keeper_mb "$letter")"
    PROGRAM_DIR=$big10
    sample keeper_memory_10mb "$(keeper_mb "$big10")"
    PROGRAM_DIR=$letter
done
sample keeper_ticks "$(keeper_ticks "$letter")"

for name in start_bare start_empty start_10k dropdown_10 dropdown_10k copy_xclip copy_10mb \
    memory_bare memory_idle memory_100mb idle_ticks exit_nothing exit_copied exit_silent \
    exit_10mb_nothing exit_10mb_copied keeper_end \
    keeper_memory keeper_memory_10mb keeper_ticks; do
    echo "$name $(tr ' ' '\n' <<<"${samples[$name]}" | grep . | median)"
done

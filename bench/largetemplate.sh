#!/usr/bin/env bash
# A template of 100 MB, in one run beside its floors: from the pick to its text in the field
# (in-process on Qt's offscreen platform, beside one read() and a UTF-8 decode, medians of 5), and
# with the real program on a private X desktop (Xvfb under openbox) from Copy until xclip has read
# it whole, beside `cat` of the same file into `xclip -i` and then `xclip -o`, medians of RUNS runs
# (default 5) with the sides alternating; and the peak memory of the strip and of the clipboard
# keeper in those runs, and of a strip whose template is a sparse terabyte, which it refuses.
# Prints the README's table rows.
# Usage: bench/largetemplate.sh [BUILD_DIR]  (default: build/tests, which scripts/test.sh builds)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/tests}" && pwd)
runs=${RUNS:-5}
export PASTEWREN_BINARY=$build/pastewren
selection_helper=$build/tests/e2e/selection_helper
source "$here/../tests/e2e/desktop.sh"
source "$here/benchsupport.sh"

declare -A samples
sample() { samples[$1]+="$2 "; }
value() { echo "${samples[$1]}" | tr ' ' '\n' | grep . | median; }

# In-process: Google Benchmark's medians, in milliseconds.
"$build/bench/pastewren_bench" --benchmark_filter='^(ReadingFloor|ChooseTemplate)/100$' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >"$E2E_WORK/inprocess.csv"
while IFS=, read -r name _ time _; do
    case $name in
    '"ReadingFloor/100_median"') sample pick_floor "$time" ;;
    '"ChooseTemplate/100_median"') sample pick "$time" ;;
    esac
done <"$E2E_WORK/inprocess.csv"

start_desktop
make_program_folder
cp "$build/pastewren-clipboard-keeper" "$PROGRAM_DIR/"
mkdir -p "$PROGRAM_DIR/Templates"
printf 'Dear customer,\r\n' >"$PROGRAM_DIR/Templates/a letter.txt"
big="$PROGRAM_DIR/Templates/b big.txt"
head -c $((78 * 1024 * 1024)) /dev/urandom | base64 -w 76 >"$E2E_WORK/base64.txt"
head -c $((100 * 1024 * 1024)) "$E2E_WORK/base64.txt" >"$big"
rm "$E2E_WORK/base64.txt"
size=$(stat -c %s "$big")
# A program folder whose only template is a sparse terabyte, chosen at start and never read.
huge_dir=$E2E_WORK/huge
mkdir -p "$huge_dir/Templates"
copy_program "$huge_dir"
truncate -s 1T "$huge_dir/Templates/huge.txt"

whole_on_clipboard() { [ "$(xclip -selection clipboard -o 2>/dev/null | wc -c)" = "$size" ]; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Waits until the process has used no CPU for half a second: the strip idles at none.
settled() {
    local before
    before=$(cpu_ticks "$1")
    sleep 0.5
    while [ "$(cpu_ticks "$1")" != "$before" ]; do
        before=$(cpu_ticks "$1")
        sleep 0.5
    done
}
peak_mb() { awk '/VmHWM/ {printf "%.1f\n", $2 / 1024}' "/proc/$1/status"; }
keeper_pid() { "$selection_helper" owner CLIPBOARD 2>/dev/null; }

# Milliseconds from Copy, the big template chosen and shown, until xclip has read it whole; the
# peak memory of the strip and of the keeper then; the strip's peak before the choice, with a
# short template shown, too.
copy_run() {
    local t0 t1 keeper
    start_strip
    sleep 2
    sample memory_idle "$(peak_mb "$STRIP_PID")"
    click_strip 583 12
    expect_popup "the list did not open"
    xdotool key Down Return
    wait_menus_closed
    settled "$STRIP_PID" # read and shown: the Copy alone is timed
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    xdotool mousemove $((sx + 689)) $((sy + 10))
    t0=$(now_ms)
    xdotool mousedown 1 mouseup 1
    until whole_on_clipboard; do :; done
    t1=$(now_ms)
    sample copy $((t1 - t0))
    sample memory_strip "$(peak_mb "$STRIP_PID")"
    keeper=$(keeper_pid)
    sample memory_keeper "$(peak_mb "$keeper")"
    kill "$STRIP_PID"
    wait "$STRIP_PID" 2>/dev/null || true
    STRIP_PID=""
    kill "$keeper"
    while ! process_ended "$keeper"; do pause 0.01; done
}

# The same through xclip alone: the file piped into xclip -i, then read by xclip -o.
floor_run() {
    local t0 t1 pid
    t0=$(now_ms)
    # In the foreground (-quiet), so that it is the process killed below.
    cat "$big" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    pid=$!
    until whole_on_clipboard; do :; done
    t1=$(now_ms)
    sample copy_floor $((t1 - t0))
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# The strip's peak memory two seconds after it has shown, with a sparse terabyte as its template.
huge_run() {
    local letter_dir=$PROGRAM_DIR
    PROGRAM_DIR=$huge_dir
    start_strip
    sleep 2
    sample memory_huge "$(peak_mb "$STRIP_PID")"
    kill "$STRIP_PID"
    wait "$STRIP_PID" 2>/dev/null || true
    STRIP_PID=""
    PROGRAM_DIR=$letter_dir
}

for ((run = 0; run < runs; run++)); do
    floor_run
    copy_run
    huge_run
done

# One row: the two values to three significant digits (whole numbers from 100 up), and their ratio.
row() {
    awk -v what="$1" -v ours="$2" -v floor="$3" -v unit="$4" -v goal="$5" '
        function shown(v) { return v >= 100 ? sprintf("%.0f", v) : sprintf("%.3g", v) }
        BEGIN { printf "| %s | %s %s | %s %s | %.2fx | %s |\n", what, shown(ours), unit,
            shown(floor), unit, ours / floor, goal }'
}
row "a 100 MB template chosen until its text shows (read() + UTF-8 decode)" \
    "$(value pick)" "$(value pick_floor)" ms "at most 3x"
row "Copy of a 100 MB template until xclip has read it whole (cat into xclip -i, then xclip -o)" \
    "$(value copy)" "$(value copy_floor)" ms "at most 2x"
row "strip's peak memory copying a 100 MB template (the idle strip + 3x the text)" \
    "$(value memory_strip)" "$(awk -v idle="$(value memory_idle)" -v text="$size" \
        'BEGIN {print idle + 3 * text / 1048576}')" MB "at most 1x"
awk -v ours="$(value memory_huge)" -v idle="$(value memory_idle)" 'BEGIN {
    printf "| strip'"'"'s peak memory, a sparse 1 TB template chosen (a short one) | %.1f MB | %.1f MB | %+.1f MB | no more |\n",
        ours, idle, ours - idle }'
row "clipboard keeper's peak memory with that text (the text)" \
    "$(value memory_keeper)" "$(awk -v text="$size" 'BEGIN {print text / 1048576}')" MB \
    "about 1x"

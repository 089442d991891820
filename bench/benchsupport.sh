# Shared by the whole-process benchmarks: timing, medians, and quitting the strip on cue.
# Source it after tests/e2e/desktop.sh.

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
now_ms() { date +%s%3N; }

# A builtin pause, so that polling starts no process of its own.
exec {pause_fd}<> <(:)
pause() { read -r -t "$1" -u "$pause_fd" || true; }

# Milliseconds from the Yes to "Are you sure you wish to exit?" to the end of the running strip.
time_exit() {
    local t0 t1
    click_strip 704 10
    focus_dialog 'Are you sure\?'
    sleep 0.2
    t0=$(now_ms)
    xdotool key y
    while ! process_ended "$STRIP_PID"; do pause 0.001; done
    t1=$(now_ms)
    wait "$STRIP_PID" 2>/dev/null || true
    STRIP_PID=""
    echo $((t1 - t0))
}

# A program folder with this many templates: numbered empty ones, and "Dear customer", which
# holds the given file. Its path is printed. Needs `build`, the build folder.
library_with_letter() {
    local count=$1 letter=$2 dir=$E2E_WORK/lib-$1
    mkdir -p "$dir/Templates"
    copy_program "$dir"
    cp "$build/pastewren-clipboard-keeper" "$dir/"
    (cd "$dir/Templates" && seq -w 1 "$((count - 1))" | sed 's/$/.txt/' | xargs touch)
    cp "$letter" "$dir/Templates/Dear customer.txt"
    echo "$dir"
}

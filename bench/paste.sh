#!/usr/bin/env bash
# The paste that `pastewren --pick --paste` sends, timed on a private X desktop (Xvfb under
# openbox) beside what it is measured against, the two sides alternating, medians of RUNS runs
# (default 5), with 10 templates and with 100,000:
# - paste_key: in the open list of `pastewren --pick --paste`, "dear" typed and Enter pressed,
#   from Enter until the letter is in a GTK 3 text view, the window typed in when the command
#   started;
# - paste_floor: the same with `pastewren --pick`, and Ctrl+V typed (xdotool) into the same view
#   the moment the copy is on the clipboard, as XFixes tells another program.
# The view tells when the letter arrived (tests/e2e/gtk_typing.py adds a stamp at every change),
# on the clock the time of Enter is taken on (CLOCK_MONOTONIC, bench/pastewatch.py), so no
# polling of the view or of the clipboard adds to the times.
# Usage: bench/paste.sh BUILD_DIR      (a build with the benchmarks: build/tests)
# PASTE_CASES names the measurements to take, by their names below (all of them unless set).
# Prints one line per measurement: "name median-ms".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/paste.sh BUILD_DIR}" && pwd)
runs=${RUNS:-5}
# Read before the desktop's own environment is set up, which keeps no such name.
cases=${PASTE_CASES:-paste_key paste_floor paste_key_100k paste_floor_100k}
export PASTEWREN_BINARY=$build/pastewren
watch=$here/pastewatch.py
source "$here/../tests/e2e/desktop.sh"
source "$here/benchsupport.sh"
start_desktop

# One line, no line break: what the view holds is then the file's bytes exactly.
letter=$E2E_WORK/letter.txt
printf 'Dear customer, thank you for your letter of 3 May.' >"$letter"
size=$(stat -c %s "$letter")

# A program folder with this many templates, one of which, "Dear customer", holds the letter.
library() { library_with_letter "$1" "$letter"; }

# The window typed in: its text in one file, a stamp at each change in another.
text=$E2E_WORK/gtk-text
stamps=$E2E_WORK/gtk-stamps
/usr/bin/python3 "$here/../tests/e2e/gtk_typing.py" paste-here "$text" "$stamps" \
    2>"$E2E_WORK/gtk.log" &
E2E_PIDS+=($!)
GTK_WID=$(wait_window_named paste-here) || fail "the GTK window did not appear"

# The view empty, with the focus, and no stamps.
empty_view() {
    has_focus "$GTK_WID" || xdotool windowactivate "$GTK_WID" 2>/dev/null || true
    wait_for 40 has_focus "$GTK_WID" || fail "the GTK window did not get the focus"
    if [ -s "$text" ]; then
        xdotool key ctrl+a BackSpace
        wait_for 40 test ! -s "$text" || fail "the GTK view was not emptied"
    fi
    : >"$stamps"
}

# The stamp of the change that brought the letter, in arrival; false while there is none.
letter_arrived() {
    local ns bytes
    arrival=""
    while read -r ns bytes; do
        if [ "$bytes" = "$size" ]; then
            arrival=$ns
            return 0
        fi
    done <"$stamps"
    return 1
}

# One pick, timed from Enter until the view has the letter: with --paste (side "key"), or
# without it and Ctrl+V as soon as the copy is on the clipboard (side "floor"). Prints the
# milliseconds, or nothing when the letter never came.
paste_once() {
    local side=$1 t0 tries watcher=""
    empty_view
    # The strip learns that the last list let go of the keyboard 100 ms late (Qt waits that long
    # for the focus to come back), and then closes a list opened meanwhile: the next pick comes
    # after that, as a user's would.
    pause 0.3
    if [ "$side" = key ]; then
        "$PROGRAM_DIR/pastewren" --pick --paste
    else
        "$PROGRAM_DIR/pastewren" --pick
    fi
    expect_popup "--pick opened no list"
    wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
    xdotool type --delay 0 dear
    if [ "$side" = floor ]; then
        # Pressed and let go at once: as quick as another program can type it.
        /usr/bin/python3 "$watch" copied -- xdotool key --delay 0 ctrl+v >"$E2E_WORK/watch" &
        watcher=$!
        wait_for 40 grep -q ready "$E2E_WORK/watch" || fail "pastewatch.py does not listen"
    fi
    # Time for the list to find the letter (and for a listing of 100,000 to arrive): Enter alone
    # is timed. xdotool lets go of it 6 ms after the press (its default delay): the paste waits
    # for that, as for any key still down; the floor's Ctrl+V does not.
    pause 0.5
    t0=$(/usr/bin/python3 "$watch" stamp -- xdotool key Return)
    for ((tries = 0; tries < 1000; tries++)); do
        letter_arrived && break
        pause 0.005
    done
    if [ -n "$watcher" ]; then
        process_ended "$watcher" || kill "$watcher" 2>/dev/null || true
        wait "$watcher" 2>/dev/null || true
    fi
    wait_menus_closed
    [ -n "$arrival" ] || return 0
    cmp -s "$text" "$letter" || fail "$side: the view does not hold the letter: $(cat "$text")"
    awk -v t0="$t0" -v t1="$arrival" 'BEGIN { printf "%.2f\n", (t1 - t0) / 1e6 }'
}

# The same, made again when the letter never came, at most twice more; no time when it never
# does (the median is taken over the runs that pasted).
paste_time() {
    local ms try
    for try in 1 2 3; do
        ms=$(paste_once "$1")
        if [ -n "$ms" ]; then
            echo "$ms"
            return 0
        fi
        echo "bench/paste.sh: $1: the letter did not reach the view (try $try)" >&2
    done
}

stop() {
    answer_exit y >&2
    expect_exit 0 >&2
}

wanted() { [[ " $cases " == *" $1 "* ]]; }
declare -A samples
sample() { samples[$1]+="$2 "; }

# The strip of one library, running all its runs: a paste with the keeper started first, as the
# strip has it after its first copy, then the two sides in turn.
measure() {
    local templates=$1 suffix=$2 run
    wanted "paste_key$suffix" || wanted "paste_floor$suffix" || return 0
    PROGRAM_DIR=$(library "$templates")
    start_strip >&2
    paste_once key >/dev/null
    for ((run = 0; run < runs; run++)); do
        if wanted "paste_key$suffix"; then sample "paste_key$suffix" "$(paste_time key)"; fi
        if wanted "paste_floor$suffix"; then sample "paste_floor$suffix" "$(paste_time floor)"; fi
    done
    stop
}
measure 10 ""
measure 100000 _100k

for name in $cases; do
    values=$(tr ' ' '\n' <<<"${samples[$name]:-}" | grep . || true)
    [ -z "$values" ] || echo "$name $(median <<<"$values")"
done

#!/usr/bin/env bash
# The template list from the user's key, timed on a private X desktop (Xvfb under openbox) beside
# what it is measured against, the two sides alternating, medians of RUNS runs (default 5):
# - `pastewren --pick` to the running strip until its list is mapped, beside a click on the
#   list's button until the same list is mapped (10 templates);
# - the whole pick, from `pastewren --pick` to a typed word, Enter and the template on the
#   clipboard as another program reads it, with 100,000 templates beside 100, and with the same
#   100,000 in 1,000 groups (sub-folders) beside them in one folder.
# Usage: bench/pick.sh BUILD_DIR      (a build with the benchmarks: build/tests)
# PICK_CASES names the measurements to take, by their names below (all of them unless set):
# PICK_CASES="pick_whole_100k pick_whole_100k_groups" bench/pick.sh build/tests
# Prints one line per measurement: "name median-ms".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/pick.sh BUILD_DIR}" && pwd)
runs=${RUNS:-5}
# Read before the desktop's own environment is set up, which keeps no such name.
cases=${PICK_CASES:-pick_click_10 pick_key_10 pick_whole_100 pick_whole_100k pick_whole_100k_groups}
export PASTEWREN_BINARY=$build/pastewren
mapwatch=$build/bench/mapwatch
source "$here/../tests/e2e/desktop.sh"
source "$here/benchsupport.sh"
start_desktop

# A program folder with this many templates, one of which, "Dear customer", holds a letter.
printf 'Dear customer,\r\n' >"$E2E_WORK/letter.txt"
library() { library_with_letter "$1" "$E2E_WORK/letter.txt"; }

# Starts the strip of a program folder, and opens and closes its list once, so that it holds
# the whole listing when it is timed. What it reports goes to standard error, as do stop()'s.
launch() { start_timed_strip "$@" >&2; }
start_timed_strip() {
    PROGRAM_DIR=$1
    start_strip
    "$PROGRAM_DIR/pastewren" --pick
    expect_popup "--pick opened no list"
    wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
    xdotool key Escape
    wait_menus_closed
    sleep 0.3
}

# The same templates as library 100000, in groups of 100 in 1,000 sub-folders, "Dear customer"
# in one of them.
library_in_groups() {
    local dir=$E2E_WORK/lib-groups-$1
    mkdir -p "$dir/Templates"
    copy_program "$dir"
    cp "$build/pastewren-clipboard-keeper" "$dir/"
    (cd "$dir/Templates" && seq -w 0 999 | sed 's/^/group /' | xargs -d '\n' mkdir &&
        seq -w 1 "$(($1 - 1))" | awk '{ printf "group %03d/%s.txt\n", $1 % 1000, $1 }' |
        xargs -d '\n' touch)
    printf 'Dear customer,\r\n' >"$dir/Templates/group 500/Dear customer.txt"
    echo "$dir"
}

stop() {
    answer_exit y >&2
    expect_exit 0 >&2
}

# Milliseconds from `pastewren --pick` to the running strip's list being mapped.
pick_time() {
    local ms
    launch "$1"
    ms=$("$mapwatch" -- "$PROGRAM_DIR/pastewren" --pick)
    wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
    xdotool key Escape
    wait_menus_closed
    stop
    echo "${ms% *}"
}

# Milliseconds from a click on the list's button to the list being mapped.
click_time() {
    local ms
    launch "$1"
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    xdotool mousemove $((sx + 583)) $((sy + 12))
    sleep 0.3
    ms=$("$mapwatch" -- xdotool mousedown 1 mouseup 1)
    xdotool key Escape
    wait_menus_closed
    stop
    echo "${ms% *}"
}

# Milliseconds from `pastewren --pick` until another program reads the letter from the
# clipboard, with "dear" typed and Enter pressed as soon as the list shows. A run whose letter
# never comes (the Copy dropped) is said on standard error and made again, at most twice more.
whole_pick_time() {
    local t0 t1 deadline try
    for try in 1 2 3; do
        launch "$1"
        # Another program copies a byte: whatever an earlier run left on the clipboard goes.
        printf x | xclip -selection clipboard -i
        until [ "$(xclip -selection clipboard -o 2>/dev/null)" = x ]; do :; done
        t0=$(now_ms)
        "$mapwatch" -- "$PROGRAM_DIR/pastewren" --pick >/dev/null
        xdotool type --delay 0 dear
        xdotool key Return
        deadline=$((t0 + 5000))
        until [ "$(xclip -selection clipboard -o 2>/dev/null | wc -c)" = 16 ] ||
            [ "$(now_ms)" -gt "$deadline" ]; do :; done
        t1=$(now_ms)
        wait_menus_closed
        stop
        if [ "$t1" -le "$deadline" ]; then
            echo $((t1 - t0))
            return 0
        fi
        echo "bench/pick.sh: the pick in $(basename "$1") copied nothing (try $try)" >&2
    done
    # No time: the median is taken over the runs that copied.
}

wanted() { [[ " $cases " == *" $1 "* ]]; }
if wanted pick_click_10 || wanted pick_key_10; then ten=$(library 10); fi
if wanted pick_whole_100; then hundred=$(library 100); fi
if wanted pick_whole_100k; then hundredk=$(library 100000); fi
if wanted pick_whole_100k_groups; then hundredk_groups=$(library_in_groups 100000); fi

declare -A samples
sample() { samples[$1]+="$2 "; }
for ((run = 0; run < runs; run++)); do
    if wanted pick_click_10; then sample pick_click_10 "$(click_time "$ten")"; fi
    if wanted pick_key_10; then sample pick_key_10 "$(pick_time "$ten")"; fi
    if wanted pick_whole_100; then sample pick_whole_100 "$(whole_pick_time "$hundred")"; fi
    if wanted pick_whole_100k; then sample pick_whole_100k "$(whole_pick_time "$hundredk")"; fi
    if wanted pick_whole_100k_groups; then
        sample pick_whole_100k_groups "$(whole_pick_time "$hundredk_groups")"
    fi
done
for name in $cases; do
    values=$(tr ' ' '\n' <<<"${samples[$name]:-}" | grep . || true)
    [ -z "$values" ] || echo "$name $(median <<<"$values")"
done

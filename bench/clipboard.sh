#!/usr/bin/env bash
# The X11 clipboard's owner, measured on a private X desktop (Xvfb under openbox) with a 10 MB
# text: how long quitting takes with it copied, beside quitting with a short text copied; how fast
# xclip reads it from the owner while the strip runs and after it has ended,
# beside an xclip-to-xclip transfer of the same file (medians of RUNS runs, default 5, the sides
# alternating); the owner's memory before, during and after the readers that break the rules
# and the clients that attack it (tests/e2e/hostile_reader.py), and how fast xclip reads beside
# 260 transfers never read; and the owner's memory with a text of 4 GiB announced on its channel
# (tests/e2e/keeper_channel.py).
# Usage: bench/clipboard.sh BUILD_DIR. Prints one line per measurement: "name value".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/clipboard.sh BUILD_DIR}" && pwd)
runs=${RUNS:-5}
export PASTEWREN_BINARY=$build/pastewren
selection_helper=$build/tests/e2e/selection_helper
hostile=$here/../tests/e2e/hostile_reader.py
source "$here/../tests/e2e/desktop.sh"
source "$here/benchsupport.sh"
start_desktop

make_program_folder
cp "$build/pastewren-clipboard-keeper" "$PROGRAM_DIR/"
mkdir -p "$PROGRAM_DIR/Templates"
big=$PROGRAM_DIR/Templates/big.txt
head -c $((8 * 1024 * 1024)) /dev/urandom | base64 -w 76 >"$E2E_WORK/base64.txt"
head -c $((10 * 1024 * 1024)) "$E2E_WORK/base64.txt" >"$big"
size=$(stat -c %s "$big")

# Milliseconds for xclip to read the whole clipboard; a read that hangs fails after 60 s.
read_ms() {
    local t0 t1 got
    t0=$(now_ms)
    got=$(timeout 60 xclip -selection clipboard -o | wc -c)
    t1=$(now_ms)
    [ "$got" = "$size" ] || fail "xclip read $got bytes, not $size"
    echo $((t1 - t0))
}

# The floor: the same read from xclip serving the file.
floor_ms() {
    local pid ms
    xclip -selection clipboard -i -quiet "$big" >/dev/null 2>&1 &
    pid=$!
    wait_for 50 sh -c '[ -n "$(xclip -selection clipboard -o -t TARGETS 2>/dev/null)" ]'
    ms=$(read_ms)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$ms"
}

keeper_pid() { "$selection_helper" owner CLIPBOARD 2>/dev/null; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }

copy_big() {
    start_strip
    click_strip 689 10
    wait_for 100 sh -c "[ \"\$(xclip -selection clipboard -o 2>/dev/null | wc -c)\" = $size ]" ||
        fail "the text did not reach the clipboard"
}

exit_strip() { exit_with_yes >&2; }

# A program folder whose one template is a short letter.
letter_dir=$E2E_WORK/letter
mkdir -p "$letter_dir/Templates"
copy_program "$letter_dir"
cp "$build/pastewren-clipboard-keeper" "$letter_dir/"
printf 'Dear customer,\r\n' >"$letter_dir/Templates/letter.txt"
big_dir=$PROGRAM_DIR

# Milliseconds from the Yes to "Are you sure you wish to exit?" to the program's end, with the
# folder's template copied.
exit_ms() {
    local expected
    PROGRAM_DIR=$1
    expected=$(stat -c %s "$PROGRAM_DIR"/Templates/*.txt)
    start_strip
    click_strip 689 10
    wait_for 100 sh -c "[ \"\$(xclip -selection clipboard -o 2>/dev/null | wc -c)\" = $expected ]" ||
        fail "the text did not reach the clipboard"
    sleep 0.3
    time_exit
    PROGRAM_DIR=$big_dir
}

declare -A samples
sample() { samples[$1]+="$2 "; }

for ((run = 0; run < runs; run++)); do
    sample exit_short "$(exit_ms "$letter_dir")"
    sample exit_10mb "$(exit_ms "$big_dir")"
done

for ((run = 0; run < runs; run++)); do
    sample read_floor "$(floor_ms)"
    copy_big
    sample read_running "$(read_ms)"
    exit_strip
    sample read_after_exit "$(read_ms)"
    kill "$(keeper_pid)" 2>/dev/null || true
    sleep 0.2
done

# The owner's memory with the text, the most it reaches while the readers that break the rules
# do their worst (sampled while each holds on), and once they have gone (stalled transfers end
# after 5 s).
copy_big
keeper=$(keeper_pid)
sleep 0.5
before=$(rss_kb "$keeper")
peak=$before
note_peak() {
    local now
    now=$(rss_kb "$keeper")
    [ "$now" -gt "$peak" ] && peak=$now
    return 0
}
for args in "string-readers 20" "multiple 40" "multiple 100"; do
    /usr/bin/python3 "$hostile" $args >"$E2E_WORK/hostile.out" &
    pid=$!
    wait_for 300 grep -q ready "$E2E_WORK/hostile.out" || fail "hostile reader: $args"
    note_peak
    xclip -selection clipboard -o >/dev/null
    note_peak
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
/usr/bin/python3 "$hostile" no-window 15
note_peak
/usr/bin/python3 "$hostile" multiple-garbage
note_peak
peak_hwm=$(awk '/VmHWM/ {print $2}' "/proc/$keeper/status")
[ "$peak_hwm" -gt "$peak" ] && peak=$peak_hwm
readers_peak=$peak
sleep 6
after=$(rss_kb "$keeper")

# The same for the clients that attack the owner (tests/e2e/keeper_attacks.sh): requests naming
# its own window, 260 transfers never read of each kind (xclip reads beside them, timed), five
# MULTIPLE requests of 1,024 pairs, SelectionClear events sent by a client; and once they have
# gone.
attacked_before=$after
peak=$attacked_before
/usr/bin/python3 "$hostile" own-window UTF8_STRING STRING TEXT TARGETS MULTIPLE
note_peak
for args in "readers UTF8_STRING 260" "readers STRING 260" "multiple-flood 5 1024 4"; do
    /usr/bin/python3 "$hostile" $args >"$E2E_WORK/hostile.out" &
    pid=$!
    wait_for 600 grep -q ready "$E2E_WORK/hostile.out" || fail "hostile client: $args"
    note_peak
    if [ "$args" = "readers UTF8_STRING 260" ]; then
        for ((run = 0; run < runs; run++)); do
            sample read_beside_stalled "$(read_ms)"
        done
    else
        xclip -selection clipboard -o >/dev/null
    fi
    note_peak
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
/usr/bin/python3 "$hostile" fake-clear
note_peak
[ "$(keeper_pid)" = "$keeper" ] || fail "the owner did not survive the attacks"
attacked_peak=$peak
sleep 6
attacked_after=$(rss_kb "$keeper")
exit_strip

# The owner's memory with a short text, and with a text of 4 GiB announced of which 10 bytes came.
/usr/bin/python3 "$here/../tests/e2e/keeper_channel.py" memory "$build/pastewren-clipboard-keeper"

for name in exit_short exit_10mb read_floor read_running read_after_exit read_beside_stalled; do
    echo "$name $(tr ' ' '\n' <<<"${samples[$name]}" | grep . | median)"
done
echo "owner_memory_before $(awk -v k="$before" 'BEGIN {printf "%.1f", k / 1024}')"
echo "owner_memory_peak $(awk -v k="$readers_peak" 'BEGIN {printf "%.1f", k / 1024}')"
echo "owner_memory_after $(awk -v k="$after" 'BEGIN {printf "%.1f", k / 1024}')"
echo "owner_memory_attacked_before $(awk -v k="$attacked_before" 'BEGIN {printf "%.1f", k / 1024}')"
echo "owner_memory_attacked_peak $(awk -v k="$attacked_peak" 'BEGIN {printf "%.1f", k / 1024}')"
echo "owner_memory_attacked_after $(awk -v k="$attacked_after" 'BEGIN {printf "%.1f", k / 1024}')"

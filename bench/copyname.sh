#!/usr/bin/env bash
# `pastewren --copy NAME`, timed on a private X desktop (Xvfb under openbox) from the command's
# start until another program (xclip -o) reads the whole template, a letter of 4 KB among 10
# templates: with a strip running, which copies it, and with none, where the program copies it
# by itself and hands it to the clipboard keeper; beside `xclip -i` of the same file until
# `xclip -o` reads it. The three sides alternate; medians of RUNS runs (default 5).
# Usage: bench/copyname.sh BUILD_DIR      (a build with the benchmarks: build/tests)
# Prints one line per measurement: "name median-ms".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/copyname.sh BUILD_DIR}" && pwd)
runs=${RUNS:-5}
export PASTEWREN_BINARY=$build/pastewren
source "$here/../tests/e2e/desktop.sh"
source "$here/benchsupport.sh"
start_desktop

make_program_folder
cp "$build/pastewren-clipboard-keeper" "$PROGRAM_DIR/"
mkdir -p "$PROGRAM_DIR/Templates"
(cd "$PROGRAM_DIR/Templates" && seq -w 1 9 | sed 's/$/.txt/' | xargs touch)
letter=$PROGRAM_DIR/Templates/Dear\ customer.txt
head -c 3072 /dev/urandom | base64 -w 76 | head -c 4096 >"$letter"
size=$(stat -c %s "$letter")

clipboard_size() { xclip -selection clipboard -o 2>/dev/null | wc -c; }

# Another program copies a byte, so that what an earlier side left on the clipboard goes (a
# clipboard keeper ends with it), and the clipboard is seen to hold it.
take_clipboard() {
    printf x | xclip -selection clipboard -i
    until [ "$(clipboard)" = x ]; do :; done
}

# Polls until xclip reads the letter whole, at most 10 s after t0; prints the milliseconds.
until_read() {
    local t0=$1 t1
    until [ "$(clipboard_size)" = "$size" ]; do
        [ "$(now_ms)" -le $((t0 + 10000)) ] || fail "the letter did not reach the clipboard"
    done
    t1=$(now_ms)
    cmp -s <(clipboard) "$letter" || fail "the clipboard does not hold the letter byte for byte"
    echo $((t1 - t0))
}

# Milliseconds from `pastewren --copy "Dear customer"` until xclip reads the letter; the command
# must end with status 0, having said nothing.
copy_ms() {
    local t0 pid ms status=0
    take_clipboard
    t0=$(now_ms)
    "$PROGRAM_DIR/pastewren" --copy "Dear customer" >"$E2E_WORK/copy.out" 2>&1 &
    pid=$!
    ms=$(until_read "$t0")
    wait "$pid" || status=$?
    [ "$status" = 0 ] && [ ! -s "$E2E_WORK/copy.out" ] ||
        fail "--copy: status $status: $(cat "$E2E_WORK/copy.out")"
    echo "$ms"
}

# The floor: xclip serving the same file until another xclip reads it.
xclip_ms() {
    local t0 pid ms
    take_clipboard
    t0=$(now_ms)
    # In the foreground (-quiet), so that it is the process ended below.
    xclip -quiet -selection clipboard -i "$letter" >/dev/null 2>&1 &
    pid=$!
    ms=$(until_read "$t0")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$ms"
}

declare -A samples
sample() { samples[$1]+="$2 "; }
for ((run = 0; run < runs; run++)); do
    sample copy_name_xclip "$(xclip_ms)"
    sample copy_name_alone "$(copy_ms)"
    start_strip >&2
    sleep 0.3
    sample copy_name_strip "$(copy_ms)"
    answer_exit y >&2
    expect_exit 0 >&2
done
for name in copy_name_xclip copy_name_strip copy_name_alone; do
    echo "$name $(tr ' ' '\n' <<<"${samples[$name]}" | grep . | median)"
done

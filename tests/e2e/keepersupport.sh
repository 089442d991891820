# Shared by the clipboard keeper's end-to-end tests: the program folder with the keeper beside
# the program, ways to see the keeper from outside, and the programs that paste. Source it
# instead of desktop.sh.
source "$(dirname "$0")/desktop.sh"
: "${PASTEWREN_KEEPER:?the clipboard keeper program to test}"
: "${SELECTION_HELPER:?the selection helper program}"
E2E_DIR=$(cd "$(dirname "$0")" && pwd)
# Debian's Python, which has python3-gi and python3-xlib, whatever python3 comes first in PATH.
E2E_PYTHON=/usr/bin/python3

# As a build leaves it, and as a copy of the program folder carries it: the keeper beside, and
# an empty Templates folder, T, for the test to fill.
make_keeper_program_folder() {
    make_program_folder
    cp "$PASTEWREN_KEEPER" "$PROGRAM_DIR/"
    T=$PROGRAM_DIR/Templates
    mkdir -p "$T"
}

# The keepers of this test's program: the running processes of the keeper file in its folder
# (or of the file KEEPER_FILE names), one process id a line.
keepers() {
    local file=${KEEPER_FILE:-$PROGRAM_DIR/pastewren-clipboard-keeper}
    find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$file" 2>/dev/null | cut -d/ -f3
}

no_keepers() { [ -z "$(keepers)" ]; }

# Ended, or ended and not yet reaped: this container's first process may never reap orphans.
process_gone() {
    [ ! -e "/proc/$1/stat" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]
}

# Waits for the one keeper to own the clipboard, and prints its process id.
expect_keeper() {
    local i found owner
    for ((i = 0; i < 100; i++)); do
        found=$(keepers)
        owner=$("$SELECTION_HELPER" owner CLIPBOARD 2>/dev/null || true)
        if [ -n "$found" ] && [ "$found" = "$owner" ]; then
            pass "a keeper ($found) owns the clipboard" >&2
            echo "$found"
            return 0
        fi
        sleep 0.05
    done
    fail "no keeper owns the clipboard (keepers: '$found', owner: '$owner')"
}

# Starts the strip (of the program given, or of the program folder), copies the first template,
# which must be the given file, and quits through Exit, Yes.
copy_and_quit() {
    local file=$1 what=$2
    start_strip ${3:+"$3"}
    click_strip 689 10
    expect_clipboard_file "$file" "$what"
    exit_with_yes
}

# Starts a clipboard manager (the command given), which prints "ready" to the given file once it
# owns CLIPBOARD_MANAGER.
start_manager() {
    local out=$1
    shift
    "$@" >"$out" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 50 grep -q ready "$out" || fail "the clipboard manager $* did not start"
}

# Another program puts this text on the clipboard, and keeps serving it until stopped.
other_program_copies() {
    printf %s "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    OTHER_PID=$!
    E2E_PIDS+=("$OTHER_PID")
    wait_for 50 sh -c "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = '$1' ]" ||
        fail "another program could not copy '$1'"
}

stop_other_program() {
    kill "$OTHER_PID" 2>/dev/null || true
    wait "$OTHER_PID" 2>/dev/null || true
}

# Two programs read the clipboard at the same time; both must get every byte of the file.
expect_readers_at_once() {
    local file=$1 what=$2 first second
    clipboard >"$E2E_WORK/reader1" &
    first=$!
    clipboard >"$E2E_WORK/reader2" &
    second=$!
    wait "$first" || fail "$what: the first reader failed"
    wait "$second" || fail "$what: the second reader failed"
    cmp -s "$E2E_WORK/reader1" "$file" && cmp -s "$E2E_WORK/reader2" "$file" ||
        fail "$what: a reader got other bytes"
    pass "$what"
}

# Picks the last template of the list.
choose_last_template() {
    click_strip 583 12
    expect_popup "the list did not open"
    xdotool key End Return
    sleep 0.3
}

# Picks the first template of the list.
choose_first_template() {
    click_strip 583 12
    expect_popup "the list did not open"
    xdotool key Home Return
    sleep 0.3
}

# The programs that paste, each printing the text it gets: xclip and xsel, a GTK 3 program and a
# Qt program (QT_READER).
read_xclip() { xclip -selection clipboard -o; }
read_xsel() { xsel --clipboard --output; }
read_gtk() { NO_AT_BRIDGE=1 "$E2E_PYTHON" "$E2E_DIR/gtk_reader.py" 2>>"$E2E_WORK/gtk.log"; }
read_qt() { "${QT_READER:?the Qt reader program}" 2>>"$E2E_WORK/qt.log"; }

# Every one of them gets exactly the file's bytes, at its first try.
expect_every_reader() {
    local file=$1 when=$2 reader
    for reader in xclip xsel gtk qt; do
        expect_pasted_bytes 1 "read_$reader" "$file" "$reader, $when"
    done
}

# A text of CR LF lines with non-ASCII characters, of at least the given size in bytes.
make_large_letter() {
    local file=$1 size=$2 line
    line=$(printf 'Dear customer, Gr\xc3\xbc\xc3\x9fe \xe2\x9c\x93 \xf0\x9f\x98\x80 %s\r' "$(head -c 30 /dev/zero | tr '\0' x)")
    yes "$line" | head -n $((size / ${#line} + 1)) >"$file"
}

# Picks the template at this place of the list, the first being 0.
choose_template() {
    local keys=(Home) i
    for ((i = 0; i < $1; i++)); do
        keys+=(Down)
    done
    click_strip 583 12
    expect_popup "the list did not open"
    xdotool key "${keys[@]}" Return
    sleep 0.3
}

# The clipboard holds the file's bytes; a reader that gets no answer gives up after 2 s.
clipboard_is() { timeout 2 xclip -selection clipboard -o 2>/dev/null | cmp -s - "$1"; }

# Copy, and the chosen template reaches the clipboard within a second, kept by the given keeper
# (or by a keeper, given none): not taken over by Qt's clipboard because the keeper did not
# answer, nor by a new keeper.
expect_copy_within_1s() {
    local file=$1 keeper=$2 what=$3 sx sy t0 ms owner
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    xdotool mousemove $((sx + 689)) $((sy + 10))
    t0=$(date +%s%3N)
    wm_click 1
    wait_for 50 clipboard_is "$file" || fail "$what: Copy did not reach the clipboard"
    ms=$(($(date +%s%3N) - t0))
    [ "$ms" -le 1000 ] || fail "$what: Copy took $ms ms to reach the clipboard"
    owner=$(expect_keeper)
    [ -z "$keeper" ] || [ "$owner" = "$keeper" ] ||
        fail "$what: the keeper no longer owns the clipboard"
    pass "$what: Copy reaches the clipboard in $ms ms"
}

# xclip reads exactly the file's bytes within 2 s.
expect_read_within_2s() {
    local file=$1 what=$2
    timeout 2 xclip -selection clipboard -o >"$E2E_WORK/read" 2>/dev/null ||
        fail "$what: xclip got nothing within 2 s"
    cmp -s "$E2E_WORK/read" "$file" ||
        fail "$what: xclip got $(stat -c %s "$E2E_WORK/read") bytes, not the $(stat -c %s "$file") of $file"
    pass "$what: xclip reads the text within 2 s"
}

# A field of /proc/PID/status (VmRSS, VmHWM, VmSize), in kB.
memory_kb() { awk -v field="$2:" '$1 == field {print $2}' "/proc/$1/status"; }

# Lets the keeper's address space grow by this many MB beyond what it has now: what breaks the
# bound makes its allocations fail instead of going unseen.
limit_keeper_memory() {
    prlimit --pid "$1" --as=$((($(memory_kb "$1" VmSize) + $2 * 1024) * 1024)) ||
        fail "cannot limit the keeper's memory"
}

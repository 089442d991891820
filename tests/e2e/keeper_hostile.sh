# Readers that break the rules get nothing, and neither make the clipboard's owner grow nor take
# the text from anyone else: the owner runs under a memory limit that one copy of the text per
# reader would break, and after each kind of reader xclip still gets every byte.
source "$(dirname "$0")/keepersupport.sh"
start_desktop
make_keeper_program_folder
make_large_letter "$T/a large letter.txt" $((6 * 1024 * 1024))
# Under AddressSanitizer freed memory is held back for a while; here it must go back at once.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=1

start_strip
click_strip 689 10
expect_clipboard_file "$T/a large letter.txt" "Copy puts the large letter on the clipboard"
keeper=$(expect_keeper)
# Room for the text's Latin-1 form and some more, not for one form per reader.
size=$(awk '/VmSize/ {print $2 * 1024}' "/proc/$keeper/status")
prlimit --pid "$keeper" --as=$((size + 40 * 1024 * 1024)) || fail "cannot limit the keeper's memory"

# A reader that holds on: started, answered, and ended once xclip has read the text beside it.
holding_reader() {
    local what=$1 pid
    shift
    "$E2E_PYTHON" "$E2E_DIR/hostile_reader.py" "$@" >"$E2E_WORK/hostile.out" 2>"$E2E_WORK/hostile.err" &
    pid=$!
    E2E_PIDS+=("$pid")
    wait_for 300 grep -q ready "$E2E_WORK/hostile.out" ||
        fail "$what: $(cat "$E2E_WORK/hostile.err")"
    expect_pasted_bytes 1 read_xclip "$T/a large letter.txt" "xclip gets the text beside $what"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

reader_ends() {
    local what=$1
    shift
    "$E2E_PYTHON" "$E2E_DIR/hostile_reader.py" "$@" 2>"$E2E_WORK/hostile.err" ||
        fail "$what: $(cat "$E2E_WORK/hostile.err")"
    process_gone "$keeper" && fail "$what: the keeper has ended"
    expect_pasted_bytes 1 read_xclip "$T/a large letter.txt" "xclip gets the text after $what"
}

holding_reader "20 readers asking for STRING that never read" string-readers 20
holding_reader "a MULTIPLE of 40 STRING pairs never read" multiple 40
holding_reader "a MULTIPLE of 100 STRING pairs never read" multiple 100
reader_ends "15 requests naming a window that does not exist" no-window 15
reader_ends "MULTIPLE lists that break the rules" multiple-garbage
process_gone "$keeper" && fail "the keeper has ended"
[ "$(expect_keeper)" = "$keeper" ] || fail "another program owns the clipboard"

# And it still serves everyone once the strip has ended.
exit_with_yes
[ "$(expect_keeper)" = "$keeper" ] || fail "the keeper did not go on after the strip ended"
expect_pasted_bytes 1 read_xclip "$T/a large letter.txt" "xclip gets the text after the strip has ended"
expect_pasted_bytes 1 read_xsel "$T/a large letter.txt" "xsel gets the text after the strip has ended"

# Nothing another X client does stops the clipboard keeper serving the others, makes it hang,
# ends it or makes it grow: a request that names the keeper's own window, INCR transfers that are
# never read, a MULTIPLE that names the text a thousand times, SelectionClear events of a client's
# own making. After each, xclip reads the exact text within 2 s and the strip's next Copy reaches
# the clipboard within 1 s, through the same keeper, which stays within its memory bound.
source "$(dirname "$0")/keepersupport.sh"
start_desktop
make_keeper_program_folder
make_large_letter "$T/a large.txt" $((3 * 1024 * 1024))
yes 'Dear customer, thank you for your letter.' | head -c 1000000 >"$T/b million.txt"
printf 'Dear customer,\r\nGr\xc3\xbc\xc3\x9fe\r\n' >"$T/c letter.txt"
printf 'Kind regards\r\n' >"$T/d note.txt"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=1

hostile() { "$E2E_PYTHON" "$E2E_DIR/hostile_reader.py" "$@"; }

# A client that does its worst and ends.
attack() {
    local what=$1
    shift
    hostile "$@" 2>"$E2E_WORK/hostile.err" || fail "$what: $(cat "$E2E_WORK/hostile.err")"
    process_gone "$keeper" && fail "$what: the keeper has ended"
    pass "$what: the keeper goes on"
}

# A client that does its worst and holds on until stopped.
HOSTILE_PID=""
attack_and_hold() {
    local what=$1 i
    shift
    # Started as the job itself, not in a subshell, so that stopping it stops the client and
    # what it holds.
    "$E2E_PYTHON" "$E2E_DIR/hostile_reader.py" "$@" >"$E2E_WORK/hostile.out" \
        2>"$E2E_WORK/hostile.err" &
    HOSTILE_PID=$!
    E2E_PIDS+=("$HOSTILE_PID")
    for ((i = 0; i < 1200; i++)); do
        grep -q ready "$E2E_WORK/hostile.out" && break
        process_gone "$HOSTILE_PID" && break
        sleep 0.05
    done
    if ! grep -q ready "$E2E_WORK/hostile.out"; then
        process_gone "$HOSTILE_PID" || fail "$what: the client had no answer within 60 s"
        local status=0
        wait "$HOSTILE_PID" || status=$?
        fail "$what: the client ended with status $status: $(cat "$E2E_WORK/hostile.err")"
    fi
    process_gone "$keeper" && fail "$what: the keeper has ended"
    pass "$what: the keeper goes on"
}

stop_holding() {
    kill "$HOSTILE_PID"
    wait "$HOSTILE_PID" 2>/dev/null || true
}

start_strip
choose_template 0
click_strip 689 10
expect_clipboard_file "$T/a large.txt" "Copy puts the large text on the clipboard"
keeper=$(expect_keeper)
# The text once, its Latin-1 form once, and room to spare; never a form per reader.
limit_keeper_memory "$keeper" 40
with_text=$(memory_kb "$keeper" VmRSS)

# Requests that name the keeper's own window, as if it asked itself: every target of the large
# text (sent in pieces), then STRING and TEXT of a short one.
attack "the keeper's own window asks for the large text" \
    own-window UTF8_STRING text/plain STRING TEXT TARGETS TIMESTAMP MULTIPLE
expect_read_within_2s "$T/a large.txt" "the keeper's own window asked for the large text"
choose_template 2
expect_copy_within_1s "$T/c letter.txt" "$keeper" "the keeper's own window asked for the large text"
attack "the keeper's own window asks for the letter" own-window STRING TEXT UTF8_STRING
expect_read_within_2s "$T/c letter.txt" "the keeper's own window asked for the letter"
choose_template 3
expect_copy_within_1s "$T/d note.txt" "$keeper" "the keeper's own window asked for the letter"

# More INCR transfers than the keeper keeps, none ever read, from one client.
choose_template 0
click_strip 689 10
expect_clipboard_file "$T/a large.txt" "Copy puts the large text on the clipboard again"
for target in UTF8_STRING STRING; do
    attack_and_hold "260 $target transfers never read" readers "$target" 260
    expect_read_within_2s "$T/a large.txt" "beside 260 $target transfers never read"
    stop_holding
done

# MULTIPLE requests of 1,024 UTF8_STRING pairs each: each converts the text a few times only,
# and the X server is not made to hold it a thousand times.
choose_template 1
click_strip 689 10
expect_clipboard_file "$T/b million.txt" "Copy puts a text of 1,000,000 bytes on the clipboard"
xserver=${E2E_PIDS[0]}
server_before=$(memory_kb "$xserver" VmRSS)
attack_and_hold "5 MULTIPLE requests of 1,024 pairs" multiple-flood 5 1024 4
expect_read_within_2s "$T/b million.txt" "beside 5 MULTIPLE requests of 1,024 pairs"
server_during=$(memory_kb "$xserver" VmRSS)
[ $((server_during - server_before)) -le $((64 * 1024)) ] ||
    fail "the X server grew by $((server_during - server_before)) kB for 5 MULTIPLE requests"
pass "the X server grew by $((server_during - server_before)) kB for 5 MULTIPLE requests"
stop_holding

# SelectionClear events sent by a client, as if another program had copied.
attack "SelectionClear events of a client's own making" fake-clear
[ "$(expect_keeper)" = "$keeper" ] || fail "the keeper let go of the clipboard for a sent event"
expect_read_within_2s "$T/b million.txt" "after SelectionClear events of a client's own making"

# Through all of it, the keeper held the text it had and its Latin-1 form, and little else.
peak=$(memory_kb "$keeper" VmHWM)
large=$(($(stat -c %s "$T/a large.txt") / 1024))
[ "$peak" -le $((with_text + large + 16 * 1024)) ] ||
    fail "the keeper reached $peak kB, with $with_text kB for the text of $large kB"
pass "the keeper reached $peak kB at most, with $with_text kB for the text of $large kB"

choose_template 2
expect_copy_within_1s "$T/c letter.txt" "$keeper" "after every attack"
exit_with_yes

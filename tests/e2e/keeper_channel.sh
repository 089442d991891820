# The strip's channel to the clipboard keeper, broken the ways a strip can break it: a length of
# 4 GiB, a strip killed in the middle of a text, garbage. The keeper ends that channel (or finds
# it ended), never its clipboard: it goes on serving what it owns, and frees what it had of the
# text that never came.
source "$(dirname "$0")/keepersupport.sh"
start_desktop
make_keeper_program_folder
# Under AddressSanitizer freed memory is held back for a while; here it must go back at once. An
# allocation the memory limit refuses fails, as it does without the sanitizer, where the keeper
# ends that channel and goes on.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=1:allocator_may_return_null=1

# Driven directly through its socket, under a memory limit.
"$E2E_PYTHON" "$E2E_DIR/keeper_channel.py" broken "$PROGRAM_DIR/pastewren-clipboard-keeper" ||
    fail "a broken channel"

# The real strip, killed while it hands over a large text: the keeper, stopped meanwhile, finds
# the text cut off when it wakes.
printf 'Dear customer,\r\nGr\xc3\xbc\xc3\x9fe\r\n' >"$T/a letter.txt"
make_large_letter "$T/b large.txt" $((30 * 1024 * 1024))
printf 'Kind regards\r\n' >"$T/c note.txt"
start_strip
choose_template 0
click_strip 689 10
expect_clipboard_file "$T/a letter.txt" "Copy puts the letter on the clipboard"
keeper=$(expect_keeper)
limit_keeper_memory "$keeper" 40
with_letter=$(memory_kb "$keeper" VmRSS)
choose_template 1
kill -STOP "$keeper"
click_strip 689 10
sleep 1
kill -KILL "$STRIP_PID"
wait "$STRIP_PID" 2>/dev/null || true
STRIP_PID=""
kill -CONT "$keeper"
sleep 0.5
process_gone "$keeper" && fail "the keeper ended with the strip killed in the middle of a text"
expect_read_within_2s "$T/a letter.txt" "the strip killed in the middle of a large text"
now=$(memory_kb "$keeper" VmRSS)
[ "$now" -le $((with_letter + 8 * 1024)) ] ||
    fail "the keeper holds $now kB, with $with_letter kB for the letter"
pass "the keeper holds $now kB, with $with_letter kB for the letter"

# A new strip's Copy: a keeper of its own takes the clipboard, and the old one ends.
start_strip
choose_template 2
expect_copy_within_1s "$T/c note.txt" "" "a new strip"
wait_for 50 process_gone "$keeper" || fail "the old keeper did not end when the new one copied"
pass "the old keeper ends when the new one copies"
exit_with_yes

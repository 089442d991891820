# Every program that pastes gets the exact bytes the strip copied, CR LF and non-ASCII kept, a text
# of several megabytes too, while the strip runs and after it has ended: xclip, xsel (which
# reads at most 4,000,000 bytes of one property), GTK 3 (which turns CR LF into LF when it reads
# text/plain;charset=utf-8) and Qt.
source "$(dirname "$0")/keepersupport.sh"
start_desktop
make_keeper_program_folder
printf 'Dear customer,\r\nGr\xc3\xbc\xc3\x9fe \xe2\x9c\x93 \xf0\x9f\x98\x80\r\n' >"$T/a letter.txt"
make_large_letter "$T/b large.txt" $((4500 * 1024))

# One keeper owns each text from its Copy, while the strip runs.
start_strip
choose_last_template
click_strip 689 10
expect_clipboard_file "$T/b large.txt" "Copy puts the large text on the clipboard"
keeper=$(expect_keeper)
expect_every_reader "$T/b large.txt" "the large text while the strip runs"
choose_first_template
click_strip 689 10
expect_clipboard_file "$T/a letter.txt" "Copy puts the letter on the clipboard"
[ "$(expect_keeper)" = "$keeper" ] || fail "another keeper serves the second Copy"
expect_every_reader "$T/a letter.txt" "the letter while the strip runs"

# The same owner goes on after the strip has ended.
exit_with_yes
[ "$(expect_keeper)" = "$keeper" ] || fail "another keeper serves the letter after exit"
expect_every_reader "$T/a letter.txt" "the letter after the strip has ended"

# A new strip starts a keeper of its own; the old one ends when it copies.
start_strip
choose_last_template
click_strip 689 10
expect_clipboard_file "$T/b large.txt" "Copy puts the large text on the clipboard again"
wait_for 50 process_gone "$keeper" || fail "the first keeper did not end when the new one took the clipboard"
exit_with_yes
keeper=$(expect_keeper)
expect_every_reader "$T/b large.txt" "the large text after the strip has ended"

# A reader in the middle of the large text when another program copies still gets all of it from
# the keeper, which ends once it has.
"$E2E_PYTHON" "$E2E_DIR/paused_reader.py" >"$E2E_WORK/paused" 2>"$E2E_WORK/paused.err" &
reader=$!
wait_for 100 grep -q ready "$E2E_WORK/paused.err" || fail "the paused reader: $(cat "$E2E_WORK/paused.err")"
other_program_copies "copied while a reader reads"
wait "$reader" || fail "$(tail -n 1 "$E2E_WORK/paused.err")"
cmp -s "$E2E_WORK/paused" "$T/b large.txt" || fail "the reader in the middle did not get the large text"
pass "a reader in the middle of the large text gets all of it after another program has copied"
wait_for 50 process_gone "$keeper" || fail "the keeper outlived its last transfer"
pass "the keeper ends after its last transfer"
stop_other_program

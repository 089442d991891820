# What the strip copied can still be pasted after the program has ended, on a desktop with no
# clipboard manager and with one that never answers: the keeper takes the text over, serves
# every reader, and ends when another program copies or the display goes away.
source "$(dirname "$0")/keepersupport.sh"
start_desktop
make_keeper_program_folder
printf 'Dear customer,\r\nGr\xc3\xbc\xc3\x9fe \xe2\x9c\x93 \xf0\x9f\x98\x80\r\n' >"$T/a letter.txt"
head -c $((7500 * 1024)) /dev/urandom | base64 -w 76 >"$T/b large.txt" # about 10 MB
printf 'Dear customer,\r\nGr\xfc\xdfe ? ??\r\n' >"$E2E_WORK/letter.latin1"

# Nothing copied: the clipboard of another program is left as it was, and no keeper starts.
other_program_copies "from another program"
start_strip
exit_with_yes
[ -z "$(keepers)" ] || fail "a keeper started though nothing was copied"
[ "$(clipboard)" = "from another program" ] || fail "the clipboard changed: $(clipboard)"
pass "nothing copied: no keeper, the clipboard untouched"

# Copied, but another program has copied since: that program's text stays, no keeper starts.
start_strip
click_strip 689 10
expect_clipboard_file "$T/a letter.txt" "Copy puts the letter on the clipboard"
other_program_copies "copied later"
exit_with_yes
[ -z "$(keepers)" ] || fail "a keeper started though another program had copied since"
[ "$(clipboard)" = "copied later" ] || fail "the clipboard changed: $(clipboard)"
pass "copied over by another program: no keeper, its text stays"
stop_other_program

# Copied, then Exit and Yes: the program ends and the text is still there, for every reader.
copy_and_quit "$T/a letter.txt" "Copy puts the letter on the clipboard"
keeper=$(expect_keeper)
expect_clipboard_file "$T/a letter.txt" "after the program has ended, the letter pastes byte for byte"
expect_clipboard_file "$T/a letter.txt" "and again"
expect_readers_at_once "$T/a letter.txt" "two readers at once both get the letter"
xclip -selection clipboard -o -t STRING >"$E2E_WORK/string" || fail "no STRING"
cmp -s "$E2E_WORK/string" "$E2E_WORK/letter.latin1" || fail "STRING is not the Latin-1 letter: $(od -c "$E2E_WORK/string")"
pass "STRING readers get Latin-1, as from the running strip"
targets=$(xclip -selection clipboard -o -t TARGETS | sort | tr '\n' ' ')
[ "$targets" = "MULTIPLE STRING TARGETS TEXT TIMESTAMP UTF8_STRING text/plain " ] ||
    fail "offered targets: $targets"
pass "the keeper offers the text's targets"
multiple=$("$SELECTION_HELPER" multiple | tr '\n' ' ')
[ "$multiple" = "UTF8_STRING $(stat -c %s "$T/a letter.txt") STRING $(stat -c %s "$E2E_WORK/letter.latin1") PASTEWREN_TEST_NO_SUCH_TARGET refused " ] ||
    fail "MULTIPLE answered: $multiple"
pass "MULTIPLE is answered pair by pair"

# Another program copies: the keeper ends, and that program's text is on the clipboard.
printf new | xclip -selection clipboard -i
wait_for 50 process_gone "$keeper" || fail "the keeper did not end"
[ "$(clipboard)" = new ] || fail "the clipboard reads '$(clipboard)', not 'new'"
pass "the keeper ends when another program copies"

# A program copied without its keeper starts itself as the keeper.
alone=$E2E_WORK/alone
mkdir -p "$alone/Templates"
copy_program "$alone"
cp "$T/a letter.txt" "$alone/Templates/"
copy_and_quit "$T/a letter.txt" "Copy, from a program without its keeper beside it" "$alone/pastewren"
[ -n "$(KEEPER_FILE=$alone/pastewren keepers)" ] || fail "the program did not keep the clipboard itself"
expect_clipboard_file "$T/a letter.txt" "the program alone keeps the letter after it has ended"
printf new | xclip -selection clipboard -i
KEEPER_FILE=$alone/pastewren wait_for 50 no_keepers || fail "the program kept the clipboard after another program copied"
pass "the program alone keeps the clipboard until another program copies"

# A large text goes in pieces (INCR), to several readers at once. The window manager closes the
# strip where it closes docks at all (not openbox or KWin); elsewhere it is Exit, Yes.
start_strip
choose_last_template
click_strip 689 10
expect_clipboard_file "$T/b large.txt" "Copy puts the large template on the clipboard"
if [ "$WM_CLOSES" = yes ]; then
    wmctrl -i -c "$STRIP_WID"
    expect_exit 0
else
    exit_with_yes
fi
keeper=$(expect_keeper)
expect_clipboard_file "$T/b large.txt" "after the program has ended, the large template pastes byte for byte"
expect_readers_at_once "$T/b large.txt" "two readers at once both get the large template"

# A clipboard manager that never answers: the program ends without waiting for it, and the
# keeper serves the text.
start_manager "$E2E_WORK/manager.out" "$SELECTION_HELPER" silent-manager
copy_and_quit "$T/a letter.txt" "Copy, with a manager that never answers"
! grep -q "clipboard manager" "$E2E_WORK/strip.log" || fail "the program waited for the manager: $(cat "$E2E_WORK/strip.log")"
keeper=$(expect_keeper)
expect_clipboard_file "$T/a letter.txt" "the letter pastes though the manager never answered"

# The display goes away: so does the keeper.
kill "${E2E_PIDS[0]}"
wait_for 50 process_gone "$keeper" || fail "the keeper outlived the X server"
pass "the keeper ends with the X server"

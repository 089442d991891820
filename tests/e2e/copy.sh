# `pastewren --copy NAME` and `--copy-snippet NAME`: the text put on the clipboard byte for byte,
# with the beep, by the strip that runs or, with none running, by the program alone without a
# window ever shown; and names that match nothing or more than one, which copy nothing.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
T=$PROGRAM_DIR/Templates
S=$PROGRAM_DIR/Snippets
mkdir -p "$T" "$S"
printf 'Dear customer,\r\n\r\nthank you.\r\n' >"$T/Dear customer.txt"
printf 'Gr\xc3\xbc\xc3\x9fe \xe2\x9c\x93\n' >"$T/Greeting.TXT"
printf 'first refund\n' >"$T/Refund.txt"
printf 'second refund\n' >"$T/Refund old.txt"
printf -- '-- \nKim\n' >"$S/Signature.txt"
start_bell_watch

# Every window the window manager manages from here on, as it lists them.
xprop -root -spy _NET_CLIENT_LIST >"$E2E_WORK/clients" 2>&1 &
E2E_PIDS+=($!)
wait_for 40 test -s "$E2E_WORK/clients" || fail "cannot watch the window list"

copy() {
    "$PROGRAM_DIR/pastewren" "$@" >"$E2E_WORK/copy.out" 2>"$E2E_WORK/copy.err"
}

# No strip runs: the program copies alone, the keeper keeps the text after it has ended.
copy --copy "dear CUSTOMER" || fail "--copy with no strip: status $?: $(cat "$E2E_WORK/copy.err")"
[ ! -s "$E2E_WORK/copy.err" ] || fail "--copy said: $(cat "$E2E_WORK/copy.err")"
expect_clipboard_file "$T/Dear customer.txt" "--copy with no strip puts the template on the clipboard"
expect_bells 1 "--copy with no strip beeps once"
copy --copy-snippet Signature || fail "--copy-snippet with no strip: status $?"
expect_clipboard_file "$S/Signature.txt" "--copy-snippet with no strip copies the snippet"
expect_bells 2 "--copy-snippet beeps once"
[ "$(grep -c . "$E2E_WORK/clients")" = 1 ] ||
    fail "a window appeared: $(cat "$E2E_WORK/clients")"
pass "no window appeared while copying with no strip"
[ "$(count_visible)" = 0 ] || fail "a window of the program is shown"

# A name that matches nothing, or two templates: status 1, one line naming the nearest names,
# and the clipboard as it was (the file KEPT).
expect_not_copied() {
    local what=$1 words=$2 rc=0
    shift 2
    copy "$@" || rc=$?
    [ "$rc" = 1 ] || fail "$what: status $rc, expected 1"
    [ "$(wc -l <"$E2E_WORK/copy.err")" = 1 ] || fail "$what: said $(cat "$E2E_WORK/copy.err")"
    grep -qF -- "$words" "$E2E_WORK/copy.err" || fail "$what: said $(cat "$E2E_WORK/copy.err")"
    expect_clipboard_file "$KEPT" "$what: the clipboard is as it was"
    pass "$what: status 1 and '$(cat "$E2E_WORK/copy.err")'"
}
KEPT=$S/Signature.txt
expect_not_copied "an unknown name" 'the nearest: "Refund", "Refund old".' --copy Refun
expect_not_copied "a misspelt name" '"Greeting"' --copy Greting
expect_not_copied "an unknown snippet" 'No snippet is named "Dear customer"' \
    --copy-snippet "Dear customer"
expect_bells 2 "a name that copies nothing does not beep"

# With the strip running, it copies, and the list's choice stays as it was.
start_strip
copy --copy Greeting || fail "--copy through the strip: status $?: $(cat "$E2E_WORK/copy.err")"
expect_clipboard_file "$T/Greeting.TXT" "--copy through the running strip copies byte for byte"
expect_bells 3 "--copy through the strip beeps once"
copy --copy-snippet signature.txt || fail "--copy-snippet through the strip: status $?"
expect_clipboard_file "$S/Signature.txt" "--copy-snippet through the running strip"
expect_not_copied "an unknown name, through the strip" '"Refund"' --copy Refnd
click_strip 689 10
expect_clipboard_file "$T/Dear customer.txt" "the strip's own Copy still copies its chosen template"
[ "$(count_visible)" = 1 ] || fail "a window other than the strip is shown"
KEPT=$T/Dear\ customer.txt

# A name that two templates answer to, which differ only in letter case: status 1, naming both.
printf 'offer\n' >"$T/Offer.txt"
printf 'OFFER\n' >"$T/offer.txt"
expect_not_copied "an ambiguous name" '"OFFER" names 2 templates' --copy OFFER
grep -qF '"Offer"' "$E2E_WORK/copy.err" && grep -qF '"offer"' "$E2E_WORK/copy.err" ||
    fail "an ambiguous name: both are not named: $(cat "$E2E_WORK/copy.err")"
copy --copy offer || fail "the name of one of them in its own case: status $?"
expect_clipboard_file "$T/offer.txt" "letter case tells apart names alike but for it"

exit_with_yes
expect_clipboard_file "$T/offer.txt" "what --copy copied stays on the clipboard after the strip ends"

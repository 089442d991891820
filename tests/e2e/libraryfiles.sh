# Library files that once took the strip down, stalled it or filled its memory, with the real
# program: a sparse terabyte as the first template and as a snippet, a file a byte over the size
# limit, names that are not UTF-8 copying their own bytes, and a template of 110 MB that copies
# whole. The strip stays up throughout.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_bell_watch
make_program_folder
T=$PROGRAM_DIR/Templates
S=$PROGRAM_DIR/Snippets
mkdir -p "$T" "$S"
# Sparse files: they claim their sizes without taking the disk.
truncate -s 1T "$T/a huge.txt" "$S/a huge.txt"
truncate -s $((128 * 1024 * 1024 + 1)) "$T/b over.txt"
bad_template=$T/$'c bad\xff\xfename.txt'
bad_snippet=$S/$'b bad\xfe\xffname.txt'
printf 'Gr\xc3\xbc\xc3\x9fe from a name that is not UTF-8\r\n' >"$bad_template"
printf 'caf\xc3\xa9 \xe2\x82\xac5, named in no encoding\n' >"$bad_snippet"
yes 'The quick brown fox jumps over the lazy dog. 0123456789' | head -c $((110 * 1024 * 1024)) \
    >"$T/d big.txt"
before=$E2E_WORK/before
printf 'before' >"$before"
printf 'before' | xclip -selection clipboard -i

# Picks the next template in the list, as a user does with the keyboard.
choose_next_template() {
    click_strip 583 12
    expect_popup "the list did not open"
    xdotool key Down Return
    wait_menus_closed
}

# The terabyte is the first template, chosen at start: it is not read.
start_strip
pass "the strip starts with a sparse terabyte as its first template"
click_strip 689 10
sleep 0.5
expect_clipboard_file "$before" "Copy of a template too large to copy leaves the clipboard"
expect_bells 0 "and does not beep"

choose_next_template
click_strip 689 10
sleep 0.5
expect_clipboard_file "$before" "a template a byte over the limit copies nothing"
expect_bells 0 "and does not beep"

choose_next_template
click_strip 689 10
expect_clipboard_file "$bad_template" "a template named in no encoding copies its own bytes"
expect_bells 1 "and beeps"

choose_next_template
click_strip 689 10
expect_clipboard_file "$T/d big.txt" "a template of 110 MB copies whole, byte for byte"
expect_bells 2 "and beeps"

printf 'before' | xclip -selection clipboard -i
open_menu
xdotool key n Return
answer_dialog 'Snippet too large' Return
wait_menus_closed
expect_clipboard_file "$before" "a snippet of a terabyte is reported and copies nothing"
expect_bells 2 "and does not beep"

open_menu
xdotool key n Down Return
wait_menus_closed
expect_clipboard_file "$bad_snippet" "a snippet named in no encoding copies its own bytes"
expect_bells 3 "and beeps"

kill -0 "$STRIP_PID" || fail "the strip has gone"
pass "the strip is still up"
exit_with_yes

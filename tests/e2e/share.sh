# The library on a network share that is slow and then stops answering (a FUSE file system made
# by slowshare.py): the strip appears, moves and quits all the same, says what it cannot reach,
# never changes the clipboard for what it could not read, and works again, byte for byte, once
# the share answers.
source "$(dirname "$0")/desktop.sh"

SHARE_FILES=$E2E_WORK/share-files
SHARE=$E2E_WORK/share
STOP=$E2E_WORK/share.stop # while it exists, the share answers nothing
SHARE_PID=""

# The share goes before anything else, whatever happened: a stuck operation is let go first, so
# that the strip (which no signal ends while it is stuck in the share) can end and the unmount
# does not wait.
share_cleanup() {
    rm -f "$STOP"
    if [ -n "${STRIP_PID:-}" ]; then
        kill "$STRIP_PID" 2>/dev/null || true
    fi
    if mountpoint -q "$SHARE" 2>/dev/null; then
        fusermount3 -u "$SHARE" 2>/dev/null || fusermount3 -u -z "$SHARE" 2>/dev/null || true
    fi
    if [ -n "$SHARE_PID" ]; then
        kill "$SHARE_PID" 2>/dev/null || true
        wait "$SHARE_PID" 2>/dev/null || true
    fi
    e2e_cleanup
}
trap share_cleanup EXIT
# Whatever gets stuck, the test ends itself, and cleans up, before the test runner would kill it
# outright.
trap 'exit 1' TERM INT
(
    exec >/dev/null 2>&1
    sleep 150
    kill -TERM $$
) &
E2E_PIDS+=($!)

# The program's patience with a folder that does not answer, and a margin for a loaded machine:
# what the strip does after it is what this test checks.
past_patience() { sleep 3; }

start_desktop
start_bell_watch
make_program_folder
mkdir -p "$SHARE_FILES/Templates" "$SHARE_FILES/Snippets" "$SHARE"
printf 'Dear customer,\r\n\r\nthank you.\r\n' >"$SHARE_FILES/Templates/a letter.txt"
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln \xe2\x9c\x93\n' >"$SHARE_FILES/Templates/b greeting.txt"
printf 'Kind regards,\r\nKay\r\n' >"$SHARE_FILES/Snippets/s1 signature.txt"
printf 'caf\xc3\xa9 \xe2\x82\xac5\n' >"$SHARE_FILES/Snippets/s2 price.txt"
/usr/bin/python3 "$(dirname "$0")/slowshare.py" "$SHARE_FILES" "$SHARE" "$STOP" 20 \
    >"$E2E_WORK/share.log" 2>&1 &
SHARE_PID=$!
wait_for 100 mountpoint -q "$SHARE" || fail "the share was not mounted: $(cat "$E2E_WORK/share.log")"
# The library folders beside the program are on the share.
ln -s "$SHARE/Templates" "$PROGRAM_DIR/Templates"
ln -s "$SHARE/Snippets" "$PROGRAM_DIR/Snippets"
touch "$STOP"
printf 'before' | xclip -selection clipboard -i
before=$E2E_WORK/before
printf 'before' >"$before"

# ---- The share does not answer from the start --------------------------------------------
start_strip
pass "the strip appears while the share does not answer"
drag 603 15 803 315
expect_geometry "203 303 714 24" "it moves while the share does not answer"
click_strip 689 10
past_patience
# The list, with nothing listed yet, says that the folder is not answering (a greyed line that
# cannot be chosen); so does the Snippets menu.
click_strip 583 12
expect_popup "the list did not open"
xdotool key Down Return Escape
wait_menus_closed
open_menu
xdotool key n
sleep 0.3
xdotool key Escape Escape
wait_menus_closed
click_strip 689 10
expect_clipboard_file "$before" "Copy leaves the clipboard as it was: no template could be read"
expect_bells 0 "and makes no sound"

answer_exit y
wait_for 10 sh -c "! xdotool search --onlyvisible --classname '^$STRIP_CLASS\$' | grep -q ." ||
    fail "the strip stayed on screen after Exit"
pass "Exit takes the strip off the screen while a read is stuck in the share"
rm -f "$STOP"
expect_exit 0

# ---- A slow share that stops answering, and answers again --------------------------------
start_strip
click_strip 689 10
expect_clipboard_file "$SHARE_FILES/Templates/a letter.txt" "Copy from the slow share, byte for byte"
open_menu
xdotool key n Return
wait_menus_closed
expect_clipboard_file "$SHARE_FILES/Snippets/s1 signature.txt" "a snippet from the slow share"
expect_bells 2 "each copy beeps"

touch "$STOP"
# The list opens at once with what it had; the template chosen from it cannot be read.
click_strip 583 12
expect_popup "the list did not open while the share does not answer"
xdotool key Down Return
wait_menus_closed
click_strip 689 10
past_patience
click_strip 689 10
expect_clipboard_file "$SHARE_FILES/Snippets/s1 signature.txt" \
    "a template that could not be read copies nothing, not the previous text under its name"
# The menu opens at once too; a snippet that cannot be read is reported.
open_menu
xdotool key n Return
wait_menus_closed
answer_dialog 'Snippet not read' Return
wait_menus_closed
expect_clipboard_file "$SHARE_FILES/Snippets/s1 signature.txt" \
    "a snippet that could not be read leaves the clipboard as it was"
expect_bells 2 "and nothing beeps"
drag 603 15 803 315
expect_geometry "203 303 714 24" "the strip still moves"

rm -f "$STOP"
click_strip 583 12
expect_popup "the list did not open once the share answers"
sleep 0.5 # the listing comes through the share and selects the chosen template again
xdotool key Escape
wait_menus_closed
click_strip 689 10
expect_clipboard_file "$SHARE_FILES/Templates/b greeting.txt" \
    "once the share answers, the list and Copy work again, byte for byte"
open_menu
xdotool key n Down Return
wait_menus_closed
expect_clipboard_file "$SHARE_FILES/Snippets/s2 price.txt" "and so do the snippets"

# A new template from the clipboard while the share stops answering: once the patience is over
# it is said not to be saved, the strip answers meanwhile, and the write, once the share answers
# again, is not put in place, nor anything left of it.
open_menu
xdotool key m
focus_dialog 'New Template from Clipboard'
xdotool key ctrl+a
xdotool type --delay 20 'Stuck'
touch "$STOP"
xdotool key Return
answer_dialog 'Not saved' Return
wait_menus_closed
pass "a new template that the share does not take is said not to be saved"
drag 803 315 603 15
expect_geometry "3 3 714 24" "the strip moves while the write waits on the share"
rm -f "$STOP"
past_patience
[ "$(ls -A "$SHARE_FILES/Templates" | tr '\n' ' ')" = "a letter.txt b greeting.txt " ] ||
    fail "left on the share: $(ls -A "$SHARE_FILES/Templates")"
pass "nothing of it is written once the share answers"

exit_with_yes

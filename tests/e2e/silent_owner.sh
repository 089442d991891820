# A program that holds the clipboard and never answers (hung, or stopped): the strip asks it for
# its text on a thread of its own, so its menu, its dragging and Exit go on at once, and New
# Template from Clipboard says that the clipboard's owner did not answer.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
mkdir -p "$PROGRAM_DIR/Templates" "$PROGRAM_DIR/Snippets"
printf 'first' >"$PROGRAM_DIR/Templates/a first.txt"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Fails unless the command succeeds within the milliseconds given, measured from $1's start:
# the owner's silence lasts two seconds, and a strip that waited for it would take that long.
within() {
    local ms=$1 what=$2 started
    shift 2
    started=$(now_ms)
    wait_for $((ms / 100)) "$@" || fail "$what: not within $ms ms"
    pass "$what (in $(($(now_ms) - started)) ms)"
}

start_strip

/usr/bin/python3 "$(dirname "$0")/silent_owner.py" 2>"$E2E_WORK/owner.log" &
E2E_PIDS+=($!)
wait_for 50 grep -q ready "$E2E_WORK/owner.log" || fail "the silent owner: $(cat "$E2E_WORK/owner.log")"

# The menu opens at once, and closes, while the clipboard's owner is being asked.
sleep 0.45
click_strip 640 12 3
within 1500 "the menu opens while the clipboard's owner does not answer" popup_shown
xdotool key Escape
within 1000 "the menu closes" only_strip_shown

# The strip is dragged, and its list opens, while the owner is still being asked.
open_menu
xdotool key Escape
wait_menus_closed
drag 603 15 803 315
expect_geometry "203 303 714 24" "the strip is dragged while the clipboard's owner is asked"
click_strip 583 12
within 1500 "the template list opens" popup_shown
xdotool key Escape
wait_menus_closed

# New Template from Clipboard stays on offer, and says that the owner did not answer; the strip
# moves meanwhile, and no dialog opens nor file is written.
open_menu
xdotool key m
wait_menus_closed
drag 803 315 603 15
expect_geometry "3 3 714 24" "the strip is dragged while its choice waits for the owner"
wait_window_named 'Clipboard not answering' >/dev/null || fail "no message that the owner did not answer"
pass "choosing New Template from Clipboard says the clipboard's owner did not answer"
answer_dialog 'Clipboard not answering' Return
wait_menus_closed
! xdotool search --name '^New Template from Clipboard$' >/dev/null 2>&1 ||
    fail "the new template's dialog opened"
[ "$(ls "$PROGRAM_DIR/Templates")" = "a first.txt" ] || fail "written: $(ls "$PROGRAM_DIR/Templates")"
pass "nothing is written"

# Exit, while the owner is being asked once more: the program ends at once.
open_menu
xdotool key Escape
wait_menus_closed
click_strip 704 10
focus_dialog 'Are you sure\?'
xdotool key y
within 2000 "the program ends on Yes" sh -c "! kill -0 $STRIP_PID"
expect_exit 0

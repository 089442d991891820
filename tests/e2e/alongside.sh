# The strip beside the programs the user works in: they keep the keyboard focus whatever is
# clicked on the strip, and the strip is on every workspace.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
mkdir -p "$PROGRAM_DIR/Templates" "$PROGRAM_DIR/Snippets"
printf 'first template' >"$PROGRAM_DIR/Templates/a first.txt"
printf 'second template' >"$PROGRAM_DIR/Templates/b second.txt"
printf 'a snippet' >"$PROGRAM_DIR/Snippets/a snippet.txt"
start_strip

# A program the user types in, with the focus.
xterm -geometry 60x10+100+200 -title typing-here 2>/dev/null &
E2E_PIDS+=($!)
typing=$(wait_window_named typing-here) || fail "xterm did not appear"
xdotool windowactivate "$typing" 2>/dev/null || true
wait_for 40 has_focus "$typing" || fail "the xterm did not get the focus"
wm_settle

expect_focus_kept() {
    local what=$1 focus
    sleep 0.2
    focus=$(xdotool getwindowfocus 2>/dev/null) || focus=0
    [ $((focus)) = $((typing)) ] || fail "$what took the focus from the xterm (to $focus)"
    pass "$what leaves the focus in the xterm"
}

type=$(xprop -id "$STRIP_WID" _NET_WM_WINDOW_TYPE)
state=$(xprop -id "$STRIP_WID" _NET_WM_STATE)
echo "window type: $type; state: $state"

click_strip 689 10
expect_clipboard_file "$PROGRAM_DIR/Templates/a first.txt" "Copy copies"
expect_focus_kept "Copy"

click_strip 583 12
expect_popup "the list did not open"
xdotool key Down Return
wait_menus_closed
click_strip 689 10
expect_clipboard_file "$PROGRAM_DIR/Templates/b second.txt" "the list is driven by the keys"
expect_focus_kept "choosing from the list"

open_menu
xdotool key n Return
wait_menus_closed
expect_clipboard_file "$PROGRAM_DIR/Snippets/a snippet.txt" "the menu is driven by the keys"
expect_focus_kept "a snippet"

# A release sets the stays-on-top flag again; the window keeps its type through it.
drag 603 15 703 115
[ "$(xprop -id "$STRIP_WID" _NET_WM_WINDOW_TYPE)" = "$type" ] || fail "the window type changed on release"
expect_focus_kept "a drag"

# The Exit question takes the focus for its answer and gives it back.
answer_exit Escape
wait_menus_closed
kill -0 "$STRIP_PID" || fail "Escape ended the program"
if [ "$WM_REFOCUS" = yes ]; then
    expect_focus_kept "the Exit question, answered No,"
else
    sleep 0.2
    focus=$(xdotool getwindowfocus 2>/dev/null) || focus=0 # the pointer's window, or none
    [ "$((focus))" != "$((STRIP_WID))" ] || fail "the strip kept the focus after its question"
    pass "the Exit question, answered No, leaves the focus to $E2E_WM"
fi

# Every workspace.
wm_second_workspace
desktop=$(xprop -id "$STRIP_WID" _NET_WM_DESKTOP)
[[ $desktop == *"= 4294967295" ]] || fail "not on every workspace: $desktop"
xwininfo -id "$STRIP_WID" | grep -q IsViewable || fail "the strip is not shown on workspace 2"
pass "on every workspace: shown on the second one"

# The strip as a user meets it: where it stands, how the window manager treats it, choosing a
# template from the list, Copy, and the way out.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
T=$PROGRAM_DIR/Templates
mkdir -p "$T"
printf 'Dear customer,\r\n\r\nthank you for your letter.\r\n' >"$T/a letter.txt"
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln \xe2\x9c\x93 \xf0\x9f\x98\x80\n' >"$T/b greeting.txt"

start_strip
expect_geometry "3 3 714 24" "the strip starts at 3,3 px, 714 x 24 px"

state=$(xprop -id "$STRIP_WID" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "not in the always-on-top band: $state"
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "shown in the taskbar: $state"
pass "above other windows and out of the taskbar"
extents=$(xprop -id "$STRIP_WID" _NET_FRAME_EXTENTS)
if [ "$WM_EXTENTS" = yes ]; then
    [[ $extents == *"= 0, 0, 0, 0" ]] || fail "the strip has a frame: $extents"
else
    [[ $extents == *"not found." ]] || fail "the strip has a frame: $extents"
fi
pass "no title bar or frame"

# Another window, activated after the strip, stays beneath it.
xmessage -geometry 400x200+0+0 "another program" 2>/dev/null &
E2E_PIDS+=($!)
wait_for 50 sh -c 'xdotool search --onlyvisible --name "^xmessage$" | grep -q .' || fail "xmessage did not appear"
other=$(xdotool search --onlyvisible --name '^xmessage$' | head -n 1)
xdotool windowactivate "$other" 2>/dev/null || true
sleep 0.3
stacked_above "$STRIP_WID" "$other" || fail "another window was stacked above the strip"
pass "stays above a window activated later"

# The first template is chosen at start: Copy puts its bytes on the clipboard.
click_strip 689 10
expect_clipboard_file "$T/a letter.txt" "Copy puts the first template, CR LF and all, on the clipboard"

# A template added while the strip runs shows up when the list is opened.
printf 'added while running' >"$T/c added.txt"
click_strip 583 12
expect_popup "the list did not open"
pass "the drop-down button opens the list"
xdotool key End Return
sleep 0.3
click_strip 689 10
expect_clipboard_file "$T/c added.txt" "the list was read again when opened"

click_strip 583 12
expect_popup "the list did not open again"
xdotool key Up Return
sleep 0.3
click_strip 689 10
expect_clipboard_file "$T/b greeting.txt" "a UTF-8 template is copied byte for byte"

# End, then No: nothing happens. End, then Yes: the program ends with status 0.
answer_exit n
sleep 0.3
kill -0 "$STRIP_PID" || fail "No ended the program"
[ "$(count_visible)" = 1 ] || fail "the question is still open after No"
pass "No keeps the strip"
exit_with_yes

# Closed by the window manager, the program ends too.
if [ "$WM_CLOSES" = yes ]; then
    start_strip
    wmctrl -i -c "$STRIP_WID"
    expect_exit 0
fi

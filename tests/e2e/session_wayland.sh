# The strip in a GNOME Shell Wayland session, through XWayland: it starts at the top-left of the
# work area that the shell's top bar leaves, and is seen there; and the user's first click, on
# the list's button, opens the list.
source "$(dirname "$0")/desktop.sh"
start_nested_gnome_session
make_program_folder
read -r wx wy ww wh <<<"$(work_area)"
[ "$wy" -gt 0 ] || fail "the top bar takes no room: $wx $wy $ww $wh"
start_strip
expect_geometry "$((wx + 3)) $((wy + 3)) 714 24" "the strip starts at the work area's top-left"
expect_seen "at the start"
# A click as the user's: on the window that shows the nested session, through its compositor.
read -r ox oy <<<"$E2E_SCREEN_OFFSET"
read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
user_keys mousemove $((ox + sx + 583)) $((oy + sy + 12))
sleep 0.1
user_keys click 1
expect_popup "the first click on the list's button opened nothing"
sleep 0.5
popup_shown || fail "the list opened by the first click closed by itself"
pass "the first click on the list's button opens the list"
# A second click on the button closes it. (A click on the shell's own surfaces beside it does
# not: an X client's pointer grab holds only over X windows, whatever XWayland is asked.)
user_keys click 1
wait_menus_closed

grep -q . "$E2E_WORK/strip.log" && fail "the program said: $(cat "$E2E_WORK/strip.log")"
pass "the program said nothing"

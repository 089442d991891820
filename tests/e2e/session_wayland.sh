# The strip in a GNOME Shell Wayland session, through XWayland: it starts at the top-left of the
# work area that the shell's top bar leaves, and is seen there.
source "$(dirname "$0")/desktop.sh"
start_nested_gnome_session
make_program_folder
read -r wx wy ww wh <<<"$(work_area)"
[ "$wy" -gt 0 ] || fail "the top bar takes no room: $wx $wy $ww $wh"
start_strip
expect_geometry "$((wx + 3)) $((wy + 3)) 714 24" "the strip starts at the work area's top-left"
expect_seen "at the start"
grep -q . "$E2E_WORK/strip.log" && fail "the program said: $(cat "$E2E_WORK/strip.log")"
pass "the program said nothing"

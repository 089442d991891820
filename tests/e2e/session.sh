# The strip in a full desktop session (E2E_WM names one of the sessions of windowmanagers.sh):
# it starts at the top-left of the work area, seen, not under a panel; its list opens; dragged
# up past the top it stays below the top panel; and the panel's own buttons still take clicks.
source "$(dirname "$0")/desktop.sh"
start_session
make_program_folder
mkdir -p "$PROGRAM_DIR/Templates"
printf 'Dear Sir or Madam,' >"$PROGRAM_DIR/Templates/letter.txt"
read -r wx wy _ _ <<<"$(work_area)"
xdotool mousemove 1000 700

start_strip
expect_geometry "$((wx + 3)) $((wy + 3)) 714 24" "the strip starts at the work area's top-left"
expect_seen "at the start"

click_strip 583 12
expect_popup "the list did not open from its button"
pass "the list opens from its button"
xdotool key Escape
wait_menus_closed

read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
drag $((sx + 640)) $((sy + 12)) $((sx + 740)) 2
expect_geometry "$((sx + 100)) $wy 714 24" "dragged up past the top, it ends at the work area's top"
expect_seen "after the drag"

click_panel_first_button
only_strip_shown || fail "the click on the panel opened something of the strip's"
expect_geometry "$((sx + 100)) $wy 714 24" "the strip stays where it was"

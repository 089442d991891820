# The strip in a full desktop session (E2E_WM names one of the sessions of windowmanagers.sh):
# it starts at the top-left of the work area, seen, not under a panel; its list opens; dragged
# up past the top it stays below a top panel; and the panel's own first button still takes
# clicks. Each finding is also printed as "observed KEY=VALUE" for scripts/desktops-table.sh.
source "$(dirname "$0")/desktop.sh"
start_session
make_program_folder
mkdir -p "$PROGRAM_DIR/Templates"
printf 'Dear Sir or Madam,' >"$PROGRAM_DIR/Templates/letter.txt"
read -r wx wy ww wh <<<"$(work_area)"
observe() { echo "observed $1=$2"; }
observe work_area "$wx,$wy ${ww}x$wh"
xdotool mousemove 1000 700

start_strip
observe start "$(window_geometry "$STRIP_WID" | awk '{print $1 "," $2 " " $3 "x" $4}')"
expect_geometry "$((wx + 3)) $((wy + 3)) 714 24" "the strip starts at the work area's top-left"
expect_seen "at the start"
observe seen_at_start yes

click_strip 583 12
expect_popup "the list did not open from its button"
pass "the list opens from its button"
observe list_opens yes
xdotool key Escape
wait_menus_closed

read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
drag $((sx + 640)) $((sy + 12)) $((sx + 740)) 2
observe dragged_above_top "top $(window_geometry "$STRIP_WID" | awk '{print $2}')"
expect_geometry "$((sx + 100)) $wy 714 24" "dragged up past the top, it ends at the work area's top"
expect_seen "after the drag"

click_panel_first_button
only_strip_shown || fail "the click on the panel opened something of the strip's"
expect_geometry "$((sx + 100)) $wy 714 24" "the strip stays where it was"
observe panel_click "reaches the panel"

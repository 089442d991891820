# A login where the strip starts before the desktop's shell has published its panels: GNOME's
# window manager first publishes the whole screen as the work area, the strip places itself at
# its corner, and only then does GNOME Shell publish the room below its top bar. The strip
# follows, so it is never left under the top bar, where no one can reach it; and the user's
# first click on its list's button opens the list.
source "$(dirname "$0")/desktop.sh"
make_program_folder
mkdir -p "$PROGRAM_DIR/Templates"
printf 'Dear Sir or Madam,' >"$PROGRAM_DIR/Templates/letter.txt"

whole_screen_published() { [ "$(work_area)" = "0 0 1280 800" ]; }

strip_before_the_shell() {
    # The window manager alone, as it runs for the first seconds of a login.
    setsid mutter --x11 --replace --sm-disable >"$E2E_WORK/mutter.log" 2>&1 &
    E2E_GROUPS+=($!)
    wait_for 200 whole_screen_published ||
        fail "mutter published no work area: $(work_area); $(tail -n 5 "$E2E_WORK/mutter.log")"
    xdotool mousemove 1000 700
    start_strip
    expect_geometry "3 3 714 24" "before the shell, the strip starts at the screen's corner"
}
E2E_BEFORE_SESSION=strip_before_the_shell start_session

read -r wx wy _ _ <<<"$(work_area)"
[ "$wy" -gt 0 ] || fail "GNOME Shell published no top bar: $(work_area)"
expect_geometry "$((wx + 3)) $((wy + 3)) 714 24" "the strip follows the work area published later"
expect_seen "below the top bar"

# The first click there is on the list's button: the list opens, and stays open.
click_strip 583 12
expect_popup "the first click on the list's button opened nothing"
sleep 0.5
popup_shown || fail "the list opened by the first click closed by itself"
pass "the first click on the list's button opens the list"
xdotool key Escape
wait_menus_closed

# Moved by the user, the strip stays where it was left.
read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
drag $((sx + 640)) $((sy + 12)) $((sx + 740)) $((sy + 312))
expect_geometry "$((sx + 100)) $((sy + 300)) 714 24" "dragged down, it stays where it was left"

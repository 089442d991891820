# The strip's dialogs and tooltips where the user can use them: a dialog's title bar is seen and
# within reach, below the strip at the top of the screen and above it at the bottom, never
# centred over it half off the screen; and a button's tooltip shows while the strip leaves the
# focus to the program the user types in.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
start_strip

# The outer frame of the dialog with this title, "X Y WIDTH HEIGHT", title bar included.
dialog_frame() {
    local dialog
    dialog=$(wait_window_named "$1") || fail "no dialog titled '$1'"
    window_geometry "$(toplevel_of "$dialog")"
}

# Whether the dialog's frame lies wholly on the 1280x800 screen (whose work area it is: no
# panels here), and below or above the strip as asked where the window manager keeps the place
# a program gives. Sets FRAME and STRIP_AT for the messages.
dialog_in_place() {
    local title=$1 side=$2 x y w h sx sy _
    FRAME=$(dialog_frame "$title")
    read -r x y w h <<<"$FRAME"
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    STRIP_AT="$sx,$sy"
    ((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 800)) || return 1
    wm_keeps_dialog_place || return 0
    case $side in
    below) ((y >= sy + 24)) ;;
    above) ((y + h <= sy)) ;;
    esac
}

# The program sets a dialog right once the window manager has framed it (the frame's size is
# known only then), so the place is waited for: it must come, and stay.
expect_dialog_place() {
    local title=$1 side=$2 x y w h
    wait_window_named "$title" >/dev/null || fail "no dialog titled '$title'"
    wait_for 40 dialog_in_place "$title" "$side" || {
        dialog_in_place "$title" "$side" || true
        read -r x y w h <<<"$FRAME"
        fail "$title: its frame at $x,$y ${w}x$h is off the screen or over the strip at $STRIP_AT"
    }
    wm_settle
    dialog_in_place "$title" "$side" || fail "$title: its frame moved from its place, to $FRAME"
    read -r x y w h <<<"$FRAME"
    if wm_keeps_dialog_place; then
        pass "$title: its frame at $x,$y ${w}x$h is on the screen, $side the strip"
    else
        pass "$title: its frame at $x,$y ${w}x$h is on the screen, where $E2E_WM put it"
    fi
}

# At the top of the screen: About, the missing help, the Exit question.
open_menu
xdotool key a
expect_dialog_place 'About Pastewren' below
answer_dialog 'About Pastewren' Return
wait_menus_closed
open_menu
xdotool key h
expect_dialog_place 'Help file missing' below
answer_dialog 'Help file missing' Return
wait_menus_closed
click_strip 704 10
expect_dialog_place 'Are you sure\?' below
answer_dialog 'Are you sure\?' n
wait_menus_closed

# At the bottom of the screen: above it.
read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
drag $((sx + 640)) $((sy + 12)) $((sx + 640)) 799
expect_geometry "3 776 714 24" "dragged to the bottom"
click_strip 704 10
expect_dialog_place 'Are you sure\?' above
answer_dialog 'Are you sure\?' n
wait_menus_closed

# A tooltip: the pointer rests on Copy, and its name shows, with the focus left where it was.
xdotool mousemove 500 500
sleep 0.3
read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
xdotool mousemove $((sx + 686)) $((sy + 11))
sleep 0.1
xdotool mousemove $((sx + 687)) $((sy + 12))
wait_for 40 popup_shown || fail "no tooltip showed on Copy"
pass "the Copy button's tooltip shows"

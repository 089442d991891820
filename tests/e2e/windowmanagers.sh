# The window managers the end-to-end tests run under, one chosen by E2E_WM (openbox unless set),
# and what each of them does of its own accord. Every such policy is stated here, once; the tests
# read it from here rather than waiting or checking more loosely where a window manager differs.
# Sourced by desktop.sh.

E2E_WM=${E2E_WM:-openbox}

# One row per window manager:
#   settle  seconds it takes to place and stack a window that has just been mapped, and to
#           carry out a switch of workspace
#   enter   seconds between moving the pointer onto a window and pressing a button there: KWin
#           drops a press that arrives in the same instant as the pointer (no person is that fast)
#   switch  how to go to a second workspace: ewmh (asks for two, then switches with wmctrl) or
#           i3 (its own command: i3 makes workspaces as they are named)
#   refocus whether the program that had the focus gets it back when a dialog of the strip
#           closes (no: fluxbox and i3 leave it to the pointer)
#   extents whether it gives the frameless strip frame extents of 0 (no: mutter, KWin and i3
#           leave a dock without the property)
#   closes  whether it closes the strip when asked to (openbox and KWin keep a dock open)
#   package the Debian package it comes in
#   command how it is started on the test's display
e2e_wm_table() {
    cat <<'TABLE'
# name   settle enter switch refocus extents closes package  command
openbox  0.3    0     ewmh   yes     yes     no     openbox  openbox --sm-disable
mutter   0.5    0     ewmh   yes     no      yes    mutter   dbus-run-session -- mutter --x11 --replace --sm-disable
kwin     0.5    0.02  ewmh   yes     no      no     kwin-x11 dbus-run-session -- kwin_x11 --replace
xfwm4    0.5    0     ewmh   yes     yes     yes    xfwm4    dbus-run-session -- xfwm4 --replace
icewm    0.5    0     ewmh   yes     yes     yes    icewm    icewm
fluxbox  0.5    0     ewmh   no      yes     yes    fluxbox  fluxbox
i3       0.5    0     i3     no      no      yes    i3-wm    i3 -c @I3CONFIG@
TABLE
}

# Reads the chosen window manager's row into WM_SETTLE, WM_ENTER, WM_SWITCH,
# WM_REFOCUS, WM_EXTENTS, WM_CLOSES, WM_PACKAGE and WM_COMMAND (an array).
e2e_wm_read() {
    local row
    row=$(e2e_wm_table | awk -v wm="$E2E_WM" '$1 == wm')
    [ -n "$row" ] || fail "no window manager called '$E2E_WM' in the table"
    read -r _ WM_SETTLE WM_ENTER WM_SWITCH WM_REFOCUS WM_EXTENTS WM_CLOSES \
        WM_PACKAGE row <<<"$row"
    read -r -a WM_COMMAND <<<"${row//@I3CONFIG@/$E2E_WORK/i3.config}"
}

# Starts the chosen window manager in a process group of its own (so that whatever it starts
# ends with it) and waits until it manages the screen.
start_window_manager() {
    e2e_wm_read
    case $E2E_WM in
    i3)
        # The least that i3 starts with: no bar, no key bindings of its own.
        printf '# i3 config file (v4)\nfont pango:monospace 8\n' >"$E2E_WORK/i3.config"
        ;;
    fluxbox)
        # A wallpaper of its own, so that it does not greet a new user with a message box.
        mkdir -p "$HOME/.fluxbox"
        printf 'background: none\n' >"$HOME/.fluxbox/overlay"
        ;;
    esac
    setsid "${WM_COMMAND[@]}" >"$E2E_WORK/wm.log" 2>&1 &
    E2E_GROUPS+=($!)
    wait_for 200 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "$E2E_WM did not start: $(tail -n 5 "$E2E_WORK/wm.log")"
    # Managing the screen comes before the window manager has read its settings.
    sleep 1
}

# Waits as long as the window manager takes to settle a window it has just been given.
wm_settle() { sleep "$WM_SETTLE"; }

# Clicks where the pointer is, once it has been there long enough for the window manager.
wm_click() {
    [ "$WM_ENTER" = 0 ] || sleep "$WM_ENTER"
    xdotool click "$@"
}

# Goes to the second workspace and waits until it is the current one.
wm_second_workspace() {
    case $WM_SWITCH in
    ewmh)
        wmctrl -n 2
        wait_for 40 sh -c '[ "$(wmctrl -d | wc -l)" -ge 2 ]' || fail "no second workspace: $(wmctrl -d)"
        wmctrl -s 1
        ;;
    i3) i3-msg -q workspace 2 ;;
    esac
    wait_for 40 sh -c 'wmctrl -d | grep -q "^1 *\*"' ||
        fail "the second workspace is not shown: $(wmctrl -d)"
    wm_settle
}

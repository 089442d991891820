# pastewren --pick, bound to a key as a user binds it: the template list opens ready for typing
# while the program the user types in keeps the focus; words typed narrow it, Enter copies the
# highlighted template, Escape copies nothing. A --pick with no strip running starts one with its
# list open, a second one while the list is open leaves one list, two at once start one strip, a
# strip that was killed is replaced, a strip parked at an edge opens its list on the screen, a
# frozen or busy strip acts at once or never, and a wrong command line starts nothing. Under a
# window manager, or in a full session (E2E_WM), with the key bound the way that desktop does it.
source "$(dirname "$0")/desktop.sh"
start_desktop_or_session
make_program_folder
T=$PROGRAM_DIR/Templates
mkdir -p "$T"
printf 'Dear customer,\r\n\r\nthank you for your letter.\r\n' >"$T/Letter to a customer.txt"
greeting="$T/Gr"$'\xc3\xbc\xc3\x9f'"e aus K"$'\xc3\xb6'"ln.txt"
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln \xe2\x9c\x93 \xf0\x9f\x98\x80' >"$greeting"
printf 'Please find the invoice attached.' >"$T/Invoice reminder.txt"
printf 'Minutes of the meeting' >"$T/Meeting notes.txt"

# ---- A command line the program does not know starts nothing, and needs no display ---------
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM_DIR/pastewren" "$@"; }
for arguments in --frobnicate letter.txt --pick=now "--pick --quiet"; do
    rc=0
    # shellcheck disable=SC2086
    no_display $arguments >"$E2E_WORK/out" 2>"$E2E_WORK/err" || rc=$?
    [ "$rc" = 2 ] || fail "'pastewren $arguments' ended with $rc, not 2"
    [ ! -s "$E2E_WORK/out" ] || fail "'pastewren $arguments' wrote on standard output"
    wrong=${arguments##* }
    head -n 1 "$E2E_WORK/err" | grep -q "^pastewren: .*'${wrong%%=*}'" ||
        fail "'pastewren $arguments' did not say what was wrong: $(head -n 1 "$E2E_WORK/err")"
    grep -q '^Usage: pastewren ' "$E2E_WORK/err" || fail "'pastewren $arguments' showed no usage"
done
no_display --help >"$E2E_WORK/out" 2>"$E2E_WORK/err" || fail "--help did not end with 0"
grep -q '^Usage: pastewren ' "$E2E_WORK/out" && [ ! -s "$E2E_WORK/err" ] || fail "--help: $(cat "$E2E_WORK/err")"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$PASTEWREN_BUILD_DIR/CMakeCache.txt")
[ "$(no_display --version)" = "pastewren $version" ] || fail "--version says '$(no_display --version)'"
sleep 0.3
[ "$(count_visible)" = 0 ] || fail "a command line without a strip to start showed a window"
pass "a wrong command line ends with 2 and the usage on standard error; --help and --version need no display; none shows a window"

# ---- The key, with no strip running: it starts one with its list open ----------------------
cat_typed() { cat "$E2E_WORK/typed"; }
no_window_shown() { [ "$(count_visible)" = 0 ]; }
bind_ctrl_alt_p "$PROGRAM_DIR/pastewren" --pick
start_typing_xterm
# The program's windows titled as the strip is: its list and its menus have no title.
strips() {
    local window
    for window in $(xdotool search --onlyvisible --classname "^$STRIP_CLASS\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = Pastewren ] && echo "$window"
    done
    return 0
}
# Sets STRIP_WID to the strip's window once it shows.
strip_started() {
    STRIP_WID=$(strips | head -n 1)
    [ -n "$STRIP_WID" ]
}
# The user holds the keys until the list shows, which the desktop keeps the keyboard for.
user_keys keydown ctrl+alt+p
wait_for 100 strip_started || fail "the key started no strip"
STRIP_PID=$(xdotool getwindowpid "$STRIP_WID")
expect_popup "the strip started by the key did not open its list"
user_keys keyup p
user_keys keyup ctrl+alt
pass "the key starts the strip with its list open"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard once the key was let go"

# Words in any order, without their accents, narrow the list; Enter copies at once.
user_keys type --delay 30 "aus gru"
user_keys key Return
wait_menus_closed
expect_clipboard_file "$greeting" "words typed in any order, without accents, find a template; Enter copies its bytes"
has_focus "$TYPING_WID" || fail "the xterm lost the focus to the pick"
pass "the xterm has the focus after the pick"
user_keys key shift+Insert
expect_pasted_bytes 60 cat_typed "$greeting" "a paste into the xterm right after gets the text"

# ---- pastewren --pick to the running strip; a second one leaves one list -------------------
"$PROGRAM_DIR/pastewren" --pick || fail "--pick to the running strip did not end with 0"
expect_popup "--pick did not open the running strip's list"
"$PROGRAM_DIR/pastewren" --pick || fail "a second --pick did not end with 0"
sleep 0.5
[ "$(count_visible)" = 2 ] || fail "a second --pick left $(count_visible) windows, not the strip and one list"
pass "a second --pick while the list is open leaves one list"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys type --delay 30 "INVOICE"
user_keys key Return
wait_menus_closed
expect_clipboard_file "$T/Invoice reminder.txt" "--pick from a terminal: the typed word finds the template"
has_focus "$TYPING_WID" || fail "the xterm lost the focus to the pick"

# ---- Escape copies nothing ------------------------------------------------------------------
"$PROGRAM_DIR/pastewren" --pick || fail "--pick did not end with 0"
expect_popup "--pick did not open the list"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys type --delay 30 "meeting"
user_keys key Escape
sleep 0.3
popup_shown || fail "the first Escape closed the list rather than clear what was typed"
user_keys key Escape
wait_menus_closed
sleep 0.3
expect_clipboard_file "$T/Invoice reminder.txt" "Escape, Escape closes the list and copies nothing"
has_focus "$TYPING_WID" || fail "the xterm lost the focus to the pick"

# ---- A list opened by a click narrows too, and Enter chooses without copying ----------------
click_strip 583 12
expect_popup "the list did not open from its button"
user_keys type --delay 30 "letter"
user_keys key Return
wait_menus_closed
sleep 0.3
expect_clipboard_file "$T/Invoice reminder.txt" "Enter in a list opened by a click chooses without copying"
click_strip 689 10
expect_clipboard_file "$T/Letter to a customer.txt" "the template found by typing in a clicked list is the one copied, CR LF and all"

# ---- A strip that was killed is replaced; two --pick at once start one strip ----------------
kill -KILL "$STRIP_PID"
wait_for 40 sh -c "! kill -0 $STRIP_PID 2>/dev/null" || fail "the strip did not end"
STRIP_PID=""
wait_for 40 no_window_shown || fail "the killed strip's windows stayed"
"$PROGRAM_DIR/pastewren" --pick >"$E2E_WORK/first.log" 2>&1 &
first=$!
"$PROGRAM_DIR/pastewren" --pick >"$E2E_WORK/second.log" 2>&1 &
second=$!
E2E_PIDS+=("$first" "$second")
expect_popup "two --pick after a killed strip opened no list"
wait_for 100 sh -c "! kill -0 $first 2>/dev/null || ! kill -0 $second 2>/dev/null" ||
    fail "neither --pick handed its request to the other"
if kill -0 "$first" 2>/dev/null; then STRIP_PID=$first handed=$second; else STRIP_PID=$second handed=$first; fi
rc=0
wait "$handed" || rc=$?
[ "$rc" = 0 ] || fail "the --pick that found the strip starting ended with $rc: $(cat "$E2E_WORK/first.log" "$E2E_WORK/second.log")"
sleep 0.5
[ "$(strips | wc -l)" = 1 ] || fail "two --pick at once started $(strips | wc -l) strips"
[ "$(count_visible)" = 2 ] || fail "two --pick at once left $(count_visible) windows, not one strip and its list"
pass "after a killed strip, two --pick at once start one strip with one list"
strip_started || fail "the strip is gone"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys key Escape
wait_menus_closed

# ---- A strip parked at an edge, its buttons in sight, opens its list on the screen ----------
# The list: the program's visible window that is not the strip.
list_window() {
    local window
    for window in $(xdotool search --onlyvisible --classname "^$STRIP_CLASS\$" 2>/dev/null); do
        [ "$window" = "$STRIP_WID" ] || echo "$window"
    done
    return 0
}
read -r screen_width _ <<<"$(xdotool getdisplaygeometry)"
for edge in left right; do
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    if [ "$edge" = left ]; then
        # As far as the strip lets it go, its buttons in sight: further than a drag by the
        # caption takes it (the pointer stops at the edge), as the window manager's own move does.
        xdotool windowmove "$STRIP_WID" -592 "$sy"
    else
        # Back in the open, then dragged by its caption until the pointer meets the edge.
        xdotool windowmove "$STRIP_WID" 100 "$sy"
        sleep 0.3
        drag 200 $((sy + 12)) $((screen_width - 1)) $((sy + 12))
    fi
    sleep 0.3
    read -r px _ pw _ < <(window_geometry "$STRIP_WID")
    if [ "$edge" = left ]; then
        [ "$px" -lt 0 ] || fail "the strip was not parked past the left edge: at $px"
    else
        [ $((px + pw)) -gt "$screen_width" ] || fail "the strip was not parked past the right edge"
    fi
    "$PROGRAM_DIR/pastewren" --pick || fail "--pick to the strip parked at the $edge edge failed"
    expect_popup "--pick to the strip parked at the $edge edge opened no list"
    read -r lx _ lw _ < <(window_geometry "$(list_window | head -n 1)")
    [ "$lx" -ge 0 ] && [ $((lx + lw)) -le "$screen_width" ] ||
        fail "the strip parked at the $edge edge (x $px) opened its list at x $lx, width $lw, off the screen"
    wait_for 40 keyboard_grabbed || fail "the list on the screen did not take the keyboard"
    pass "the strip parked at the $edge edge (x $px) opens its list on the screen (x $lx)"
    user_keys key Escape
    wait_menus_closed
done
# ---- A frozen or busy strip acts now or never --------------------------------------------------
# Frozen past the asking program's wait, the strip is said not to answer; busy for over a second
# while the program waits, it answers that the request came too late. Either way, once it runs
# again, it opens nothing: what the user types by then is meant for another program.
for busy in frozen busy; do
    kill -STOP "$STRIP_PID"
    rc=0
    if [ "$busy" = frozen ]; then
        "$PROGRAM_DIR/pastewren" --pick 2>"$E2E_WORK/err" || rc=$?
        kill -CONT "$STRIP_PID"
        said="did not answer"
    else
        "$PROGRAM_DIR/pastewren" --pick 2>"$E2E_WORK/err" &
        asking=$!
        sleep 1.5
        kill -CONT "$STRIP_PID"
        wait "$asking" || rc=$?
        said="over a second"
    fi
    [ "$rc" = 1 ] || fail "--pick to a $busy strip ended with $rc, not 1"
    [ "$(wc -l <"$E2E_WORK/err")" = 1 ] && grep -q "^pastewren: .*$said" "$E2E_WORK/err" ||
        fail "--pick to a $busy strip said: $(cat "$E2E_WORK/err")"
    # Once it runs, the strip reads what waits for it at once.
    sleep 0.5
    [ -z "$(list_window)" ] || fail "the $busy strip opened its list later, unasked"
    ! keyboard_grabbed || fail "the $busy strip took the keyboard later, unasked"
    pass "a --pick to a $busy strip ends with 1 and says so, and the strip opens nothing later"
done
# Back in the open, inside the work area (below a top bar), where its End button can be clicked.
read -r wx wy _ _ <<<"$(work_area)"
xdotool windowmove "$STRIP_WID" $((wx + 3)) $((wy + 3))
sleep 0.3
exit_with_yes

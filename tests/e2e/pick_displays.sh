# The same user on two displays (a second seat, a remote desktop) with one program folder: a
# --pick from each display reaches the strip of that display, or starts one there, and never
# opens a list, or takes the keyboard, on the other.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
mkdir -p "$PROGRAM_DIR/Templates"
printf 'Dear customer,' >"$PROGRAM_DIR/Templates/Letter.txt"
start_strip
first_display=$DISPLAY
wm_settle

# A second display, with nothing on it.
Xvfb -displayfd 6 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
    6>"$E2E_WORK/second-display" 2>"$E2E_WORK/xvfb-second.log" &
E2E_PIDS+=($!)
wait_for 100 test -s "$E2E_WORK/second-display" || fail "the second Xvfb did not start"
second_display=":$(cat "$E2E_WORK/second-display")"
on_second() { DISPLAY=$second_display "$@"; }
visible_on_second() {
    on_second xdotool search --onlyvisible --classname "^$STRIP_CLASS\$" 2>/dev/null | wc -l
}

# From the second display, with no strip there: a strip starts there, its list open; the first
# display's strip opens nothing.
on_second "$PROGRAM_DIR/pastewren" --pick >"$E2E_WORK/second.log" 2>&1 &
second_strip=$!
E2E_PIDS+=("$second_strip")
wait_for 100 sh -c "[ \$(DISPLAY=$second_display xdotool search --onlyvisible --classname '^$STRIP_CLASS\$' 2>/dev/null | wc -l) -ge 2 ]" ||
    fail "a --pick on the second display opened no strip with its list there: $(cat "$E2E_WORK/second.log")"
sleep 0.5
[ "$(count_visible)" = 1 ] ||
    fail "a --pick on the second display opened a window on the first ($(count_visible) shown)"
pass "a --pick on the second display starts a strip there with its list, and opens nothing on the first"

# From the first display: its own strip opens its list; the second display's list stays as it is.
"$PROGRAM_DIR/pastewren" --pick || fail "a --pick on the first display failed"
expect_popup "a --pick on the first display opened no list there"
[ "$(visible_on_second)" = 2 ] || fail "a --pick on the first display changed the second's windows"
pass "a --pick on the first display reaches the strip of the first display"
xdotool key Escape
wait_menus_closed

# The display is named in more than one way: the same display, the same channel.
DISPLAY="$first_display.0" "$PROGRAM_DIR/pastewren" --pick ||
    fail "a --pick naming the first display with its screen failed"
expect_popup "a --pick to $first_display.0 opened no list on $first_display"
[ "$(visible_on_second)" = 2 ] || fail "a --pick to $first_display.0 reached the second display"
pass "$first_display.0 is the first display's channel too"
xdotool key Escape
wait_menus_closed

kill "$second_strip"
wait "$second_strip" 2>/dev/null || true
exit_with_yes

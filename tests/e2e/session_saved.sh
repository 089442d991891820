# The strip in an Xfce session saved at logout, as xfce4-session saves it by default: the saved
# session holds no strip, so the next login starts only the one that Start at Login starts (a
# restarted strip beside it would make two strips, then three, one more at every login).
source "$(dirname "$0")/desktop.sh"
e2e_session_read
start_x_server
export XDG_CURRENT_DESKTOP=$SESSION_DESKTOP XDG_SESSION_TYPE=x11
start_bus DBUS_SESSION_BUS_ADDRESS
setsid xfce4-session >"$E2E_WORK/wm.log" 2>&1 &
E2E_GROUPS+=($!)
wait_for 600 panels_placed || fail "the Xfce session's panel took no room: $(tail -n 5 "$E2E_WORK/wm.log")"

# Started as the session starts its programs: with the address of its session manager.
manager=$(tr '\0' '\n' <"/proc/$(pgrep -n -x xfwm4)/environ" | sed -n 's/^SESSION_MANAGER=//p')
[ -n "$manager" ] || fail "the session gave its window manager no SESSION_MANAGER"
make_program_folder
SESSION_MANAGER=$manager start_strip
leader=$(xprop -id "$STRIP_WID" WM_CLIENT_LEADER | awk '{print $NF}')
wait_for 40 sh -c "xprop -id '$leader' SM_CLIENT_ID | grep -q '\"'" ||
    fail "the strip did not join the session (no SM_CLIENT_ID on its client leader)"
pass "the strip joins the session as a program of it"

# A session saved by an older Pastewren restores its strip beside the one started at login:
# that makes no second strip.
"$PROGRAM_DIR/pastewren" -session 1a2b3c-saved-earlier >"$E2E_WORK/restored.log" 2>&1 &
restored=$!
wait_for 40 sh -c "! kill -0 $restored 2>/dev/null" || fail "a restored strip started beside the running one"
wait "$restored" || fail "a restored strip beside the running one ended with status $?"
[ "$(count_visible)" = 1 ] || fail "a second strip is shown"
pass "a strip restored by the session beside the running one starts no second strip"

xfce4-session-logout --logout
expect_exit 0
saved=$(ls "$XDG_CACHE_HOME"/sessions/xfce4-session-* 2>/dev/null | head -n 1)
[ -n "$saved" ] || fail "the session was not saved at logout: $(tail -n 5 "$E2E_WORK/wm.log")"
grep -q '^Client[0-9]*_Program=xfwm4$' "$saved" || fail "the saved session lacks even its window manager"
# The strip by its program's name or its folder (the test's own folders have the name too).
if grep -E '^Client[0-9]+_Program=pastewren$' "$saved" || grep -F "$PROGRAM_DIR" "$saved"; then
    fail "the saved session would start the strip again at the next login"
fi
pass "the session saved at logout holds its window manager and no strip"

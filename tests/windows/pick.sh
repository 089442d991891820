# pastewren.exe --pick under Wine, as a shortcut's "Shortcut key" starts it: the running strip's
# list opens ready for typing, the strip in the foreground; typed words narrow it, Enter copies
# the highlighted template and the window typed in (Notepad) is in the foreground again to paste
# it; Escape copies nothing; with no strip running, --pick starts one with its list open; a wrong
# command line ends with 2.
source "$(dirname "$0")/wine.sh"
start_wine_desktop
unpack_program
T=$PROGRAM_DIR/Templates
mkdir -p "$T"
greeting="$T/Gr"$'\xc3\xbc\xc3\x9f'"e aus K"$'\xc3\xb6'"ln.txt"
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln \xe2\x9c\x93' >"$greeting"
printf 'Please find the invoice attached.' >"$T/Invoice reminder.txt"
printf 'Minutes of the meeting' >"$T/Meeting notes.txt"
pick() { "$WINE64" "$PROGRAM_DIR/pastewren.exe" --pick; }

# A wrong command line starts nothing, and says so on standard error.
rc=0
"$WINE64" "$PROGRAM_DIR/pastewren.exe" --frobnicate >"$E2E_WORK/out" 2>"$E2E_WORK/err" || rc=$?
[ "$rc" = 2 ] || fail "an unknown option ended with $rc, not 2"
grep -q "^pastewren: unknown option '--frobnicate'" "$E2E_WORK/err" &&
    grep -q '^Usage: pastewren ' "$E2E_WORK/err" || fail "no message and usage: $(cat "$E2E_WORK/err")"
[ "$(count_visible)" = 0 ] || fail "an unknown option showed a window"
pass "an unknown option ends with 2, the message and the usage on standard error, no window"

start_notepad
start_exe
focus_notepad

pick || fail "--pick to the running strip did not end with 0"
expect_popup "--pick did not open the list"
wait_for 100 strip_in_foreground || fail "the strip is not in the foreground for its list"
pass "--pick opens the running strip's list, the strip in the foreground"
xdotool type --delay 50 "aus gru"
xdotool key Return
wait_menus_closed
expect_windows_clipboard "$greeting" "words typed in any order, without accents, find the template; Enter copies it"
expect_notepad_back "after Enter"
# What Notepad then holds, read back through the clipboard as a Windows user would copy it.
xdotool key ctrl+v ctrl+a ctrl+c
expect_windows_clipboard "$greeting" "Ctrl+V right after pastes the text into Notepad"

pick || fail "--pick did not end with 0"
expect_popup "--pick did not open the list"
wait_for 100 strip_in_foreground || fail "the strip is not in the foreground for its list"
xdotool type --delay 50 "invoice"
xdotool key Escape
sleep 0.3
popup_shown || fail "the first Escape closed the list rather than clear what was typed"
xdotool key Escape
wait_menus_closed
sleep 0.3
expect_windows_clipboard "$greeting" "Escape, Escape closes the list and copies nothing"
expect_notepad_back "after Escape"

# A template copied by name through the running strip; a name that matches nothing copies
# nothing and ends with 1.
copy_by_name() { "$WINE64" "$PROGRAM_DIR/pastewren.exe" --copy "$1" 2>"$E2E_WORK/copy.err"; }
copy_by_name "invoice REMINDER" || fail "--copy through the strip failed: $(cat "$E2E_WORK/copy.err")"
expect_windows_clipboard "$T/Invoice reminder.txt" "--copy NAME copies the template through the running strip"
rc=0
copy_by_name "no such template" || rc=$?
[ "$rc" = 1 ] && grep -q 'No template is named' "$E2E_WORK/copy.err" ||
    fail "--copy of an unknown name ended with $rc: $(cat "$E2E_WORK/copy.err")"
expect_windows_clipboard "$T/Invoice reminder.txt" "--copy of an unknown name ends with 1 and copies nothing"

# With no strip running, --pick starts one with its list open.
answer_exit y
expect_exit 0
pick >"$E2E_WORK/strip.log" 2>&1 &
STRIP_PID=$!
expect_popup "--pick with no strip running opened no list"
wait_for 100 wine_strip_window || fail "--pick started no strip"
STRIP_WID=$(wine_strip_window)
wait_for 100 strip_in_foreground || fail "the strip is not in the foreground for its list"
xdotool type --delay 50 "meeting"
xdotool key Return
wait_menus_closed
expect_windows_clipboard "$T/Meeting notes.txt" "--pick with no strip running starts one, its list open"
answer_exit y
expect_exit 0

# With no strip running, --copy copies by itself, shows no window, and the text stays.
copy_by_name "Gr"$'\xc3\xbc\xc3\x9f'"e aus K"$'\xc3\xb6'"ln" ||
    fail "--copy with no strip failed: $(cat "$E2E_WORK/copy.err")"
[ "$(count_visible)" = 0 ] || fail "--copy with no strip showed a window"
expect_windows_clipboard "$greeting" "--copy NAME with no strip running copies by itself, with no window"

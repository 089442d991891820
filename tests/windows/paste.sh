# pastewren.exe --pick --paste and --copy NAME --paste under Wine, with Notepad in the foreground:
# the template's text arrives in Notepad's document exactly once, where the user was typing, line
# breaks and characters outside ASCII included, through the running strip and with no strip
# running; Escape, and a plain --pick, leave the document as it was.
#
# Notepad's document is read with edittext.exe (PASTEWREN_EDITTEXT), which asks the edit control
# for its text: reading it with Ctrl+A, Ctrl+C would put the document on the clipboard, which
# already holds the template, and could not tell a paste from none. Each case types "[" before
# and "]" after, so that the document shows where the text went and that nothing came twice.
source "$(dirname "$0")/wine.sh"
: "${PASTEWREN_EDITTEXT:?edittext.exe (tests/windows/run.sh builds it)}"
start_wine_desktop
unpack_program
T=$PROGRAM_DIR/Templates
mkdir -p "$T"
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln \xe2\x9c\x93' >"$T/Greeting.txt"
printf 'Kay Example\r\n12 High Street\r\nLeeds' >"$T/Address.txt"
printf 'Please find the invoice attached.' >"$T/Invoice reminder.txt"
exe() { "$WINE64" "$PROGRAM_DIR/pastewren.exe" "$@"; }

notepad_text() { "$WINE64" "$PASTEWREN_EDITTEXT" "$NOTEPAD_TITLE" 2>/dev/null; }

# Waits until Notepad's document is exactly the given text.
expect_notepad() {
    printf '%s' "$1" >"$E2E_WORK/expected"
    expect_pasted_bytes 20 notepad_text "$E2E_WORK/expected" "$2"
}

# Notepad with the focus, its document emptied, and "[" typed in it.
begin_case() {
    focus_notepad
    xdotool key ctrl+a Delete bracketleft
    expect_notepad "[" "$1: Notepad has the focus and holds what was typed"
}

# Notepad back with the focus, "]" typed: the document is then exactly this text.
end_case() {
    expect_notepad_back "$2"
    xdotool key bracketright
    expect_notepad "$1]" "$2: nothing more came, and Notepad's document is exactly what it should be"
}

start_notepad
start_exe

begin_case "--pick --paste"
exe --pick --paste || fail "--pick --paste to the running strip did not end with 0"
expect_popup "--pick --paste did not open the list"
wait_for 100 strip_in_foreground || fail "the strip is not in the foreground for its list"
xdotool type --delay 50 "greet"
xdotool key Return
wait_menus_closed
expect_windows_clipboard "$T/Greeting.txt" "--pick --paste, Enter copies the template"
expect_notepad "[$(cat "$T/Greeting.txt")" "--pick --paste, Enter pastes it into Notepad"
end_case "[$(cat "$T/Greeting.txt")" "--pick --paste"
expect_windows_clipboard "$T/Greeting.txt" "--pick --paste leaves the template on the clipboard"

begin_case "a template of three lines"
exe --pick --paste || fail "--pick --paste did not end with 0"
expect_popup "--pick --paste did not open the list"
wait_for 100 strip_in_foreground || fail "the strip is not in the foreground for its list"
xdotool type --delay 50 "addr"
xdotool key Return
wait_menus_closed
expect_notepad "[$(cat "$T/Address.txt")" "a template of three lines arrives as three lines (CR LF)"
end_case "[$(cat "$T/Address.txt")" "a template of three lines"

begin_case "Escape"
exe --pick --paste || fail "--pick --paste did not end with 0"
expect_popup "--pick --paste did not open the list"
wait_for 100 strip_in_foreground || fail "the strip is not in the foreground for its list"
xdotool type --delay 50 "invoice"
xdotool key Escape Escape
wait_menus_closed
expect_windows_clipboard "$T/Address.txt" "--pick --paste, Escape copies nothing"
end_case "[" "--pick --paste, Escape pastes nothing"

begin_case "--pick"
exe --pick || fail "--pick did not end with 0"
expect_popup "--pick did not open the list"
wait_for 100 strip_in_foreground || fail "the strip is not in the foreground for its list"
xdotool type --delay 50 "invoice"
xdotool key Return
wait_menus_closed
expect_windows_clipboard "$T/Invoice reminder.txt" "--pick, Enter copies the template"
end_case "[" "--pick without --paste pastes nothing"

begin_case "--copy NAME --paste"
exe --copy "greeting" --paste 2>"$E2E_WORK/copy.err" ||
    fail "--copy --paste through the strip failed: $(cat "$E2E_WORK/copy.err")"
expect_notepad "[$(cat "$T/Greeting.txt")" "--copy NAME --paste pastes through the running strip"
end_case "[$(cat "$T/Greeting.txt")" "--copy NAME --paste through the strip"

answer_exit y
expect_exit 0

# With no strip running, --copy --paste pastes by itself, shows no window, and has ended once the
# text is there.
begin_case "--copy NAME --paste with no strip"
exe --copy "address" --paste 2>"$E2E_WORK/copy.err" ||
    fail "--copy --paste with no strip failed: $(cat "$E2E_WORK/copy.err")"
[ "$(count_visible)" = 0 ] || fail "--copy --paste with no strip showed a window"
expect_notepad "[$(cat "$T/Address.txt")" "--copy NAME --paste with no strip running pastes by itself"
end_case "[$(cat "$T/Address.txt")" "--copy NAME --paste with no strip"
expect_windows_clipboard "$T/Address.txt" \
    "--copy NAME --paste with no strip running leaves the template on the clipboard once ended"

# The strip under Wine as a Windows user meets it: where it stands, that it stays on top,
# templates chosen from the list and copied, and the way out.
source "$(dirname "$0")/wine.sh"
start_wine_desktop
unpack_program
T=$PROGRAM_DIR/Templates
mkdir -p "$T"
printf 'Dear customer,\r\n\r\nthank you for your letter.\r\n' >"$T/a letter.txt"
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln \xe2\x9c\x93 \xf0\x9f\x98\x80' >"$E2E_WORK/utf8"
cp "$E2E_WORK/utf8" "$T/b Gr"$'\xc3\xbc\xc3\x9f'"e.txt"
# Saved by a Windows editor as "Unicode": UTF-16 little-endian with its byte-order mark.
printf 'Caf\xc3\xa9 \xe2\x82\xac5, \xce\xb1\xce\xb2\xce\xb3' >"$E2E_WORK/utf16-text"
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$E2E_WORK/utf16-text"; } >"$T/c unicode.txt"
printf 'upper-case extension\n' >"$T/x.TXT"

start_exe
expect_geometry "3 3 714 24" "the strip starts at 3,3 px, 714 x 24 px"

# Another window, raised and activated after the strip, over the same place, stays beneath it.
other_above_strip() {
    local other=$1
    xdotool windowraise "$other" windowactivate "$other" 2>/dev/null || true
    sleep 0.5
    stacked_above "$STRIP_WID" "$other" || fail "$2: another window was stacked above the strip"
    pass "$2"
}
xmessage -geometry 400x200+0+0 "another program" 2>/dev/null &
E2E_PIDS+=($!)
wait_for 50 sh -c 'xdotool search --onlyvisible --name "^xmessage$" | grep -q .' || fail "xmessage did not appear"
other=$(xdotool search --onlyvisible --name '^xmessage$' | head -n 1)
other_above_strip "$other" "stays above a window raised later"

# Copy takes the first template, chosen at start, and beeps.
start_bell_watch
click_strip 689 10
expect_bell "Copy beeps"
x11_text_of "$T/a letter.txt" >"$E2E_WORK/a.x11"
expect_clipboard_file "$E2E_WORK/a.x11" "Copy puts the first template on the X clipboard (CR LF as LF, as Wine hands it over)"
expect_windows_clipboard "$T/a letter.txt" "a Windows program pastes the first template with its CR LF"

# The list, from its last entry upwards.
choose_from_list() {
    click_strip 583 12
    expect_popup "the list did not open"
    xdotool key "$@" Return
    sleep 0.3
    click_strip 689 10
}
choose_from_list End
printf 'upper-case extension\r\n' >"$E2E_WORK/x.windows"
x11_text_of "$T/x.TXT" >"$E2E_WORK/x.x11"
expect_clipboard_file "$E2E_WORK/x.x11" "a template named x.TXT is listed and copied"
# Qt gives the Windows clipboard its own line ends: a bare LF reaches Windows programs as CR LF.
expect_windows_clipboard "$E2E_WORK/x.windows" "a Windows program pastes x.TXT's line end as CR LF"

choose_from_list End Up
expect_clipboard_file "$E2E_WORK/utf16-text" "a UTF-16 template with its byte-order mark is copied as its text"
expect_windows_clipboard "$E2E_WORK/utf16-text" "a Windows program pastes the UTF-16 template's text"

choose_from_list End Up Up
expect_clipboard_file "$E2E_WORK/utf8" "a UTF-8 template with a non-ASCII name is copied byte for byte"
expect_windows_clipboard "$E2E_WORK/utf8" "a Windows program pastes the UTF-8 template's text"

# Exit asks first: No keeps the strip, and once activated it is still on top.
answer_exit n
wait_menus_closed
kill -0 "$STRIP_PID" || fail "No ended the program"
pass "No keeps the strip"
other_above_strip "$other" "stays above a window raised after the strip was activated"
expect_geometry "3 3 714 24" "the strip is still at 3,3 px, 714 x 24 px"

# Ctrl+C copies a Windows message box's text, as it does in every Windows program.
click_strip 704 10
focus_dialog 'Are you sure\?'
xdotool key ctrl+c
printf -- '---------------------------\r\nAre you sure?\r\n---------------------------\r\nAre you sure you wish to exit?\r\n---------------------------\r\n&Yes   &No   \r\n---------------------------\r\n' >"$E2E_WORK/question"
expect_windows_clipboard "$E2E_WORK/question" "the question reads \"Are you sure you wish to exit?\""
xdotool key y
expect_exit 0

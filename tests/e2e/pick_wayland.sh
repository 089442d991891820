# pastewren --pick in a GNOME Shell Wayland session (nested in the test's X server), bound to a
# key in GNOME's own settings. The strip runs through XWayland, which gets keys only while one
# of its windows has the compositor's focus; the keys are typed into the window that shows the
# session, so that they pass the compositor as a user's do. With a Wayland program typing, the
# list takes the focus while it is open and gives it back; with an X11 program typing, the
# focus stays there. Either way the typed words find the template, Enter copies it and a paste
# right after gets it, Escape copies nothing. With --paste, the X11 program gets the text; the
# Wayland program cannot be sent keys, and gets it on its clipboard only.
source "$(dirname "$0")/desktop.sh"
start_nested_gnome_session
make_program_folder
T=$PROGRAM_DIR/Templates
mkdir -p "$T"
greeting="$T/Gr"$'\xc3\xbc\xc3\x9f'"e aus K"$'\xc3\xb6'"ln.txt"
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln \xe2\x9c\x93 \xf0\x9f\x98\x80' >"$greeting"
printf 'Please find the invoice attached.' >"$T/Invoice reminder.txt"
printf 'Minutes of the meeting' >"$T/Meeting notes.txt"
bind_ctrl_alt_p "$PROGRAM_DIR/pastewren" --pick
start_strip

# ---- A Wayland program has the focus -------------------------------------------------------
NO_AT_BRIDGE=1 GDK_BACKEND=wayland /usr/bin/python3 "$(dirname "$0")/typer.py" \
    "$E2E_WORK/typer.txt" "$E2E_WORK/typer.focus" >"$E2E_WORK/typer.log" 2>&1 &
E2E_PIDS+=($!)
typer_focus_is() { [ "$(tail -n 1 "$E2E_WORK/typer.focus" 2>/dev/null)" = "$1" ]; }
wait_for 100 typer_focus_is in || fail "the Wayland program did not get the focus: $(cat "$E2E_WORK/typer.log")"
read -r ox oy <<<"$E2E_SCREEN_OFFSET"
user_keys mousemove $((ox + 400)) $((oy + 300)) # over the session, away from the strip
user_keys type --delay 30 "From "
wait_for 40 grep -q "From " "$E2E_WORK/typer.txt" || fail "keys do not reach the Wayland program"

user_keys keydown ctrl+alt+p
expect_popup "the key opened no list"
user_keys keyup p
user_keys keyup ctrl+alt
# The list has the keys once the Wayland program has given up the focus.
wait_for 40 typer_focus_is out || fail "the Wayland program kept the focus: the list gets no keys"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
pass "with a Wayland program typing, the key opens the list, which takes the focus"
user_keys type --delay 30 "aus gru"
user_keys key Return
wait_menus_closed
expect_clipboard_file "$greeting" "the typed words find the template; Enter copies its bytes"
wayland_clipboard() { wl-paste --no-newline 2>/dev/null | cat; }
expect_pasted_bytes 60 wayland_clipboard "$greeting" "a Wayland program pastes the same bytes"
wait_for 40 typer_focus_is in || fail "the Wayland program did not get the focus back"
pass "the Wayland program has the focus back once the list has closed"
user_keys key ctrl+v
printf 'From ' >"$E2E_WORK/expected"
cat "$greeting" >>"$E2E_WORK/expected"
typer_text() { cat "$E2E_WORK/typer.txt"; }
expect_pasted_bytes 60 typer_text "$E2E_WORK/expected" "Ctrl+V right after pastes the text into the Wayland program"

# --pick --paste: no X11 program can send keys to a Wayland program. Nothing is sent, and the
# text is on the clipboard for the user's own Ctrl+V.
"$PROGRAM_DIR/pastewren" --pick --paste || fail "--pick --paste did not end with 0"
expect_popup "--pick --paste did not open the list"
wait_for 40 typer_focus_is out || fail "the Wayland program kept the focus: the list gets no keys"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys type --delay 30 "invoice"
user_keys key Return
wait_menus_closed
expect_pasted_bytes 60 wayland_clipboard "$T/Invoice reminder.txt" "with --paste, the Wayland program's clipboard holds the text"
wait_for 40 typer_focus_is in || fail "the Wayland program did not get the focus back"
expect_unchanged typer_text "with --paste, nothing is typed into the Wayland program"

# ---- An X11 program has the focus ----------------------------------------------------------
start_typing_xterm
"$PROGRAM_DIR/pastewren" --pick || fail "--pick did not end with 0"
expect_popup "--pick did not open the list"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
has_focus "$TYPING_WID" || fail "the list took the focus from the X11 program"
pass "with an X11 program typing, the list takes the keys and leaves it the focus"
user_keys type --delay 30 "invoice"
user_keys key Return
wait_menus_closed
expect_clipboard_file "$T/Invoice reminder.txt" "the typed word finds the template; Enter copies it"
has_focus "$TYPING_WID" || fail "the X11 program lost the focus to the pick"
cat_typed() { cat "$E2E_WORK/typed"; }
user_keys key shift+Insert
expect_pasted_bytes 60 cat_typed "$T/Invoice reminder.txt" "a paste into the X11 program right after gets the text"

"$PROGRAM_DIR/pastewren" --pick || fail "--pick did not end with 0"
expect_popup "--pick did not open the list"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys type --delay 30 "meeting"
user_keys key Escape Escape
wait_menus_closed
sleep 0.3
expect_clipboard_file "$T/Invoice reminder.txt" "Escape, Escape closes the list and copies nothing"
has_focus "$TYPING_WID" || fail "the X11 program lost the focus to the pick"
pass "the X11 program keeps the focus"

# --pick --paste with the X11 program typing: the text arrives there, once.
cat_typed >"$E2E_WORK/expected"
cat "$T/Meeting notes.txt" >>"$E2E_WORK/expected"
"$PROGRAM_DIR/pastewren" --pick --paste || fail "--pick --paste did not end with 0"
expect_popup "--pick --paste did not open the list"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys type --delay 30 "meeting"
user_keys key Return
wait_menus_closed
expect_pasted_bytes 60 cat_typed "$E2E_WORK/expected" "with --paste, the X11 program gets the text"
expect_unchanged cat_typed "the X11 program gets it once"

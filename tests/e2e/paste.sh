# pastewren --pick --paste, --snippets --paste and --copy NAME --paste: the text is pasted into
# the window the user was typing in, with that program's own paste key, once every key is let
# go of: a GTK 3 text view and a Qt text edit (Ctrl+V), an xterm (Shift+Insert, which pastes
# PRIMARY; lines reach a terminal bracketed when its program asks for it). Nothing is sent after
# Escape, when nothing matched, when the focus has moved to another window, nor for a plain
# --pick. Last, the desktop's own shortcut runs --pick --paste. Under openbox and GNOME Shell.
source "$(dirname "$0")/desktop.sh"
: "${PASTEWREN_QT_TYPING:?the Qt program to type in}"
start_desktop_or_session
make_program_folder
T=$PROGRAM_DIR/Templates
mkdir -p "$T" "$PROGRAM_DIR/Snippets"
# One line: xterm hands a pasted line break on as a carriage return.
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln \xe2\x9c\x93 \xf0\x9f\x98\x80' >"$T/Greeting.txt"
printf 'Please find the invoice attached.' >"$T/Invoice reminder.txt"
printf 'Kind regards, Anna' >"$PROGRAM_DIR/Snippets/Regards.txt"
printf 'ls -l\ncd /tmp\n' >"$T/Two commands.txt"
start_strip

# Each receiver writes all it holds to its file.
/usr/bin/python3 "$(dirname "$0")/gtk_typing.py" gtk-typing "$E2E_WORK/gtk" 2>"$E2E_WORK/gtk.log" &
E2E_PIDS+=($!)
GTK_WID=$(wait_window_named gtk-typing) || fail "the GTK window did not appear"
"$PASTEWREN_QT_TYPING" qt-typing "$E2E_WORK/qt" 2>"$E2E_WORK/qt.log" &
E2E_PIDS+=($!)
QT_WID=$(wait_window_named qt-typing) || fail "the Qt window did not appear"
# An xterm as it comes, whose Shift+Insert pastes PRIMARY.
xterm -geometry 60x10+100+200 -title xterm-typing \
    -e sh -c 'stty raw -echo && exec cat >"$1"' sh "$E2E_WORK/xterm" 2>/dev/null &
E2E_PIDS+=($!)
XTERM_WID=$(wait_window_named xterm-typing) || fail "the xterm did not appear"
# And one whose program asks for pastes bracketed, as shells do, so that lines pasted are not
# run one by one.
xterm -geometry 60x10+100+400 -title xterm-bracketed \
    -e sh -c 'printf "\033[?2004h" && stty raw -echo && exec cat >"$1"' sh "$E2E_WORK/bracketed" \
    2>/dev/null &
E2E_PIDS+=($!)
BRACKETED_WID=$(wait_window_named xterm-bracketed) || fail "the second xterm did not appear"

focus() {
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_for 40 has_focus "$1" || fail "$2 did not get the focus"
    wm_settle
}
holds() { cat "$1" 2>/dev/null; }
gtk_text() { holds "$E2E_WORK/gtk"; }
qt_text() { holds "$E2E_WORK/qt"; }
xterm_text() { holds "$E2E_WORK/xterm"; }
bracketed_text() { holds "$E2E_WORK/bracketed"; }
# Opens the list with --pick and the given options, types the words and presses Enter.
pick() {
    local words=$1
    shift
    "$PROGRAM_DIR/pastewren" --pick "$@" || fail "--pick $* did not end with 0"
    expect_popup "--pick $* opened no list"
    wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
    user_keys type --delay 30 "$words"
    user_keys key Return
}

# ---- Into each receiver, with its own key ---------------------------------------------------
focus "$GTK_WID" "the GTK window"
pick "gree" --paste
wait_menus_closed
expect_pasted_bytes 60 gtk_text "$T/Greeting.txt" "--pick --paste pastes into a GTK 3 text view"
has_focus "$GTK_WID" || fail "the GTK window lost the focus"

focus "$QT_WID" "the Qt window"
pick "gree" --paste
wait_menus_closed
expect_pasted_bytes 60 qt_text "$T/Greeting.txt" "--pick --paste pastes into a Qt text edit"

focus "$XTERM_WID" "the xterm"
pick "gree" --paste
wait_menus_closed
expect_pasted_bytes 60 xterm_text "$T/Greeting.txt" "--pick --paste pastes into an xterm with Shift+Insert"
expect_clipboard_file "$T/Greeting.txt" "the clipboard holds the text after the paste"

# Lines arrive as the terminal's own paste hands them on: whole, between the brackets, each
# line break a carriage return.
focus "$BRACKETED_WID" "the second xterm"
pick "two comm" --paste
wait_menus_closed
printf '\033[200~ls -l\rcd /tmp\r\033[201~' >"$E2E_WORK/expected"
expect_pasted_bytes 60 bracketed_text "$E2E_WORK/expected" "lines reach a terminal bracketed, as its own paste does"

# ---- A snippet, and a copy by name ----------------------------------------------------------
focus "$GTK_WID" "the GTK window"
xdotool key ctrl+a BackSpace
"$PROGRAM_DIR/pastewren" --snippets --paste || fail "--snippets --paste did not end with 0"
expect_popup "--snippets --paste opened no menu"
wait_for 40 keyboard_grabbed || fail "the menu did not take the keyboard"
user_keys key Down
user_keys key Return
wait_menus_closed
expect_pasted_bytes 60 gtk_text "$PROGRAM_DIR/Snippets/Regards.txt" "--snippets --paste pastes the snippet chosen"

xdotool key ctrl+a BackSpace
"$PROGRAM_DIR/pastewren" --copy "invoice reminder" --paste || fail "--copy --paste did not end with 0"
expect_pasted_bytes 60 gtk_text "$T/Invoice reminder.txt" "--copy NAME --paste pastes the template"

# ---- Keys still held when the command starts: the paste comes once they are let go ----------
focus "$QT_WID" "the Qt window"
xdotool key ctrl+a BackSpace
wait_for 40 sh -c "[ ! -s '$E2E_WORK/qt' ]" || fail "the Qt window was not emptied"
user_keys keydown ctrl+alt
"$PROGRAM_DIR/pastewren" --pick --paste || fail "--pick --paste did not end with 0"
expect_popup "--pick --paste opened no list while keys were held"
user_keys keyup ctrl+alt
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys keydown shift
user_keys type --delay 30 "invoice"
user_keys key Return
wait_menus_closed
expect_unchanged qt_text "nothing is pasted while Shift is still held"
user_keys keyup shift
expect_pasted_bytes 60 qt_text "$T/Invoice reminder.txt" "the paste comes once the keys are let go, without them"

# ---- Nothing is sent -------------------------------------------------------------------------
focus "$GTK_WID" "the GTK window"
xdotool key ctrl+a BackSpace
"$PROGRAM_DIR/pastewren" --pick --paste || fail "--pick --paste did not end with 0"
expect_popup "--pick --paste opened no list"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys key Escape
wait_menus_closed
expect_unchanged gtk_text "Escape pastes nothing"

"$PROGRAM_DIR/pastewren" --pick --paste || fail "--pick --paste did not end with 0"
expect_popup "--pick --paste opened no list"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys type --delay 30 "xyz"
user_keys key Return
user_keys key Escape
user_keys key Escape
wait_menus_closed
expect_unchanged gtk_text "Enter with nothing matched pastes nothing"

pick "gree"
wait_menus_closed
expect_clipboard_file "$T/Greeting.txt" "a plain --pick copies"
expect_unchanged gtk_text "a plain --pick pastes nothing"

# The focus moves to another window before Enter: neither window gets the paste.
"$PROGRAM_DIR/pastewren" --pick --paste || fail "--pick --paste did not end with 0"
expect_popup "--pick --paste opened no list"
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
xdotool windowfocus "$QT_WID"
wait_for 40 has_focus "$QT_WID" || fail "the Qt window did not take the focus"
qt_text >"$E2E_WORK/qt-before"
user_keys type --delay 30 "gree"
user_keys key Return
wait_menus_closed
expect_unchanged gtk_text "the window left before Enter gets nothing"
qt_text | cmp -s - "$E2E_WORK/qt-before" || fail "the window the focus moved to got the paste"
pass "the window the focus moved to gets nothing"

# ---- From the desktop's shortcut, held while the list opens ---------------------------------
bind_ctrl_alt_p "$PROGRAM_DIR/pastewren" --pick --paste
focus "$GTK_WID" "the GTK window"
xdotool key ctrl+a BackSpace
wait_for 40 sh -c "[ ! -s '$E2E_WORK/gtk' ]" || fail "the GTK window was not emptied"
user_keys keydown ctrl+alt+p
expect_popup "the desktop's shortcut opened no list"
user_keys keyup p
user_keys keyup ctrl+alt
wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
user_keys type --delay 30 "gree"
user_keys key Return
wait_menus_closed
expect_pasted_bytes 60 gtk_text "$T/Greeting.txt" "the desktop's shortcut for Pick and Paste pastes the text"

exit_with_yes

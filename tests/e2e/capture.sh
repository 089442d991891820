# New templates and snippets from the clipboard, and Edit Template: the clipboard filled by
# another program (xclip), the dialog typed in, the files written compared byte for byte, and
# the desktop's own opener (xdg-open) handing a template to the default editor for plain text.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
T=$PROGRAM_DIR/Templates
S=$PROGRAM_DIR/Snippets
mkdir -p "$T/Support/EU" "$S"
printf 'first' >"$T/a first.txt"
printf 'old text' >"$S/Hello.txt"
printf 'snippet one' >"$S/b one.txt"

# A recording editor, the default application for plain text as the desktop's settings name it:
# a desktop entry of the user's and their mimeapps.list.
EDITED=$E2E_WORK/edited
: >"$EDITED"
mkdir -p "$E2E_WORK/bin" "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
cat >"$E2E_WORK/bin/record-editor" <<SCRIPT
#!/bin/sh
for arg in "\$@"; do printf '[%s]\n' "\$arg"; done >>"$EDITED"
SCRIPT
chmod +x "$E2E_WORK/bin/record-editor"
cat >"$XDG_DATA_HOME/applications/record-editor.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Recording Editor
Exec=$E2E_WORK/bin/record-editor %f
MimeType=text/plain;
ENTRY
printf '[Default Applications]\ntext/plain=record-editor.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"

# Puts a file's bytes on the clipboard as another program does: xclip owns it from then on.
put_clipboard() {
    xclip -selection clipboard -t UTF8_STRING -i <"$1"
    wait_for 40 sh -c "xclip -selection clipboard -o | cmp -s - '$1'" ||
        fail "xclip did not take the clipboard"
}

# Waits for the new-entry dialog with this title; it must have taken the keyboard focus itself.
expect_entry_dialog() {
    local dialog
    dialog=$(wait_window_named "$1") || fail "no dialog titled '$1'"
    wait_for 40 has_focus "$dialog" || fail "the dialog '$1' did not take the keyboard focus"
}

# The files of a folder, hidden ones too: nothing half-written is ever left there.
files_of() { (cd "$1" && find . -maxdepth 1 -type f | sort | tr '\n' ' '); }

start_typing_xterm
start_strip

# A template from the clipboard, CR LF, a tab and characters outside ASCII written as they were.
printf 'Dear customer,\r\n\tthank you \xe2\x80\x93 Gr\xc3\xbc\xc3\x9fe \xe2\x9c\x93\r\n' \
    >"$E2E_WORK/captured"
put_clipboard "$E2E_WORK/captured"
open_menu
xdotool key m
expect_entry_dialog 'New Template from Clipboard'
pass "the dialog takes the keyboard focus"
# The name suggested is the text's first line; typing replaces it.
xdotool type --delay 20 'Captured'
xdotool key Return
wait_menus_closed
wait_for 40 test -f "$T/Captured.txt" || fail "no template was written"
cmp -s "$T/Captured.txt" "$E2E_WORK/captured" || {
    od -c "$T/Captured.txt" | head -8 >&2
    fail "the template's bytes differ from the clipboard's"
}
pass "a new template holds the clipboard's bytes exactly"
[ "$(files_of "$T")" = "./Captured.txt ./a first.txt " ] || fail "left in Templates: $(files_of "$T")"
pass "no temporary file is left"
wait_for 40 has_focus "$TYPING_WID" || fail "the focus did not go back to the xterm"
pass "the focus goes back to the program typed in"
# It is the chosen template at once: Copy copies it.
printf 'something else' >"$E2E_WORK/else"
put_clipboard "$E2E_WORK/else"
click_strip 689 10
expect_clipboard_file "$T/Captured.txt" "the new template is the chosen one: Copy copies it"

# Into a group, with what Copy put on the clipboard.
open_menu
xdotool key m
expect_entry_dialog 'New Template from Clipboard'
xdotool type --delay 20 'In a group'
xdotool key Tab Down Down
xdotool key Return
wait_menus_closed
wait_for 40 test -f "$T/Support/EU/In a group.txt" || fail "nothing was written into Support/EU"
cmp -s "$T/Support/EU/In a group.txt" "$E2E_WORK/captured" || fail "the group's file differs"
pass "a new template goes into the group chosen"

# Names the library cannot take, one after the other in one dialog: each is said, and the
# dialog stays for the next.
open_menu
xdotool key m
expect_entry_dialog 'New Template from Clipboard'
for name in 'a<b' 'a>b' 'a:b' 'a"b' 'a/b' 'a\b' 'a|b' 'a?b' 'a*b' 'con' 'Com1.backup' 'LPT9' \
    'notes.' 'notes ' ' notes' ''; do
    xdotool key ctrl+a BackSpace
    [ -z "$name" ] || xdotool type --delay 20 "$name"
    xdotool key Return
    wait_window_named 'Name not accepted' >/dev/null || fail "the name '$name' was taken"
    answer_dialog 'Name not accepted' Return
    wait_window_named 'New Template from Clipboard' >/dev/null ||
        fail "the dialog closed after the name '$name'"
    focus_dialog 'New Template from Clipboard'
    pass "the name '$name' is refused and the dialog stays"
done
xdotool key Escape
wait_menus_closed
[ "$(files_of "$T")" = "./Captured.txt ./a first.txt " ] || fail "written: $(files_of "$T")"
pass "no refused name wrote a file"

# A snippet of a name that is there: Enter answers No, the old file stays, and the name is asked
# again; Yes replaces it.
printf 'new text' >"$E2E_WORK/new"
put_clipboard "$E2E_WORK/new"
open_menu
xdotool key p
expect_entry_dialog 'New Snippet from Clipboard'
xdotool key ctrl+a
xdotool type --delay 20 'Hello'
xdotool key Return
answer_dialog 'Already exists' Return
expect_entry_dialog 'New Snippet from Clipboard'
[ "$(cat "$S/Hello.txt")" = 'old text' ] || fail "the snippet was replaced without a Yes"
pass "replacing is refused by default, and the name is asked again"
xdotool key Return
answer_dialog 'Already exists' y
wait_menus_closed
wait_for 40 cmp -s "$S/Hello.txt" "$E2E_WORK/new" || fail "Yes did not replace the snippet"
[ "$(files_of "$S")" = "./Hello.txt ./b one.txt " ] || fail "left in Snippets: $(files_of "$S")"
pass "Yes replaces the snippet, in one step"

# A large text (1.6 MB, more than xclip hands over at once), which comes in pieces (INCR), saved
# whole.
for i in $(seq 1 40000); do printf 'line %05d \xc3\xa4\xe2\x9c\x93 of a large text\r\n' "$i"; done \
    >"$E2E_WORK/large"
put_clipboard "$E2E_WORK/large"
open_menu
xdotool key p
expect_entry_dialog 'New Snippet from Clipboard'
xdotool key ctrl+a
xdotool type --delay 20 'Large'
xdotool key Return
wait_menus_closed
wait_for 60 cmp -s "$S/Large.txt" "$E2E_WORK/large" || fail "the large snippet differs"
pass "a large text, handed over in pieces, is saved byte for byte"
rm "$S/Large.txt"

# Edit Template: the chosen template, handed to the default editor for plain text.
open_menu
xdotool key i
wait_menus_closed
# The template made last, in its group, is the chosen one.
wait_for 60 grep -qxF "[$T/Support/EU/In a group.txt]" "$EDITED" || fail "the editor got: $(cat "$EDITED")"
pass "Edit Template opens the chosen template, the one made last in its group, in the default editor"

# Shift on a snippet opens it there instead of copying it.
put_clipboard "$E2E_WORK/else"
open_menu
xdotool key n shift+Return
wait_menus_closed
wait_for 60 grep -qxF "[$S/b one.txt]" "$EDITED" || fail "the editor got: $(cat "$EDITED")"
expect_clipboard_file "$E2E_WORK/else" "Shift on a snippet opens it in the editor and copies nothing"

# A Templates folder that cannot be written to: a message, and nothing written.
if [ "$(id -u)" = 0 ]; then
    mount --bind "$T" "$T" && mount -o remount,bind,ro "$T" || fail "cannot make Templates read-only"
else
    chmod a-w "$T"
fi
open_menu
xdotool key m
expect_entry_dialog 'New Template from Clipboard'
xdotool key ctrl+a
xdotool type --delay 20 'Refused'
xdotool key Return
answer_dialog 'Not saved' Return
wait_menus_closed
[ "$(files_of "$T")" = "./Captured.txt ./a first.txt " ] || fail "written: $(files_of "$T")"
pass "a read-only Templates folder is said, and nothing is written there"

exit_with_yes

# The popup menu and its snippets: a real right click, choices made with the keyboard, the
# clipboard read by another program.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
S=$PROGRAM_DIR/Snippets
mkdir -p "$S"
printf 'Kind regards,\r\nKay\r\n' >"$S/a signature.txt"
printf 'Question & answer: caf\xc3\xa9 \xe2\x82\xac5\n' >"$S/Q&A.txt"
printf 'upper-case extension' >"$S/z shout.TXT"

start_strip
open_menu
xdotool key n Return
wait_menus_closed
expect_clipboard_file "$S/a signature.txt" "the first snippet is copied byte for byte"

open_menu
xdotool key n Down Return
wait_menus_closed
expect_clipboard_file "$S/Q&A.txt" "a snippet named with an ampersand copies its own file"

open_menu
xdotool key n Down Down Return
wait_menus_closed
expect_clipboard_file "$S/z shout.TXT" "a snippet with an upper-case extension is found"

# A snippet added while the strip runs is in the menu at the next right click, and it is read
# at the moment it is chosen.
printf 'new one' >"$S/b added.txt"
open_menu
printf 'changed after the menu opened' >"$S/b added.txt"
xdotool key n Down Return
wait_menus_closed
expect_clipboard_file "$S/b added.txt" "the menu is rebuilt at each right click and read when chosen"

# Escape leaves the clipboard as it was.
open_menu
xdotool key Escape
wait_menus_closed
expect_clipboard_file "$S/b added.txt" "closing the menu copies nothing"

# Exit asks first; Yes ends the program with status 0.
open_menu
xdotool key x
answer_dialog 'Are you sure\?' y
expect_exit 0

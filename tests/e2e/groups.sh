# Templates and snippets in groups (sub-folders), as a user meets them: the list holds each
# template with its group in name order, words typed find a group's templates and copy the right
# one of two named alike, and a group nested in a group of snippets is a submenu of a submenu.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
T=$PROGRAM_DIR/Templates
S=$PROGRAM_DIR/Snippets
mkdir -p "$T/Sales" "$T/Support/EU" "$S/Support/EU" "$S/.sync"
printf 'Refund, as Sales words it.\n' >"$T/Sales/Refund.txt"
printf 'Refund, as Support words it.\r\n' >"$T/Support/Refund.txt"
printf 'Erstattung f\xc3\xbcr die EU\n' >"$T/Support/EU/Refund.txt"
printf 'Welcome!\n' >"$T/Welcome.txt"
printf 'Kind regards,\r\nKay\r\n' >"$S/a signature.txt"
printf 'The EU refund in short\n' >"$S/Support/EU/Refund.txt"
printf 'Open 9 to 5\n' >"$S/Support/Hours.txt"
printf 'a sync tool keeps this\n' >"$S/.sync/state.txt"

start_strip

# In name order level by level: Sales › Refund (chosen at start), Support › EU › Refund,
# Support › Refund, Welcome.
click_strip 583 12
expect_popup "the list did not open"
xdotool key Down Down Return
wait_menus_closed
click_strip 689 10
expect_clipboard_file "$T/Support/Refund.txt" "the list holds the groups' templates in name order"

# Words of the group and of the name, in any order.
pick_typed() {
    click_strip 583 12
    expect_popup "the list did not open"
    wait_for 40 keyboard_grabbed || fail "the list did not take the keyboard"
    xdotool type --delay 30 "$1"
    xdotool key Return
    wait_menus_closed
    click_strip 689 10
}
pick_typed "ref sal"
expect_clipboard_file "$T/Sales/Refund.txt" "'ref sal' copies the Refund of the group Sales"
pick_typed "sup ref eu"
expect_clipboard_file "$T/Support/EU/Refund.txt" "'sup ref eu' copies the Refund of Support › EU"

# Snippets: its groups first (the hidden one left out), then its own snippets; a group's groups
# first, then its snippets.
open_menu
xdotool key n Right Right Return
wait_menus_closed
expect_clipboard_file "$S/Support/EU/Refund.txt" "a snippet of a group in a group, from its submenu"

open_menu
xdotool key n Right Down Return
wait_menus_closed
expect_clipboard_file "$S/Support/Hours.txt" "a snippet of a group after the group's own groups"

open_menu
xdotool key n Down Return
wait_menus_closed
expect_clipboard_file "$S/a signature.txt" "the folder's own snippet after its groups"

exit_with_yes

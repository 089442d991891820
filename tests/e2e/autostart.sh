# Start at Login from the real menu: the desktop entry it writes, checked by the freedesktop
# validator and read and started by GLib as GNOME does, for a program folder whose path needs
# quoting; a moved copy's entry fixed at start; the tick read afresh; a write that fails; a copy
# in a folder whose name is no text, which uses its own library and says why it has no entry.
source "$(dirname "$0")/desktop.sh"
E2E_PYTHON=/usr/bin/python3 # Debian's, which has python3-gi, whatever python3 comes first
ENTRY_TOOL=$(dirname "$0")/desktop_entry.py
start_desktop

# Spaces, quotes, a dollar sign, a backslash and letters outside ASCII: each needs its own care
# in an Exec line. (A percent sign is left out: GLib looks for the program under its escaped
# name, %%, and finds none; see the README.)
PROGRAM_DIR="$E2E_WORK/Kay's programs/Paste \"Wren\" \$HOME a\\b ünï"
mkdir -p "$PROGRAM_DIR"
copy_program "$PROGRAM_DIR"
PROGRAM=$PROGRAM_DIR/pastewren
AUTOSTART=$HOME/.config/autostart
ENTRY=$AUTOSTART/org.example.Pastewren.desktop

# The program GLib finds in the entry: the one a GNOME session would start.
entry_program() { "$E2E_PYTHON" "$ENTRY_TOOL" program "$ENTRY"; }
entry_starts_this_copy() { [ "$(entry_program 2>/dev/null)" = "$PROGRAM" ]; }

# Presses Start at Login's access key in the menu.
press_start_at_login() {
    open_menu
    xdotool key l
}

# A copy whose folder was moved away left an entry naming a program that is gone: this copy
# takes it over as it starts.
mkdir -p "$AUTOSTART"
printf '[Desktop Entry]\nType=Application\nName=Pastewren\nExec="%s/Old place/pastewren"\n' \
    "$E2E_WORK" >"$ENTRY"
start_strip "$PROGRAM"
wait_for 40 grep -q "ünï/pastewren" "$ENTRY" || fail "the moved copy's entry was not fixed: $(cat "$ENTRY")"
[ "$(entry_program)" = "$PROGRAM" ] || fail "GLib reads the fixed entry as '$(entry_program)'"
pass "an entry left by a moved copy starts this copy once it has started"

press_start_at_login
wait_menus_closed
wait_for 40 test ! -e "$ENTRY" || fail "unticking left the entry"
pass "unticking removes the entry"

press_start_at_login
wait_menus_closed
wait_for 40 entry_starts_this_copy || fail "ticking wrote no entry that starts this copy"
desktop-file-validate "$ENTRY" || fail "the entry does not validate: $(cat "$ENTRY")"
pass "ticking writes an entry that validates and names this copy"

# Started as a GNOME session starts it: a second strip of this very copy appears.
"$E2E_PYTHON" "$ENTRY_TOOL" launch "$ENTRY" >"$E2E_WORK/launched" 2>"$E2E_WORK/launch.log" ||
    fail "GLib could not start the entry: $(cat "$E2E_WORK/launch.log")"
launched=$(cat "$E2E_WORK/launched")
E2E_PIDS+=("$launched")
[ "$(readlink "/proc/$launched/exe")" = "$PROGRAM" ] ||
    fail "the entry started $(readlink "/proc/$launched/exe"), not this copy"
wait_for 100 popup_shown || fail "the copy started from the entry shows no strip"
kill "$launched"
wait_for 100 only_strip_shown || fail "the second strip did not go"
pass "the entry's command, as GLib runs it, starts this copy"

# Switched off in GNOME's own settings meanwhile: the menu reads that afresh, so Start at Login
# switches it on again, as a clean entry.
printf 'X-GNOME-Autostart-enabled=false\n' >>"$ENTRY"
press_start_at_login
wait_menus_closed
wait_for 40 sh -c "! grep -q X-GNOME-Autostart-enabled '$ENTRY'" ||
    fail "the tick did not follow the desktop's settings: $(cat "$ENTRY")"
entry_starts_this_copy || fail "the entry switched on again does not start this copy"
pass "switched off in the desktop's settings, the tick reads off and ticking switches it on"

# A folder that cannot be made (a file stands in its way, which stops root too): a message says
# so (its words are the window tests'), and the strip goes on.
rm -rf "$AUTOSTART"
: >"$AUTOSTART"
press_start_at_login
answer_dialog 'Start at Login' Return
wait_menus_closed
kill -0 "$STRIP_PID" || fail "the program ended after the message"
pass "a switch that cannot be written is a message"

rm "$AUTOSTART"
press_start_at_login
wait_menus_closed
wait_for 40 entry_starts_this_copy || fail "ticking after the failure wrote no entry"
pass "the tick stayed off after the failure, and ticking works once the folder can be made"
exit_with_yes

# A copy in a folder named in Latin-1, which is no text on this UTF-8 system: it reads the
# templates beside it like any copy, and Start at Login says why it cannot name it.
rm "$ENTRY"
PROGRAM_DIR="$E2E_WORK/Vorl"$'\xe4'"ge"
mkdir -p "$PROGRAM_DIR/Templates"
copy_program "$PROGRAM_DIR"
printf 'Kind regards from the old archive' >"$PROGRAM_DIR/Templates/Regards.txt"
start_strip "$PROGRAM_DIR/pastewren"
click_strip 689 10
expect_clipboard_file "$PROGRAM_DIR/Templates/Regards.txt" "a copy in a Latin-1 folder copies its own template"
press_start_at_login
answer_dialog 'Start at Login' Return
wait_menus_closed
[ ! -e "$ENTRY" ] || fail "an entry was written for a path it cannot hold: $(cat -A "$ENTRY")"
pass "Start at Login of a copy in a Latin-1 folder says why, and writes no entry"
exit_with_yes

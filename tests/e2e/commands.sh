# The menu's commands, with a stand-in for the desktop's opener that records what it is asked.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
printf 'help' >"$PROGRAM_DIR/Pastewren Help.hlp"

mkdir -p "$E2E_WORK/bin" "$E2E_WORK/cwd"
OPENED=$E2E_WORK/opened
: >"$OPENED"
cat >"$E2E_WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
{ printf 'dir=%s' "\$PWD"; for arg in "\$@"; do printf ' arg=[%s]' "\$arg"; done; echo; } >>"$OPENED"
SCRIPT
chmod +x "$E2E_WORK/bin/xdg-open"
export PATH="$E2E_WORK/bin:$PATH"
cd "$E2E_WORK/cwd"
start_strip

# Runs one menu command by its access key and checks the opener's record of it.
expect_opened() {
    local key=$1 expected=$2 what=$3 before
    before=$(wc -l <"$OPENED")
    open_menu
    xdotool key "$key"
    wait_menus_closed
    wait_for 40 sh -c "[ \$(wc -l <'$OPENED') -gt $before ]" ||
        fail "$what: the opener was not started"
    got=$(tail -n 1 "$OPENED")
    [ "$got" = "$expected" ] || fail "$what: the opener got '$got', expected '$expected'"
    pass "$what"
}

expect_opened s "dir=$PROGRAM_DIR/Snippets arg=[$PROGRAM_DIR/Snippets]" "Snippets Folder opens the folder"
rm -rf "$PROGRAM_DIR/Templates"
expect_opened t "dir=$PROGRAM_DIR/Templates arg=[$PROGRAM_DIR/Templates]" "Template Folder opens the folder"
[ -d "$PROGRAM_DIR/Templates" ] || fail "Template Folder did not create the missing folder"
pass "a missing Templates folder is created before it opens"
expect_opened h "dir=$E2E_WORK/cwd arg=[$PROGRAM_DIR/Pastewren Help.hlp]" "Help opens the help file"
expect_opened w "dir=$E2E_WORK/cwd arg=[http://www.example.org/pastewren]" "Visit Website opens the product page"
expect_opened e "dir=$E2E_WORK/cwd arg=[mailto:KZ Pastewren<kz@example.org>?Subject=SPAM FILTER: Do not change this subject line 4817&Body=The subject line must contain the spam filter code number 4817]" "Email Author opens a new mail"

# About shows its box; Return closes it.
open_menu
xdotool key a
answer_dialog 'About Pastewren' Return
wait_menus_closed
pass "About shows its box"

# The help page that ships with the program, beside it as a copied folder carries it.
rm "$PROGRAM_DIR/Pastewren Help.hlp"
cp "$(dirname "$PASTEWREN_BINARY")/pastewren-help.html" "$PROGRAM_DIR/" ||
    fail "the build put no help page beside the program"
expect_opened h "dir=$E2E_WORK/cwd arg=[$PROGRAM_DIR/pastewren-help.html]" "Help opens the help page"

# Without any help: the message, and nothing opened.
rm "$PROGRAM_DIR/pastewren-help.html"
before=$(wc -l <"$OPENED")
open_menu
xdotool key h
answer_dialog 'Help file missing' Return
wait_menus_closed
sleep 0.3
[ "$(wc -l <"$OPENED")" = "$before" ] || fail "something was opened without a help file"
kill -0 "$STRIP_PID" || fail "the program ended after the missing-help message"
pass "a missing help file is reported and nothing is opened"

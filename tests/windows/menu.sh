# The popup menu under Wine: a snippet, a new template from the clipboard and Edit Template, the
# commands that go through the Windows shell (ShellExecuteW), the messages, Start at Login in the
# registry, and Exit.
source "$(dirname "$0")/wine.sh"

# Wine's browser hands a page on to the Linux desktop's opener: a stand-in records what it is
# given and stays, as a browser would, until the test ends it. On PATH before Wine starts, so
# that every Wine process finds it.
mkdir -p "$E2E_WORK/bin"
OPENED=$E2E_WORK/opened
cat >"$E2E_WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo \$\$ >"$E2E_WORK/opener.pid"
{ printf 'dir=%s' "\$PWD"; for arg in "\$@"; do printf ' arg=[%s]' "\$arg"; done; echo; } >>"$OPENED"
exec sleep 60
SCRIPT
chmod +x "$E2E_WORK/bin/xdg-open"
export PATH="$E2E_WORK/bin:$PATH"
start_wine_desktop
unpack_program
S=$PROGRAM_DIR/Snippets
mkdir -p "$S" "$E2E_WORK/cwd"
printf 'Kind regards,\r\nKay\r\n' >"$S/a signature.txt"
printf 'Question & answer: caf\xc3\xa9 \xe2\x82\xac5' >"$S/Q&A.txt"
printf 'help' >"$PROGRAM_DIR/Pastewren Help.hlp"
[ -f "$PROGRAM_DIR/pastewren-help.html" ] || fail "the zip carries no pastewren-help.html"

# Windows opens .html files in a browser; Wine registers them with its own only beside its HTML
# engine, which these tests leave out (wine.sh).
"$WINE64" reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null || fail "cannot register .html files"

# Start at Login's value, left by a copy whose folder has been moved away since.
RUN='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
APPROVED='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run'
"$WINE64" reg add "$RUN" /v Pastewren /t REG_SZ /d '"C:\Moved away\pastewren.exe"' /f >/dev/null ||
    fail "cannot write the Run value"

# Finds a process started on the file, and what it runs and where, read while it lives. Sets
# HELP_PID, HELP_ARGS and HELP_CWD.
help_process_found() {
    local pid
    for pid in $(ps -eo pid,args | grep -F -- "$1" | grep -v grep | awk '{print $1}'); do
        HELP_CWD=$(readlink "/proc/$pid/cwd") || continue
        HELP_ARGS=$(tr '\0' ' ' <"/proc/$pid/cmdline") || continue
        HELP_PID=$pid
        return 0
    done
    return 1
}

# Started from another folder, as a shortcut with its own "Start in" folder does.
start_exe "$E2E_WORK/cwd"
start_bell_watch

open_menu
xdotool key n Return
wait_menus_closed
expect_bell "a snippet beeps"
x11_text_of "$S/a signature.txt" >"$E2E_WORK/signature.x11"
expect_clipboard_file "$E2E_WORK/signature.x11" "the first snippet is on the X clipboard"
expect_windows_clipboard "$S/a signature.txt" "a Windows program pastes the first snippet with its CR LF"

# The snippet on the clipboard saved as a new template, CR LF and all, under the name the dialog
# offers (its first line), which is then the chosen template.
open_menu
xdotool key m
answer_dialog 'New Template from Clipboard' Return
wait_menus_closed
captured="$PROGRAM_DIR/Templates/Kind regards,.txt"
wait_for 100 test -s "$captured" || fail "New Template from Clipboard wrote no file: $(ls "$PROGRAM_DIR/Templates")"
cmp "$captured" "$S/a signature.txt" || fail "the new template is not the clipboard's text, CR LF and all"
[ "$(ls -A "$PROGRAM_DIR/Templates")" = "Kind regards,.txt" ] || fail "the write left $(ls -A "$PROGRAM_DIR/Templates")"
pass "New Template from Clipboard saves the clipboard's text with its CR LF"
# Edit Template: the new template opens in the editor Windows has for text files, Notepad.
open_menu
xdotool key i
wait_menus_closed
wait_for 200 help_process_found "$(windows_path "$captured")" ||
    fail "Edit Template started nothing on $(windows_path "$captured")"
[[ "${HELP_ARGS,,}" == *notepad.exe* ]] || fail "Edit Template started $HELP_ARGS, not Notepad"
pass "Edit Template opens the new template in Notepad ($HELP_ARGS)"
kill "$HELP_PID" 2>/dev/null || true
for w in $(xdotool search --onlyvisible --classname '^notepad\.exe$' 2>/dev/null); do
    xdotool windowclose "$w" 2>/dev/null || true
done

open_menu
xdotool key n Down Return
wait_menus_closed
expect_clipboard_file "$S/Q&A.txt" "a snippet named with an ampersand copies its own file"

# A folder opened through the shell: Wine's shell starts its explorer.exe on the folder, in
# that folder, and the explorer shows a window named after it.
expect_folder_opened() {
    local key=$1 folder=$2 what=$3 pid="" window="" i
    open_menu
    xdotool key "$key"
    wait_menus_closed
    for ((i = 0; i < 200; i++)); do
        pid=$(pgrep -f -x "C:\\\\windows\\\\system32\\\\explorer.exe $(windows_path "$folder" | sed 's/\\/\\\\/g')" | head -n 1) || true
        window=$(named_window explorer.exe "$(basename "$folder")") || true
        [ -n "$pid" ] && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$pid" ] || fail "$what: no explorer.exe was started on $(windows_path "$folder")"
    [ -n "$window" ] || fail "$what: no explorer window named $(basename "$folder") appeared"
    [ "$(readlink "/proc/$pid/cwd")" = "$folder" ] ||
        fail "$what: the explorer runs in $(readlink "/proc/$pid/cwd"), not in $folder"
    pass "$what"
    kill "$pid" 2>/dev/null || true
    wait_for 50 sh -c "! xdotool search --onlyvisible --classname '^explorer\\.exe\$' | grep -q ." || true
}
expect_folder_opened s "$S" "Snippets Folder opens the folder in Wine's explorer"
rm -rf "$PROGRAM_DIR/Templates"
expect_folder_opened t "$PROGRAM_DIR/Templates" "Template Folder opens the folder in Wine's explorer"
[ -d "$PROGRAM_DIR/Templates" ] || fail "Template Folder did not create the missing folder"
pass "a missing Templates folder is created before it opens"

# Runs Help and checks that a program was started on the file (a path in the program folder),
# in the strip's own working folder; its process id is left in HELP_PID.
expect_help_started() {
    local file
    open_menu
    xdotool key h
    wait_menus_closed
    file=$(windows_path "$PROGRAM_DIR/$1")
    wait_for 200 help_process_found "$file" || fail "nothing was started on $1"
    pass "Help opens $1 ($HELP_ARGS)"
    [ "$HELP_CWD" = "$E2E_WORK/cwd" ] ||
        fail "the program on $1 runs in $HELP_CWD, not in the strip's working folder"
    pass "the program on $1 is started in the strip's working folder"
}

# The help file goes to the program Windows registers for .hlp files.
expect_help_started "Pastewren Help.hlp"
kill "$HELP_PID" 2>/dev/null || true
sleep 0.5
# Whatever the help program showed about a file that is no help file goes with it.
for w in $(xdotool search --onlyvisible --classname '^winhlp32\.exe$' 2>/dev/null); do
    xdotool windowclose "$w" 2>/dev/null || true
done

# Without the .hlp file the guide the zip carries goes to the program registered for .html
# files, Wine's browser, in the strip's working folder, and on to the desktop's browser. Wine's
# browser hands it on and ends at once, too soon to be sure to see it: the desktop's browser,
# which it starts in its own folder, tells where the guide went.
rm "$PROGRAM_DIR/Pastewren Help.hlp"
open_menu
xdotool key h
wait_menus_closed
wait_for 200 grep -qF "dir=$E2E_WORK/cwd arg=[file://$PROGRAM_DIR/pastewren-help.html]" "$OPENED" ||
    fail "the desktop's browser was not given the guide from the strip's working folder: $(cat "$OPENED")"
pass "Help hands the guide pastewren-help.html through Wine's browser, from the strip's working folder, to the desktop's browser"
kill "$(cat "$E2E_WORK/opener.pid")" 2>/dev/null || true

# The message boxes, read with Ctrl+C as a Windows user can.
read_box() {
    local title=$1 expected=$2 what=$3
    focus_dialog "$title"
    xdotool key ctrl+c
    expect_windows_clipboard "$expected" "$what"
    xdotool key Return
    wait_menus_closed
}
sep='---------------------------\r\n'
version=${PASTEWREN_WINDOWS_ZIP##*/pastewren-}
version=${version%-windows-x64.zip}
open_menu
xdotool key a
printf -- "${sep}About Pastewren\r\n${sep}%s\r\n${sep}OK   \r\n${sep}" \
    "                  Pastewren by KZ ver $version"$'\r\n'"Kay Zeller - kz@example.org"$'\r\n'"          www.example.org/pastewren"$'\r\n'"                      Bristol, UK" >"$E2E_WORK/about"
read_box 'About Pastewren' "$E2E_WORK/about" "About shows the version, the maker and the address"

rm "$PROGRAM_DIR/pastewren-help.html"
open_menu
xdotool key h
printf -- "${sep}Help file missing\r\n${sep}The Pastewren Help file is missing from the program folder. Cannot continue.\r\n${sep}OK   \r\n${sep}" >"$E2E_WORK/nohelp"
read_box 'Help file missing' "$E2E_WORK/nohelp" "a missing help file is reported"
kill -0 "$STRIP_PID" || fail "the program ended after the missing-help message"

# Start at Login, read back with Windows' own reg.
registry_value() { # KEY: the Pastewren value's data, or nothing without one
    "$WINE64" reg query "$1" /v Pastewren 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *Pastewren  *REG_[A-Z_]*  *//p'
}
this_copy="\"$(windows_path "$PROGRAM_DIR/pastewren.exe")\""
run_value_is() { [ "$(registry_value "$RUN")" = "$1" ]; }
wait_for 100 run_value_is "$this_copy" ||
    fail "the moved copy's Run value was not fixed: '$(registry_value "$RUN")'"
pass "a Run value left by a moved copy starts this copy once it has started"
press_start_at_login() {
    open_menu
    xdotool key l
    wait_menus_closed
}
press_start_at_login
wait_for 100 run_value_is "" || fail "unticking left the Run value: '$(registry_value "$RUN")'"
pass "unticking deletes the Run value"
press_start_at_login
wait_for 100 run_value_is "$this_copy" ||
    fail "ticking wrote '$(registry_value "$RUN")', expected $this_copy"
pass "ticking writes the Run value: this copy's quoted path"
# Switched off in Task Manager: the tick reads off, and ticking switches it on again there.
"$WINE64" reg add "$APPROVED" /v Pastewren /t REG_BINARY /d 03000000d40d438dc83bd901 /f \
    >/dev/null || fail "cannot write the StartupApproved value"
approved_on() { [[ "$(registry_value "$APPROVED")" == 02* ]]; }
press_start_at_login
wait_for 100 approved_on || fail "Task Manager's switch was not turned on: '$(registry_value "$APPROVED")'"
run_value_is "$this_copy" || fail "the Run value changed: '$(registry_value "$RUN")'"
pass "switched off in Task Manager, the tick reads off and ticking switches it on"
press_start_at_login
wait_for 100 run_value_is "" || fail "unticking left the Run value: '$(registry_value "$RUN")'"
[ -z "$(registry_value "$APPROVED")" ] || fail "unticking left Task Manager's switch behind"
pass "unticking deletes the Run value and Task Manager's switch with it"

# Exit from the menu; Yes ends the program with status 0.
open_menu
xdotool key x
answer_dialog 'Are you sure\?' y
expect_exit 0

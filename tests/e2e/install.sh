# The installed program: its desktop files validate, and, installed where users cannot write, it
# keeps the library in the user's own data folder and copies from there.
source "$(dirname "$0")/desktop.sh"
: "${PASTEWREN_BUILD_DIR:?the build folder to install from}"

prefix=$E2E_WORK/prefix
cmake --install "$PASTEWREN_BUILD_DIR" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/org.example.Pastewren.desktop" ||
    fail "the .desktop file does not validate"
pass "the .desktop file validates"
entry=$prefix/share/applications/org.example.Pastewren.desktop
grep -qx 'Actions=pick-template;pick-and-paste;' "$entry" ||
    fail "the menu entry offers not its two actions: $(cat "$entry")"
for action in "pick-template|Pick a Template|pastewren --pick" \
    "pick-and-paste|Pick and Paste|pastewren --pick --paste"; do
    IFS='|' read -r id name command <<<"$action"
    action_command=$(sed -n "/^\[Desktop Action $id\]\$/,/^\[/{s/^Exec=//p}" "$entry")
    action_name=$(sed -n "/^\[Desktop Action $id\]\$/,/^\[/{s/^Name=//p}" "$entry")
    [ "$action_name" = "$name" ] && [ "$action_command" = "$command" ] ||
        fail "the menu entry's action $id is '$action_name' running '$action_command'"
    pass "the menu entry's action \"$name\" runs $command"
done
pick_command=$(sed -n '/^\[Desktop Action pick-template\]$/,/^\[/{s/^Exec=//p}' "$entry")
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Pastewren.metainfo.xml" \
    >"$E2E_WORK/appstream.log" 2>&1 || { cat "$E2E_WORK/appstream.log" >&2; fail "the metainfo does not validate"; }
pass "the AppStream metainfo validates"
for size in 16x16 32x32 48x48 128x128 256x256; do
    icon=$prefix/share/icons/hicolor/$size/apps/org.example.Pastewren.png
    [ "$(file -b "$icon" | cut -d, -f2 | tr -d ' ')" = "${size/x/x}" ] || fail "icon $size: $(file -b "$icon")"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/org.example.Pastewren.svg" || fail "no scalable icon"
pass "the icon is installed at every size and as SVG"

# Read-only to the user who runs it; as root, the program runs as nobody, whom the bits stop.
chmod -R a-w "$prefix"
chmod 755 "$E2E_WORK"
user_home=$E2E_WORK/user-home
user_runtime=$E2E_WORK/user-runtime
mkdir -p "$user_home" "$user_runtime"
chmod 700 "$user_runtime"
as_user=()
if [ "$(id -u)" = 0 ]; then
    chown 65534:65534 "$user_home" "$user_runtime"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

start_desktop
start_strip "${as_user[@]}" env -u XDG_DATA_HOME HOME="$user_home" XDG_RUNTIME_DIR="$user_runtime" \
    "$prefix/bin/pastewren"

library=$user_home/.local/share/pastewren
[ -d "$library/Templates" ] || fail "no library in the user's data folder"
[ ! -e "$prefix/bin/Templates" ] || fail "a library was made beside the installed program"
pass "the library is made in the user's data folder"

printf 'From the user library\r\n' >"$library/Templates/mine.txt"
chmod 644 "$library/Templates/mine.txt"
click_strip 583 12
expect_popup "the list did not open"
xdotool key Return
sleep 0.3
click_strip 689 10
expect_clipboard_file "$library/Templates/mine.txt" "a template from the user library is copied"

# The menu entry's action, run as the desktop runs it (its command found on the PATH), opens
# the installed strip's list; Enter copies the template at once.
printf 'Picked from the menu' >"$library/Templates/picked.txt"
chmod 644 "$library/Templates/picked.txt"
# shellcheck disable=SC2086
"${as_user[@]}" env -u XDG_DATA_HOME HOME="$user_home" XDG_RUNTIME_DIR="$user_runtime" \
    PATH="$prefix/bin:$PATH" $pick_command || fail "the action's command did not end with 0"
expect_popup "the action did not open the list"
xdotool type --delay 30 picked
xdotool key Return
expect_clipboard_file "$library/Templates/picked.txt" "the menu entry's action picks a template from the installed strip"

# The installed program finds its clipboard keeper in libexec: the text outlives the program.
exit_with_yes
keeper=$(find /proc -mindepth 2 -maxdepth 2 -name exe \
    -lname "$prefix/libexec/pastewren/pastewren-clipboard-keeper" 2>/dev/null | cut -d/ -f3)
[ -n "$keeper" ] || fail "the installed clipboard keeper did not start"
expect_clipboard_file "$library/Templates/picked.txt" "the installed keeper keeps the text after the program has ended"

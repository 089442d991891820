# A Wayland session with XWayland (GNOME's mutter, nested in the test's X server): the program
# goes through XWayland on its own, the strip stands where it places itself, and a Copy reaches
# a native Wayland program byte for byte.
source "$(dirname "$0")/desktop.sh"
E2E_WM=mutter # its policy, though here it runs as a Wayland compositor
e2e_wm_read
start_x_server
make_program_folder
mkdir -p "$PROGRAM_DIR/Templates"
T="$PROGRAM_DIR/Templates/a letter.txt"
printf 'Gr\xc3\xbc\xc3\x9fe\r\nline two \xf0\x9f\x98\x80' >"$T"

# mutter runs the given command in its session, with that session's DISPLAY (its XWayland) and
# XAUTHORITY; the command hands them over and waits.
e2e_bus_config
setsid dbus-run-session --config-file="$E2E_BUS_CONFIG" -- mutter --wayland --nested --wayland-display=pastewren-test \
    --sm-disable -- sh -c 'env >"$1.part" && mv "$1.part" "$1" && exec sleep 600' sh \
    "$E2E_WORK/session.env" >"$E2E_WORK/mutter.log" 2>&1 &
E2E_GROUPS+=($!)
wait_for 300 test -s "$E2E_WORK/session.env" || fail "the Wayland session did not start: $(tail -n 5 "$E2E_WORK/mutter.log")"
for name in DISPLAY XAUTHORITY WAYLAND_DISPLAY; do
    value=$(grep "^$name=" "$E2E_WORK/session.env" | cut -d= -f2-)
    [ -n "$value" ] || fail "the Wayland session has no $name"
    export "$name=$value"
done
export XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM

if wl-paste --no-newline >/dev/null 2>&1; then
    fail "the Wayland clipboard is not empty before the test"
fi
start_strip
expect_geometry "3 3 714 24" "through XWayland, the strip stands where it places itself"
grep -q . "$E2E_WORK/strip.log" && fail "the program said: $(cat "$E2E_WORK/strip.log")"

click_strip 689 10
# Through a pipe: given a file, wl-paste picks the type its name suggests.
wayland_clipboard() { wl-paste --no-newline 2>/dev/null | cat; }
expect_pasted_bytes 60 wayland_clipboard "$T" "Copy reaches a native Wayland program byte for byte"

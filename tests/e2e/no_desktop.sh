# Where Qt would find nothing to show the strip on, the program says what is missing in one line
# and ends with a failure status, instead of aborting.
source "$(dirname "$0")/desktop.sh"
make_program_folder
mkdir "$E2E_WORK/cwd"
cd "$E2E_WORK/cwd"

# Runs the program with the given environment changes; it must end with status 1, one line on
# standard error naming the problem, and no core.
expect_refusal() {
    local what=$1 expected=$2 out=$E2E_WORK/out rc=0
    shift 2
    env "$@" "$PROGRAM_DIR/pastewren" >"$E2E_WORK/stdout" 2>"$out" || rc=$?
    [ "$rc" = 1 ] || fail "$what: exit status $rc, expected 1 ($(cat "$out"))"
    [ "$(wc -l <"$out")" = 1 ] || fail "$what: expected one line, got: $(cat "$out")"
    grep -q "$expected" "$out" || fail "$what: unexpected message: $(cat "$out")"
    [ ! -s "$E2E_WORK/stdout" ] || fail "$what: wrote to standard output"
    [ -z "$(ls -A)" ] || fail "$what: left $(ls -A)"
    pass "$what: $(cat "$out")"
}

expect_refusal "no desktop" "graphical desktop is needed" \
    -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
expect_refusal "unreachable display" "graphical desktop is needed" \
    -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:93
expect_refusal "X11 asked for, no X display" "asks for X11 (xcb), but no X display" \
    -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb

# Without Qt's Wayland platform, a Wayland display alone is not enough. Where the platform is
# installed, the program runs natively there instead, and says what it cannot do.
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland* >/dev/null 2>&1; then
    expect_refusal "Wayland alone, no Qt Wayland platform" "Qt's Wayland support is not installed" \
        -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0
fi

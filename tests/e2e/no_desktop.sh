# Where Qt would find nothing to show the strip on, the program says what is missing in one line
# and ends with a failure status, instead of aborting.
source "$(dirname "$0")/desktop.sh"
make_program_folder
mkdir "$E2E_WORK/cwd"
cd "$E2E_WORK/cwd"

expect_refusal "no desktop" "graphical desktop is needed" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM_DIR/pastewren"
expect_refusal "unreachable display" "graphical desktop is needed" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:93 "$PROGRAM_DIR/pastewren"
expect_refusal "X11 asked for, no X display" "asks for X11 (xcb), but no X display" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$PROGRAM_DIR/pastewren"

# Without Qt's Wayland platform, a Wayland display alone is not enough. Where the platform is
# installed, the program runs natively there instead, and says what it cannot do.
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland* >/dev/null 2>&1; then
    expect_refusal "Wayland alone, no Qt Wayland platform" "Qt's Wayland support is not installed" \
        env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0 "$PROGRAM_DIR/pastewren"
fi

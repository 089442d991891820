#!/usr/bin/env bash
# Installs the Debian packages Pastewren needs, and only those that are missing, so it is quick
# and safe to run again. "run" is enough to build and start the strip; "test" adds what the
# tests, the benchmarks and the packaging checks use; "desktops" the further window managers
# and desktops that scripts/desktops-table.sh tries the strip under; "windows" what building
# the Windows program and running it under Wine take.
set -euo pipefail

run_packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libxcb1-dev libxcb-xtest0-dev libcanberra-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n) # the translations, and Qt's own
test_packages=(
    xvfb xauth openbox xdotool xclip x11-utils wmctrl # a private desktop to drive the real program
    clang-format                                    # the sources' format
    libbenchmark-dev                                # the benchmarks are built with the tests
    desktop-file-utils appstream dpkg-dev file      # the install and the Debian package,
    lintian tidy                                    # checked as Debian checks its own, the guide's HTML
    pulseaudio pulseaudio-utils sox libxcb-xkb-dev  # the beep: a private sound server, X bells,
    xsettingsd                                      # the sound theme in the desktop settings
    libcanberra-pulse sound-theme-freedesktop       # the sound itself
    mutter kwin-x11 dbus xterm                      # GNOME's and KDE's window managers, a program to type in
    xwayland wl-clipboard                           # a Wayland session, and a Wayland clipboard reader
    xfce4-settings procps                           # a clipboard manager for the keeper's test
    imagemagick                                     # screenshots: is the strip seen
    gnome-shell gnome-session-bin gnome-settings-daemon      # full sessions, panels and all:
    xfwm4 xfce4-panel marco mate-panel mate-settings-daemon-common # GNOME Shell, Xfce and MATE
    xfce4-session                                   # an Xfce session that is saved at logout
    fuse3 python3-fusepy                            # a network share that stops answering
    xdg-utils                                       # the desktop's opener, for Edit Template
    xsel python3-gi gir1.2-gtk-3.0                  # more programs that paste: xsel, GTK 3
    python3-xlib util-linux                         # readers that break the rules, prlimit
    locales-all python3-pyatspi at-spi2-core        # other languages, read as a screen reader does
    clang libclang-rt-14-dev                        # the fuzzers: clang and libFuzzer
    ibus ibus-gtk ibus-gtk3 ibus-gtk4               # what a GNOME desktop installs beside the
    xdg-desktop-portal xdg-desktop-portal-gtk       # shell: its input method and its portals,
    xdg-desktop-portal-gnome                        # which the tests must keep out of their way
)
desktop_packages=(
    icewm fluxbox i3-wm               # further window managers
    plasma-workspace plasma-desktop   # KDE Plasma's session, panel and all (3 to 5 minutes)
    cinnamon                          # Cinnamon's (2 to 3 minutes)
)
windows_packages=(
    mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix # the Windows compilers
    ninja-build dpkg-dev xz-utils qt6-base-dev-tools # Qt's own build from Debian's source
    zip                                              # the program's archive
    wine wine64 fonts-wine                           # running it here
    unzip                                            # its tests unpack the zip
)

case "${1:-run}" in
run) wanted=("${run_packages[@]}") ;;
test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
desktops) wanted=("${run_packages[@]}" "${test_packages[@]}" "${desktop_packages[@]}") ;;
windows) wanted=("${run_packages[@]}" "${windows_packages[@]}") ;;
*)
    echo "usage: $0 [run|test|desktops|windows]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" != 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"

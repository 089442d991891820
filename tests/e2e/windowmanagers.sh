# The window managers and full desktop sessions the end-to-end tests run under, one chosen by
# E2E_WM (openbox unless set), and what each of them does of its own accord. Every such policy is stated here, once; the tests
# read it from here rather than waiting or checking more loosely where a window manager differs.
# Sourced by desktop.sh.

E2E_WM=${E2E_WM:-openbox}

# One row per window manager:
#   settle  seconds it takes to place and stack a window that has just been mapped, and to
#           carry out a switch of workspace
#   enter   seconds between moving the pointer onto a window and pressing a button there: KWin
#           drops a press that arrives in the same instant as the pointer (no person is that fast)
#   switch  how to go to a second workspace: ewmh (asks for two, then switches with wmctrl) or
#           i3 (its own command: i3 makes workspaces as they are named)
#   refocus whether the program that had the focus gets it back when a dialog of the strip
#           closes (no: fluxbox and i3 leave it to the pointer)
#   extents whether it gives the frameless strip frame extents of 0 (no: mutter, KWin and i3
#           leave a dock without the property)
#   closes  whether it closes the strip when asked to (openbox and KWin keep a dock open)
#   package the Debian package it comes in
#   command how it is started on the test's display (@BUS@: the test's own bus configuration)
e2e_wm_table() {
    cat <<'TABLE'
# name   settle enter switch refocus extents closes package  command
openbox  0.3    0     ewmh   yes     yes     no     openbox  openbox --sm-disable
mutter   0.5    0     ewmh   yes     no      yes    mutter   dbus-run-session --config-file=@BUS@ -- mutter --x11 --replace --sm-disable
kwin     0.5    0.02  ewmh   yes     no      no     kwin-x11 dbus-run-session --config-file=@BUS@ -- kwin_x11 --replace
xfwm4    0.5    0     ewmh   yes     yes     yes    xfwm4    dbus-run-session --config-file=@BUS@ -- xfwm4 --replace
icewm    0.5    0     ewmh   yes     yes     yes    icewm    icewm
fluxbox  0.5    0     ewmh   no      yes     yes    fluxbox  fluxbox
i3       0.5    0     i3     no      no      yes    i3-wm    i3 -c @I3CONFIG@
TABLE
}

# Whether a dialog of the strip stays where the program places it. KWin places a dialog by its
# own rule (its left edge at the middle of the window it belongs to, kept on the screen), at
# times after the program has placed it, and then the program's place does not hold.
wm_keeps_dialog_place() { [ "$E2E_WM" != kwin ]; }

# Reads into E2E_ROW the row, of the table that $1 prints, of the window manager or session
# called $E2E_WM; $2 says which of the two the table lists.
e2e_table_row() {
    E2E_ROW=$("$1" | awk -v name="$E2E_WM" '$1 == name')
    [ -n "$E2E_ROW" ] || fail "no $2 called '$E2E_WM' in the table"
}

# Reads the chosen window manager's row into WM_SETTLE, WM_ENTER, WM_SWITCH,
# WM_REFOCUS, WM_EXTENTS, WM_CLOSES, WM_PACKAGE and WM_COMMAND (an array).
e2e_wm_read() {
    local row
    e2e_table_row e2e_wm_table "window manager"
    read -r _ WM_SETTLE WM_ENTER WM_SWITCH WM_REFOCUS WM_EXTENTS WM_CLOSES \
        WM_PACKAGE row <<<"$E2E_ROW"
    e2e_bus_config
    row=${row//@BUS@/$E2E_BUS_CONFIG}
    read -r -a WM_COMMAND <<<"${row//@I3CONFIG@/$E2E_WORK/i3.config}"
}

# Starts the chosen window manager in a process group of its own (so that whatever it starts
# ends with it) and waits until it manages the screen.
start_window_manager() {
    e2e_wm_read
    case $E2E_WM in
    i3)
        # The least that i3 starts with: no bar, no key bindings of its own.
        printf '# i3 config file (v4)\nfont pango:monospace 8\n' >"$E2E_WORK/i3.config"
        ;;
    fluxbox)
        # A wallpaper of its own, so that it does not greet a new user with a message box.
        mkdir -p "$HOME/.fluxbox"
        printf 'background: none\n' >"$HOME/.fluxbox/overlay"
        ;;
    esac
    setsid "${WM_COMMAND[@]}" >"$E2E_WORK/wm.log" 2>&1 &
    E2E_GROUPS+=($!)
    wait_for 200 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "$E2E_WM did not start: $(tail -n 5 "$E2E_WORK/wm.log")"
    # Managing the screen comes before the window manager has read its settings.
    sleep 1
}

# Waits as long as the window manager takes to settle a window it has just been given.
wm_settle() { sleep "$WM_SETTLE"; }

# Clicks where the pointer is, once it has been there long enough for the window manager.
wm_click() {
    [ "$WM_ENTER" = 0 ] || sleep "$WM_ENTER"
    xdotool click "$@"
}

# Goes to the second workspace and waits until it is the current one.
wm_second_workspace() {
    case $WM_SWITCH in
    ewmh)
        wmctrl -n 2
        wait_for 40 sh -c '[ "$(wmctrl -d | wc -l)" -ge 2 ]' || fail "no second workspace: $(wmctrl -d)"
        wmctrl -s 1
        ;;
    i3) i3-msg -q workspace 2 ;;
    esac
    wait_for 40 sh -c 'wmctrl -d | grep -q "^1 *\*"' ||
        fail "the second workspace is not shown: $(wmctrl -d)"
    wm_settle
}

# Whether E2E_WM names one of the full desktop sessions below rather than a window manager.
is_session() { e2e_session_table | awk -v name="$E2E_WM" '$1 == name {found = 1} END {exit !found}'; }

# Starts the chosen window manager, or the chosen session.
start_desktop_or_session() {
    if is_session; then
        start_session
    else
        start_desktop
    fi
}

# Binds Ctrl+Alt+P to the command the way the desktop lets its user do it. GNOME (the X11 and
# the Wayland session): its own settings, a custom shortcut that its settings daemon
# (gsd-media-keys) hands to the shell to grab, and runs. The window managers alone have no
# such settings: a stand-in (shortcut_keys.py) grabs the key on the root window as the other
# desktops' shortcut daemons do. Either way the desktop holds the keyboard while the key is
# down, and runs the command at the press.
bind_ctrl_alt_p() {
    if [ "$E2E_WM" = gnome ]; then
        local schema=org.gnome.settings-daemon.plugins.media-keys
        local path=/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/
        gsettings set "$schema" custom-keybindings "['$path']"
        gsettings set "$schema.custom-keybinding:$path" name 'Pick a Template'
        # The command line as the user types it in the settings, each word quoted (a path may
        # hold spaces), given to gsettings as one string.
        local command
        command=$(printf "'%s' " "$@")
        gsettings set "$schema.custom-keybinding:$path" command "\"${command% }\""
        gsettings set "$schema.custom-keybinding:$path" binding '<Primary><Alt>p'
        # Its debug messages say when the shell has grabbed its keys.
        G_MESSAGES_DEBUG=media-keys-plugin /usr/libexec/gsd-media-keys \
            >"$E2E_WORK/media-keys.log" 2>&1 &
        E2E_PIDS+=($!)
        wait_for 100 grep -q "Grab call completed" "$E2E_WORK/media-keys.log" ||
            fail "GNOME's settings daemon did not take the shortcut: $(tail -n 3 "$E2E_WORK/media-keys.log")"
        # GNOME's policy: the daemon is told the grab is done before GNOME Shell has made it on
        # the X server, and a key pressed in between reaches the focused window. On X the key
        # is bound once the server has it grabbed (a Wayland session grabs it in the compositor).
        # And GNOME Shell passes the first key of a keyboard it has not heard from yet (the test's
        # XTest keyboard) on to the focused window without matching it against its shortcuts:
        # the user's keyboard has been typed on since the login, so it says a Shift first.
        if [ -z "${E2E_SCREEN_DISPLAY:-}" ]; then
            wait_for 100 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/key_bound.py" p control mod1 ||
                fail "GNOME Shell did not grab the shortcut's key on the X server"
            user_keys key shift
        fi
    else
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/shortcut_keys.py" p "$@" \
            >"$E2E_WORK/shortcut-keys.log" 2>&1 &
        E2E_PIDS+=($!)
        wait_for 50 grep -q ready "$E2E_WORK/shortcut-keys.log" ||
            fail "the key could not be bound: $(cat "$E2E_WORK/shortcut-keys.log")"
    fi
}

# Full desktop sessions, panels and all, and what each does of its own accord. The strip must
# start and stay inside the work area their panels leave. Chosen by E2E_WM as the window
# managers are. One row per session:
#   settle  enter  as for the window managers
#   answer  how its panel shows that a click on its first button reached it: overview (GNOME
#           Shell opens its overview, which it tells on the session bus), menu (the panel maps
#           a menu window of its own X class) or cinnamon (Cinnamon draws its menu itself, and
#           tells whether it is open when asked on the session bus)
#   class   the X class of the panel's windows (- where the shell draws the panel itself)
#   first   where the panel's first button is, on the 1280 x 800 screen
#   desktop what XDG_CURRENT_DESKTOP says in that session
#   label   its name for people (underscores for spaces)
#   packages the Debian packages whose versions name it (commas between)
#   services the D-Bus services its bus must start on demand beyond E2E_BUS_SERVICES (commas
#           between, - for none): Xfce's settings store, which its window manager and panel
#           read; the applets of MATE's default panel, which otherwise asks whether to remove
#           each from the panel; KDE's global shortcuts and its daemon of modules
e2e_session_table() {
    cat <<'TABLE'
# name   settle enter answer   class       first   desktop  label        packages          services
gnome    0.5    0     overview -           40 16   GNOME    GNOME_Shell  gnome-shell       -
xfce     0.5    0     menu     xfce4-panel 15 13   XFCE     Xfce         xfwm4,xfce4-panel org.xfce.Xfconf
mate     0.5    0     menu     mate-panel  15 12   MATE     MATE         marco,mate-panel  org.mate.panel.applet.ClockAppletFactory,org.mate.panel.applet.NotificationAreaAppletFactory,org.mate.panel.applet.WnckletFactory
plasma   0.5    0.02  menu     plasmashell 22 778  KDE      KDE_Plasma   plasma-workspace  org.kde.kglobalaccel,org.kde.kded5
cinnamon 0.5    0     cinnamon -           17 780  X-Cinnamon Cinnamon   cinnamon          -
TABLE
}

# Reads the chosen session's row into WM_SETTLE, WM_ENTER, SESSION_ANSWER, SESSION_CLASS,
# SESSION_FIRST_X, SESSION_FIRST_Y and SESSION_DESKTOP, and adds its services to
# E2E_BUS_SERVICES.
e2e_session_read() {
    local services
    e2e_table_row e2e_session_table session
    read -r _ WM_SETTLE WM_ENTER SESSION_ANSWER SESSION_CLASS SESSION_FIRST_X SESSION_FIRST_Y \
        SESSION_DESKTOP _ _ services <<<"$E2E_ROW"
    [ "$services" = - ] || E2E_BUS_SERVICES+=(${services//,/ })
}

# The D-Bus services that the test's buses start on demand: dconf's, which keeps the settings
# (gsettings) in the test's own home, and the accessibility bus, which GNOME Shell asks for and
# screen readers read through. No other: what a desktop's packages install for activation (its
# input method, its portals, whose document portal mounts its file system in the runtime
# folder) would start from any desktop here and outlive the test.
E2E_BUS_SERVICES=(ca.desrt.dconf org.a11y.Bus)

# Writes the configuration of the test's session buses into E2E_BUS_CONFIG: a session bus
# whose services are only those of E2E_BUS_SERVICES, listening in the test's work folder.
e2e_bus_config() {
    local dir=$E2E_WORK/bus name
    E2E_BUS_CONFIG=$dir/session.conf
    if [ ! -f "$E2E_BUS_CONFIG" ]; then
        mkdir -p "$dir/services"
        for name in "${E2E_BUS_SERVICES[@]}"; do
            cp "/usr/share/dbus-1/services/$name.service" "$dir/services/" ||
                fail "the D-Bus service $name is not installed"
        done
        cat >"$E2E_BUS_CONFIG" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$dir</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
  <limit name="service_start_timeout">120000</limit>
  <limit name="auth_timeout">240000</limit>
  <limit name="max_completed_connections">100000</limit>
  <limit name="max_incomplete_connections">10000</limit>
  <limit name="max_connections_per_user">100000</limit>
  <limit name="max_pending_service_starts">10000</limit>
  <limit name="max_names_per_connection">50000</limit>
  <limit name="max_match_rules_per_connection">50000</limit>
  <limit name="max_replies_per_connection">50000</limit>
</busconfig>
CONFIG
    fi
}

# Starts a D-Bus daemon of the test's own session kind and sets the variable named by $1 to
# its address (exported); it ends with the test. Its log, in the work folder, names every
# service it started.
start_bus() {
    local log=$E2E_WORK/bus/$1.log
    e2e_bus_config
    dbus-daemon --config-file="$E2E_BUS_CONFIG" --nofork --print-address=5 5>"$log.address" 2>"$log" &
    E2E_PIDS+=($!)
    wait_for 100 test -s "$log.address" || fail "no D-Bus daemon: $(cat "$log")"
    export "$1=$(head -n 1 "$log.address")"
}

# The first work area the desktop publishes, "X Y WIDTH HEIGHT", or nothing.
# Each look is bounded: under XWayland the first client to knock starts the X server, and a
# start that stalls must leave the next look free to knock again.
work_area() {
    timeout 5 xprop -root _NET_WORKAREA 2>/dev/null |
        awk -F' = ' 'NF == 2 {split($2, v, ", "); print v[1], v[2], v[3], v[4]}'
}
# Whether the panels have taken their room: the work area is no longer the whole screen.
panels_placed() { [ -n "$(work_area)" ] && [ "$(work_area)" != "0 0 1280 800" ]; }

# Whether GNOME Shell's overview is shown (true) or not (false), as the shell tells it on the
# session bus.
overview_is() {
    gdbus call --session --timeout 5 --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive 2>/dev/null |
        grep -q "$1"
}

# Leaves GNOME Shell's overview, open at its start, through the shell's own interface. An Escape
# does it too, but only once the shell has finished opening the overview, which it does not say
# (on a loaded machine an Escape may come too early and be lost); and in a nested shell, keys
# typed into the X server around it do not reach it at all.
leave_overview() {
    wait_for 200 overview_is true || fail "GNOME Shell did not show its overview"
    gdbus call --session --timeout 5 --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive '<false>' \
        >/dev/null
    wait_for 100 overview_is false || fail "GNOME Shell did not leave its overview"
}

panel_windows() { xdotool search --onlyvisible --class "^$SESSION_CLASS\$" 2>/dev/null | wc -l; }

# Starts the chosen session on a new X server with a session bus of its own, and waits until
# its panels have their room and it takes input.
start_session() {
    e2e_session_read
    start_x_server
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CURRENT_DESKTOP=$SESSION_DESKTOP \
        XDG_SESSION_TYPE=x11
    start_bus DBUS_SESSION_BUS_ADDRESS
    # What a test does before the session's shell starts, as a login starts programs early.
    [ -z "${E2E_BEFORE_SESSION:-}" ] || "$E2E_BEFORE_SESSION"
    local started=$SECONDS
    case $E2E_WM in
    cinnamon)
        # Cinnamon, like GNOME Shell, dies at start without a system bus.
        start_bus DBUS_SYSTEM_BUS_ADDRESS
        setsid cinnamon --replace >"$E2E_WORK/wm.log" 2>&1 &
        E2E_GROUPS+=($!)
        ;;
    gnome)
        # GNOME Shell dies at start without a system bus; a private bus stands in for it.
        start_bus DBUS_SYSTEM_BUS_ADDRESS
        # It greets a session of root, as the tests run, with a notice across the top of the
        # screen that stays, over every window, for as long as the user is idle. Its banners are
        # turned off, as any user can.
        gsettings set org.gnome.desktop.notifications show-banners false ||
            fail "cannot turn GNOME's banners off"
        setsid gnome-shell --x11 --replace >"$E2E_WORK/wm.log" 2>&1 &
        E2E_GROUPS+=($!)
        ;;
    xfce | mate | plasma)
        local wm=xfwm4 panel=xfce4-panel
        if [ "$E2E_WM" = mate ]; then
            wm=marco panel=mate-panel
        elif [ "$E2E_WM" = plasma ]; then
            wm=kwin_x11 panel=plasmashell
        else
            # The panel's own default layout; without it the panel first asks which to use.
            mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
            cp /etc/xdg/xfce4/panel/default.xml \
                "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml"
        fi
        setsid "$wm" --replace >"$E2E_WORK/wm.log" 2>&1 &
        E2E_GROUPS+=($!)
        wait_for 200 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
            fail "$wm did not start: $(tail -n 5 "$E2E_WORK/wm.log")"
        setsid "$panel" >"$E2E_WORK/panel.log" 2>&1 &
        E2E_GROUPS+=($!)
        ;;
    esac
    wait_for 600 panels_placed ||
        fail "the $E2E_WM session's panels took no room: $(work_area); $(tail -n 5 "$E2E_WORK/wm.log")"
    if [ "$E2E_WM" = gnome ]; then
        # The shell starts in its overview, which takes every click until it is left.
        leave_overview
    fi
    # Up is not yet settled: the panels fill in their buttons after they take their room.
    sleep 1
    echo "the $E2E_WM session is up in about $((SECONDS - started)) s"
}

# Whether a click on the panel's first button has reached it.
panel_answered() {
    case $SESSION_ANSWER in
    overview) overview_is true ;;
    menu) [ "$(panel_windows)" -gt "$PANEL_WINDOWS_BEFORE" ] ;;
    cinnamon) cinnamon_menu_open ;;
    esac
}

cinnamon_menu_is() {
    gdbus call --session --dest org.Cinnamon --object-path /org/Cinnamon         --method org.Cinnamon.Eval         "imports.ui.appletManager.getRunningInstancesForUuid('menu@cinnamon.org')[0].menu.isOpen"         2>/dev/null | grep -q "'$1'"
}
cinnamon_menu_open() { cinnamon_menu_is true; }
cinnamon_menu_closed() { cinnamon_menu_is false; }

panel_menu_closed() { [ "$(panel_windows)" -le "$PANEL_WINDOWS_BEFORE" ]; }

# Clicks the panel's first button and waits for the panel's answer; then closes what it opened.
click_panel_first_button() {
    if [ "$SESSION_ANSWER" = menu ]; then PANEL_WINDOWS_BEFORE=$(panel_windows); fi
    xdotool mousemove "$SESSION_FIRST_X" "$SESSION_FIRST_Y"
    wm_click 1
    wait_for 40 panel_answered || fail "a click on the panel's first button did not reach the panel"
    pass "a click on the panel's first button reaches the panel"
    xdotool key Escape
    case $SESSION_ANSWER in
    overview) wait_for 100 overview_is false || fail "the overview did not close" ;;
    menu) wait_for 40 panel_menu_closed || fail "the panel's menu did not close" ;;
    cinnamon) wait_for 40 cinnamon_menu_closed || fail "Cinnamon's menu did not close" ;;
    esac
}

# GNOME Shell as a Wayland compositor, nested in a window on a new X server: its programs for
# X11 reach it through the XWayland it starts once one knocks, on a display it names in its log,
# with the X authority file it writes beside its Wayland socket. Points DISPLAY, XAUTHORITY and
# WAYLAND_DISPLAY there, and E2E_SCREEN_DISPLAY and E2E_SCREEN_OFFSET at the window that shows
# the session.
start_nested_gnome_session() {
    E2E_WM=gnome
    e2e_session_read
    start_x_server
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    start_bus DBUS_SESSION_BUS_ADDRESS
    start_bus DBUS_SYSTEM_BUS_ADDRESS
    gsettings set org.gnome.desktop.notifications show-banners false ||
        fail "cannot turn GNOME's banners off"
    local started=$SECONDS
    setsid gnome-shell --nested --wayland >"$E2E_WORK/wm.log" 2>&1 &
    E2E_GROUPS+=($!)
    wait_for 300 grep -q "Using public X11 display" "$E2E_WORK/wm.log" ||
        fail "the nested GNOME Shell did not start: $(tail -n 5 "$E2E_WORK/wm.log")"
    # Its overview, open at the start, takes every click until it is left.
    leave_overview

    E2E_SCREEN_DISPLAY=$DISPLAY
    local window
    window=$(xwininfo -root -children | awk '/"gnome-shell"/ {print $1; exit}')
    [ -n "$window" ] || fail "the nested GNOME Shell shows no window"
    E2E_SCREEN_OFFSET=$(window_geometry "$window" | cut -d' ' -f1-2)
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$E2E_WORK/wm.log" | head -n 1)
    WAYLAND_DISPLAY=$(sed -n "s/.*Using Wayland display name '\([^']*\)'.*/\1/p" "$E2E_WORK/wm.log" |
        head -n 1)
    export DISPLAY WAYLAND_DISPLAY
    unset QT_QPA_PLATFORM
    local auth
    for auth in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
        export XAUTHORITY=$auth
    done
    [ -f "${XAUTHORITY:-}" ] || fail "the nested GNOME Shell wrote no X authority file"
    wait_for 200 panels_placed || fail "XWayland shows no work area: $(work_area)"
    sleep 1
    echo "the nested GNOME Shell session is up in about $((SECONDS - started)) s"
}

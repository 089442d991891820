# Shared by the end-to-end tests: a private X desktop (Xvfb under a window manager, openbox
# unless E2E_WM names another of windowmanagers.sh), the real program
# copied into a temporary program folder, and small helpers to drive it and look at it.
# Source this file; it sets `set -eu` and tears everything down on exit.
set -eu

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/pastewren-e2e.XXXXXX")
E2E_PIDS=()
E2E_GROUPS=()
STRIP_PID=""
STRIP_WID=""
# The X class of the program's windows, as a pattern (Wine names them after the .exe).
STRIP_CLASS=${STRIP_CLASS:-pastewren}

# A test run from a terminal of the user's desktop inherits that session: its display, its
# buses, its session manager, its input method, its accessibility settings. Whatever the test
# started with them would show on the user's screen, take the user's clipboard, or type through
# the user's input method. So only what names no session is kept (the tools' path, the locale,
# and what the test's runner hands it), and the rest is the test's own: its home, its XDG
# folders and its runtime folder, all in its work folder. Keys reach the programs as they are
# typed: GTK's and Qt's plain input methods, and no X input method, whatever input method a
# desktop started here runs (GNOME Shell starts ibus-daemon when it is installed).
e2e_own_environment() {
    local name
    for name in $(compgen -e); do
        case $name in
        PATH | LANG | LANGUAGE | LC_* | TZ | TERM | USER | LOGNAME | SHELL | TMPDIR) ;;
        PASTEWREN_* | E2E_* | STRIP_CLASS | SELECTION_HELPER | QT_READER | PULSE_CLIENTCONFIG) ;;
        ASAN_OPTIONS | LSAN_OPTIONS | UBSAN_OPTIONS | RUNS) ;;
        *) unset "$name" 2>/dev/null || true ;;
        esac
    done
    mkdir -m 700 "$E2E_WORK/runtime" "$E2E_WORK/home"
    export HOME=$E2E_WORK/home XDG_RUNTIME_DIR=$E2E_WORK/runtime
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share \
        XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
    export GTK_IM_MODULE=gtk-im-context-simple QT_IM_MODULE=compose XMODIFIERS=@im=none
}
e2e_own_environment

source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

# The processes started for the test that are still running, one id a line. Every program
# started here carries the test's work folder in its environment (its home, its runtime
# folder), whoever started it: the test, a session's shell, or a session's bus on demand.
e2e_processes() {
    local file pid
    for file in $(grep -l -s -z -F "=$E2E_WORK/" /proc/[0-9]*/environ); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        process_ended "$pid" || echo "$pid"
    done
}

# The mount points inside the work folder, deepest first: a FUSE file system of the test's own,
# or one that a session's service mounted in the test's runtime folder (the document portal's).
e2e_mounts() {
    awk -v root="$E2E_WORK/" '{
            point = $5
            gsub(/\\040/, " ", point); gsub(/\\011/, "\t", point); gsub(/\\134/, "\\", point)
            if (index(point "/", root) == 1) print point
        }' /proc/self/mountinfo | sort -r
}

e2e_unmount() {
    local point
    while IFS= read -r point; do
        fusermount3 -u "$point" 2>/dev/null || umount "$point" 2>/dev/null && continue
        echo "cleanup: $point is busy: detached (umount -l)" >&2
        umount -l "$point" || echo "cleanup: cannot unmount $point" >&2
    done < <(e2e_mounts)
}

e2e_all_ended() {
    local pid
    for pid in "$@"; do
        process_ended "$pid" || return 1
    done
}

# Asks the given processes to end; whichever has not after two seconds is killed.
e2e_end() {
    local pid i
    [ $# -gt 0 ] || return 0
    kill "$@" 2>/dev/null || true
    for ((i = 0; i < 40; i++)); do
        e2e_all_ended "$@" && return 0
        sleep 0.05
    done
    for pid in "$@"; do
        process_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
}

e2e_cleanup() {
    local pid i left=()
    # Window managers and sessions first, while their display is still there to leave; whatever
    # of a group has not ended after two seconds is killed.
    for pid in "${E2E_GROUPS[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
    done
    for pid in "${E2E_GROUPS[@]}"; do
        for ((i = 0; i < 40; i++)); do
            kill -0 -- "-$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL -- "-$pid" 2>/dev/null || true
    done
    # A file system still mounted would hold whatever reads it; unmounted, its server ends.
    e2e_unmount
    # shellcheck disable=SC2046
    e2e_end ${STRIP_PID:-} "${E2E_PIDS[@]}" $(e2e_processes)
    for pid in ${STRIP_PID:-} "${E2E_PIDS[@]}" "${E2E_GROUPS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    e2e_unmount
    for ((i = 0; i < 40; i++)); do
        read -r -d '' -a left < <(e2e_processes) || true
        [ ${#left[@]} -gt 0 ] || break
        sleep 0.05
    done
    if [ ${#left[@]} -gt 0 ]; then
        echo "cleanup: the test's processes are still running:" >&2
        ps -o pid=,stat=,args= -p "${left[*]}" >&2 || true
        e2e_cleanup_failed=1
    fi
    if [ -n "$(e2e_mounts)" ]; then
        echo "cleanup: still mounted: $(e2e_mounts | tr '\n' ' ')" >&2
        e2e_cleanup_failed=1
    else
        chmod -R u+rwX "$E2E_WORK" 2>/dev/null || true
        rm -rf "$E2E_WORK" || { echo "cleanup: cannot remove $E2E_WORK" >&2; e2e_cleanup_failed=1; }
    fi
    [ -z "${e2e_cleanup_failed:-}" ] || exit 1
}
trap e2e_cleanup EXIT
# Ended from outside (ctest's timeout), the test still cleans up.
trap 'exit 1' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$E2E_WORK/strip.log" ]; then
        echo "--- program output ---" >&2
        cat "$E2E_WORK/strip.log" >&2
    fi
    # E2E_DEBUG=1 shows the ends of the desktop's logs too.
    if [ -n "${E2E_DEBUG:-}" ]; then
        for log in "$E2E_WORK"/*.log; do
            echo "--- $log" >&2
            tail -n 30 "$log" | cat -v >&2
        done
    fi
    exit 1
}

pass() { echo "ok: $*"; }

# Runs a command from an empty folder (the current one) that must refuse to start: it ends with
# status 1 within a few seconds, says one line on standard error that holds the expected words,
# writes nothing on standard output and leaves nothing in the folder.
expect_refusal() {
    local what=$1 expected=$2 out=$E2E_WORK/out rc=0
    shift 2
    timeout -s KILL 10 "$@" >"$E2E_WORK/stdout" 2>"$out" || rc=$?
    [ "$rc" != 137 ] || fail "$what: still running after 10 s"
    [ "$rc" = 1 ] || fail "$what: exit status $rc, expected 1 ($(cat "$out"))"
    [ "$(wc -l <"$out")" = 1 ] || fail "$what: expected one line, got: $(cat "$out")"
    grep -qF "$expected" "$out" || fail "$what: unexpected message: $(cat "$out")"
    [ ! -s "$E2E_WORK/stdout" ] || fail "$what: wrote to standard output"
    [ -z "$(ls -A)" ] || fail "$what: left $(ls -A)"
    pass "$what: $(cat "$out")"
}

source "$(dirname "${BASH_SOURCE[0]}")/windowmanagers.sh"

# Polls a command every 50 ms until it succeeds or the time (in tenths of seconds) runs out.
wait_for() {
    local tenths=$1
    shift
    local i
    for ((i = 0; i < tenths * 2; i++)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Starts Xvfb alone and points everything started after it there.
start_x_server() {
    Xvfb -displayfd 5 -screen 0 "${E2E_SCREEN:-1280x800x24}" -dpi 96 -nolisten tcp -noreset \
        5>"$E2E_WORK/display" 2>"$E2E_WORK/xvfb.log" &
    E2E_PIDS+=($!)
    wait_for 100 test -s "$E2E_WORK/display" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$E2E_WORK/display")" QT_QPA_PLATFORM=xcb
}

start_desktop() {
    start_x_server
    start_window_manager
    xdotool mousemove 1000 700
}

# Copies the program into a folder, as a user copies its folder: the program and, on Linux, the
# strip's module that it loads (the clipboard keeper stays behind).
copy_program() {
    local module
    module=$(dirname "$PASTEWREN_BINARY")/pastewren-strip.so
    cp "$PASTEWREN_BINARY" "$1/pastewren"
    [ ! -e "$module" ] || cp "$module" "$1/"
}

# A program folder of its own: the program copied in, Templates and Snippets beside it.
make_program_folder() {
    PROGRAM_DIR="$E2E_WORK/program"
    mkdir -p "$PROGRAM_DIR"
    copy_program "$PROGRAM_DIR"
}

strip_window() {
    xdotool search --onlyvisible --classname "^$STRIP_CLASS\$" 2>/dev/null | head -n 1
}

# Starts the copied program, or the given command, and waits until its strip is mapped.
start_strip() {
    if [ $# -eq 0 ]; then
        set -- "$PROGRAM_DIR/pastewren"
    fi
    "$@" >"$E2E_WORK/strip.log" 2>&1 &
    STRIP_PID=$!
    wait_for 100 strip_window_shown || fail "the strip did not appear"
    STRIP_WID=$(strip_window)
    wm_settle
}

# Prints "X Y WIDTH HEIGHT" of a window as the X server has it, frame included.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Waits for the strip to report the given geometry (any field may be "*").
expect_geometry() {
    local want="$1" what="$2" got="" i
    for ((i = 0; i < 40; i++)); do
        got=$(window_geometry "$STRIP_WID")
        # shellcheck disable=SC2053
        if [[ "$got" == $want ]]; then
            pass "$what ($got)"
            return 0
        fi
        sleep 0.05
    done
    fail "$what: geometry is '$got', expected '$want'"
}

clipboard() { xclip -selection clipboard -o 2>/dev/null; }

# Clicks at a point of the strip, in its own pixel coordinates.
click_strip() {
    local x=$1 y=$2 button=${3:-1}
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    xdotool mousemove $((sx + x)) $((sy + y))
    wm_click "$button"
}

# Double-clicks at a point of the screen (Qt's double-click time is 400 ms).
double_click() {
    xdotool mousemove "$1" "$2"
    wm_click --repeat 2 --delay 50 1
}

# The window's top-level ancestor: the window manager's frame around it, or the window itself.
toplevel_of() {
    local window root parent
    window=$(printf '0x%x' "$(($1))")
    root=$(xwininfo -root | awk '/Window id/ {print $4}')
    while parent=$(xwininfo -id "$window" -tree | awk '/Parent window id/ {print $4}') &&
        [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        window=$parent
    done
    echo "$window"
}

# Whether the first window is stacked above the second, as the X server has them (the window
# managers' stacking lists are not reordered by every one of them, fluxbox for one).
stacked_above() {
    local first second order
    first=$(toplevel_of "$1")
    second=$(toplevel_of "$2")
    # xwininfo lists the root's children topmost first.
    order=$(xwininfo -root -children | awk '/^ +0x/ {print $1}' | grep -n -x -e "$first" -e "$second" |
        head -n 1 | cut -d: -f2)
    [ "$order" = "$first" ]
}

# Waits for a window with exactly this title to be visible; prints its id.
wait_window_named() {
    local name=$1 id="" i
    for ((i = 0; i < 100; i++)); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Whether the window has the keyboard focus, as the X server has it.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }

# Waits for a dialog with this title and gives it the focus. A window manager can report the
# dialog active before the server sends it the keys (KWin under load): a key pressed in between
# is lost, so this waits for the focus itself.
focus_dialog() {
    local title=$1 dialog
    dialog=$(wait_window_named "$title") || fail "no dialog titled '$title'"
    xdotool windowactivate "$dialog" 2>/dev/null || true
    wait_for 40 has_focus "$dialog" || fail "the dialog '$title' did not get the focus"
}

# Waits for a dialog with this title, gives it the focus and answers it with a key.
answer_dialog() {
    focus_dialog "$1"
    xdotool key "$2"
}

# Waits for the program to end and checks its exit status.
expect_exit() {
    local want=$1 rc i
    for ((i = 0; i < 100; i++)); do
        if ! kill -0 "$STRIP_PID" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    if kill -0 "$STRIP_PID" 2>/dev/null; then
        fail "the program is still running"
    fi
    rc=0
    wait "$STRIP_PID" || rc=$?
    STRIP_PID=""
    [ "$rc" = "$want" ] || fail "exit status $rc, expected $want"
    pass "the program ended with status $rc"
}

screenshot() {
    import -window root "$1" 2>/dev/null || xwd -root -silent | convert xwd:- "$1"
}

# Whether the strip's red shows at a point of its own on the screen, as a person sees it: the
# red surface between the chooser and Copy, where no panel's colour can pass for it. The screen
# is E2E_SCREEN_DISPLAY's (DISPLAY's unless set), the strip at E2E_SCREEN_OFFSET ("X Y") on it.
strip_seen() {
    local sx sy ox oy
    read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
    read -r ox oy <<<"${E2E_SCREEN_OFFSET:-0 0}"
    DISPLAY=${E2E_SCREEN_DISPLAY:-$DISPLAY} screenshot "$E2E_WORK/screen.png"
    [ "$(convert "$E2E_WORK/screen.png" -crop "1x1+$((ox + sx + 640))+$((oy + sy + 12))" \
        -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')" = "#FF0000" ]
}
expect_seen() {
    wait_for 40 strip_seen || fail "$1: the strip is not seen on the screen"
    pass "$1: seen on the screen"
}

# How many windows of the program are visible: the strip, plus a menu, list or dialog when one
# is open.
count_visible() {
    xdotool search --onlyvisible --classname "^$STRIP_CLASS\$" 2>/dev/null | wc -l
}
strip_window_shown() { [ "$(count_visible)" -ge 1 ]; }
popup_shown() { [ "$(count_visible)" -ge 2 ]; }
only_strip_shown() { [ "$(count_visible)" -le 1 ]; }

# Waits for a list, menu or dialog of the program to open; fails with the given words if none.
expect_popup() {
    wait_for 40 popup_shown || fail "$1"
}

# Waits until a reader (a command that prints what a program pasting would get) gives exactly
# the given file's bytes, trying the given number of times.
expect_pasted_bytes() {
    local tries=$1 reader=$2 file=$3 what=$4 i
    for ((i = 0; i < tries; i++)); do
        if "$reader" >"$E2E_WORK/pasted" && cmp -s "$E2E_WORK/pasted" "$file"; then
            pass "$what"
            return 0
        fi
        sleep 0.05
    done
    echo "$reader gives:" >&2
    od -c "$E2E_WORK/pasted" | head -8 >&2
    fail "$what: $reader does not give the bytes of $file"
}

# What the reader gives (what a window holds) stays as it is for half a second: nothing was
# pasted into it.
expect_unchanged() {
    local reader=$1 what=$2
    "$reader" >"$E2E_WORK/before"
    sleep 0.5
    "$reader" >"$E2E_WORK/after"
    cmp -s "$E2E_WORK/before" "$E2E_WORK/after" || fail "$what: something was pasted"
    pass "$what"
}

# Waits until the clipboard, read by another program, holds exactly the given file's bytes.
expect_clipboard_file() { expect_pasted_bytes 60 clipboard "$@"; }

# Exit on the strip, and the given key (y, n, Escape) to its question.
answer_exit() {
    click_strip 704 10
    answer_dialog 'Are you sure\?' "$1"
}

# Exit, Yes, and the program ends with status 0.
exit_with_yes() {
    answer_exit y
    expect_exit 0
}

# Listens for X bells from here on (PASTEWREN_BELLWATCH, a small X client, prints a line for
# each); expect_bells counts them.
start_bell_watch() {
    "$PASTEWREN_BELLWATCH" >"$E2E_WORK/bells" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 50 grep -q ready "$E2E_WORK/bells" || fail "cannot listen for X bells"
}
bells() { grep -c '^bell$' "$E2E_WORK/bells" || true; }

# Waits until exactly this many X bells have rung since the watch began.
expect_bells() {
    wait_for 40 sh -c "[ \$(grep -c '^bell\$' '$E2E_WORK/bells') -ge $1 ]" ||
        fail "$2: $(bells) X bells, expected $1"
    sleep 0.5
    [ "$(bells)" = "$1" ] || fail "$2: $(bells) X bells, expected $1"
    pass "$2"
}

# Drags with the left button from one point of the screen to another, in a few steps.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 step
    xdotool mousemove "$x1" "$y1"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    for step in 1 2 3 4; do
        xdotool mousemove $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4))
        sleep 0.05
    done
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}

# Opens the popup menu with a right click on the red surface and waits for it. A right press
# within the double-click time (400 ms) of the previous one is the second half of a double-click
# and opens nothing, so the previous press is given time to age.
open_menu() {
    sleep 0.45
    click_strip 640 12 3
    expect_popup "the right click opened no menu"
    sleep 0.1
}

# Keys as the user types them: into the X server the desktop runs on, or, for a nested session,
# into the window of the outer X server that shows it, through the compositor as a user's keys
# go (keys put straight into a nested session's XWayland never pass its compositor).
user_keys() { DISPLAY=${E2E_SCREEN_DISPLAY:-$DISPLAY} xdotool "$@"; }

# Whether a program holds the keyboard of the X server the strip is on: a list or menu that has
# the keys, or a desktop while one of its shortcuts is down.
keyboard_grabbed() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/keyboard_grabbed.py"; }

# A program the user types in: an xterm with the focus, as TYPING_WID, which writes what it is
# typed to $E2E_WORK/typed byte for byte. Shift+Insert pastes the clipboard there, as Ctrl+V
# does in other programs.
start_typing_xterm() {
    xterm -geometry 60x10+100+200 -title typing-here \
        -xrm 'XTerm*VT100.translations: #override Shift<Key>Insert: insert-selection(CLIPBOARD)' \
        -e sh -c 'stty raw -echo && exec cat >"$1"' sh "$E2E_WORK/typed" 2>/dev/null &
    E2E_PIDS+=($!)
    TYPING_WID=$(wait_window_named typing-here) || fail "xterm did not appear"
    xdotool windowactivate "$TYPING_WID" 2>/dev/null || true
    wait_for 40 has_focus "$TYPING_WID" || fail "the xterm did not get the focus"
    wm_settle
}

# A session bus with the accessibility bus on it, as a desktop has them, and programs that offer
# what they show to screen readers over it (AT-SPI).
start_accessibility_bus() {
    start_bus DBUS_SESSION_BUS_ADDRESS
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_WORK/at-spi.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 100 sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | grep -q unix' || fail "the accessibility bus did not start"
}

# Waits until only the strip is left on screen: menus and dialogs are gone.
wait_menus_closed() {
    wait_for 40 only_strip_shown || fail "a menu or dialog stayed open"
}

# Shared by the Windows end-to-end tests: pastewren.exe as its zip carries it, unpacked into a
# program folder and run under Wine in a Wine prefix of the test's own, on the private X desktop
# of the Linux end-to-end tests (Xvfb under openbox). Source this file.
#
# What Wine does differently from a Windows desktop, stated once here:
# - Wine hands text to X with every CR LF turned into LF: xclip reads the text a Linux program
#   pastes, `clipread.exe` (PASTEWREN_CLIPREAD) the text a Windows program pastes.
# - Until the strip has been activated once, Wine keeps it out of the window manager's hands
#   (an override-redirect window): "on top" is judged by the X server's real stacking order,
#   which is what the screen shows, never by _NET_WM_STATE alone.
# - Wine's windows of a program have its file name as their X class: "pastewren.exe".
# - Wine rings the X bell for the Windows beep (MessageBeep), which the bell watch hears.
# - A window of another program that a program brings to the foreground with
#   SetForegroundWindow is the foreground window on the Windows side (`foreground.exe`,
#   PASTEWREN_FOREGROUND, tells it), but the X focus does not follow it to a window that the
#   window manager manages (Notepad, under openbox, after the strip had the focus): the X focus
#   stays where it was. WINE_FOCUSES_FOREGROUND says so.
STRIP_CLASS='pastewren\.exe'
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/desktop.sh"

WINE64=/usr/lib/wine/wine64 # Debian keeps it off PATH
export WINEDEBUG=-all
# No offer to download Mono or Gecko, which nothing here uses.
export WINEDLLOVERRIDES="mscoree,mshtml="
: "${PASTEWREN_WINDOWS_ZIP:?the zip scripts/windows.sh makes}"
: "${PASTEWREN_CLIPREAD:?clipread.exe (tests/windows/run.sh builds it)}"
: "${PASTEWREN_BELLWATCH:?the X bell watch (tests/windows/run.sh builds it)}"
: "${PASTEWREN_FOREGROUND:?foreground.exe (tests/windows/run.sh builds it)}"
WINE_FOCUSES_FOREGROUND=no

wine_cleanup() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    e2e_cleanup
}
trap wine_cleanup EXIT

# The desktop, then a new Wine prefix on it: setting one up takes Wine 10 to 20 s, which is paid
# here, before anything is checked.
start_wine_desktop() {
    start_desktop
    [ -f /usr/share/wine/fonts/tahoma.ttf ] ||
        fail "Wine's fonts are missing (Debian's fonts-wine: scripts/deps.sh windows)"
    export WINEPREFIX=$E2E_WORK/wineprefix
    wineboot --init >"$E2E_WORK/wineboot.log" 2>&1 ||
        { cat "$E2E_WORK/wineboot.log" >&2; fail "Wine could not set up its prefix"; }
}

# The program folder, as a user gets it by unpacking the zip.
unpack_program() {
    unzip -q "$PASTEWREN_WINDOWS_ZIP" -d "$E2E_WORK/unpacked" || fail "the zip does not unpack"
    PROGRAM_DIR=$E2E_WORK/unpacked/Pastewren
    [ -f "$PROGRAM_DIR/pastewren.exe" ] || fail "the zip has no Pastewren/pastewren.exe"
}

# A Linux path as Windows programs under Wine see it (the Z: drive is the root folder).
windows_path() {
    local path=Z:$1
    printf '%s' "${path//\//\\}"
}

# A visible window of the Windows program with this file name, titled exactly so.
named_window() {
    local program=$1 title=$2 id
    for id in $(xdotool search --onlyvisible --classname "^${program//./\\.}\$" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The strip: the program's window titled Pastewren.
wine_strip_window() { named_window pastewren.exe Pastewren; }

# Starts pastewren.exe from the given folder (the program folder unless told) and waits until
# its strip is mapped; sets STRIP_PID and STRIP_WID.
start_exe() {
    local cwd=${1:-$PROGRAM_DIR}
    (cd "$cwd" && exec "$WINE64" "$PROGRAM_DIR/pastewren.exe") >"$E2E_WORK/strip.log" 2>&1 &
    STRIP_PID=$!
    wait_for 300 wine_strip_window || fail "the strip did not appear"
    STRIP_WID=$(wine_strip_window)
    sleep 0.3
}

# The title of the window Windows holds in the foreground.
windows_foreground() { "$WINE64" "$PASTEWREN_FOREGROUND" 2>/dev/null; }
foreground_is() { [ "$(windows_foreground)" = "$1" ]; }

# The strip's program is in the foreground, as Windows has it: the strip, or its list (a window
# of its own, titled with the program's name).
strip_in_foreground() {
    case $(windows_foreground) in
    Pastewren | pastewren) return 0 ;;
    *) return 1 ;;
    esac
}

# Notepad, a Windows program the user types in, with its empty document; sets NOTEPAD_WID.
NOTEPAD_TITLE="Untitled - Notepad"
notepad_window() { named_window notepad.exe "$NOTEPAD_TITLE"; }
start_notepad() {
    "$WINE64" notepad >"$E2E_WORK/notepad.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 300 notepad_window || fail "Notepad did not appear"
    NOTEPAD_WID=$(notepad_window)
}

# Gives Notepad the focus, as a click on it does.
focus_notepad() {
    xdotool windowactivate "$NOTEPAD_WID" 2>/dev/null || true
    wait_for 40 has_focus "$NOTEPAD_WID" || fail "Notepad did not get the focus"
}

# Notepad is in the foreground again, as Windows has it; the X focus follows it where Wine does.
expect_notepad_back() {
    wait_for 100 foreground_is "$NOTEPAD_TITLE" ||
        fail "$1: Notepad is not in the foreground again, $(windows_foreground) is"
    if [ "$WINE_FOCUSES_FOREGROUND" = yes ]; then
        wait_for 40 has_focus "$NOTEPAD_WID" || fail "$1: Notepad did not get the focus back"
    else
        focus_notepad
    fi
    pass "$1: Notepad is in the foreground again"
}

# The Windows clipboard's text as a Windows program pastes it.
windows_clipboard() { "$WINE64" "$PASTEWREN_CLIPREAD" 2>/dev/null; }

# Waits until a Windows program pasting gets exactly the given bytes (UTF-8). Each reading
# starts a Windows program, which takes Wine a while.
expect_windows_clipboard() { expect_pasted_bytes 20 windows_clipboard "$@"; }

# The text a file holds as Wine gives it to X: every CR LF a LF.
x11_text_of() { sed 's/\r$//' "$1"; }

# Waits for one X bell more than the last one this test waited for.
expect_bell() {
    BELLS_WANTED=$((${BELLS_WANTED:-0} + 1))
    expect_bells "$BELLS_WANTED" "$1"
}

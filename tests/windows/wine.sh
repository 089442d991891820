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
# - Wine rings the X bell for the Windows beep (MessageBeep): xkbevd hears it.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/desktop.sh"

WINE64=/usr/lib/wine/wine64 # Debian keeps it off PATH
export WINEDEBUG=-all
# No offer to download Mono or Gecko, which nothing here uses.
export WINEDLLOVERRIDES="mscoree,mshtml="
: "${PASTEWREN_WINDOWS_ZIP:?the zip scripts/windows.sh makes}"
: "${PASTEWREN_CLIPREAD:?clipread.exe (tests/windows/run.sh builds it)}"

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

# How many windows of the program are visible: the strip, plus a menu, list or dialog.
count_visible() {
    xdotool search --onlyvisible --classname '^pastewren\.exe$' 2>/dev/null | wc -l
}

open_menu() {
    sleep 0.45
    click_strip 640 12 3
    wait_for 40 sh -c '[ "$(xdotool search --onlyvisible --classname "^pastewren\\.exe\$" | wc -l)" -ge 2 ]' ||
        fail "the right click opened no menu"
    sleep 0.1
}

wait_menus_closed() {
    wait_for 40 sh -c '[ "$(xdotool search --onlyvisible --classname "^pastewren\\.exe\$" | wc -l)" -le 1 ]' ||
        fail "a menu or dialog stayed open"
}

# The window directly under the root that holds the given one (its frame, when managed).
top_level() {
    local id=$1 parent root
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    for ((;;)); do
        parent=$(xwininfo -id "$id" -children | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$parent" ] || return 1
        if [ $((parent)) = $((root)) ]; then
            printf '0x%x\n' $((id))
            return 0
        fi
        id=$parent
    done
}

# True when the X server stacks the first window above the second (xwininfo lists the root's
# children from the top down).
stacked_above() {
    local upper lower
    upper=$(top_level "$1") && lower=$(top_level "$2") || return 1
    xwininfo -root -children | awk -v upper="$upper" -v lower="$lower" '
        $1 == upper && !seen { found = 1; exit }
        $1 == lower { seen = 1 }
        END { exit !found }'
}

# The Windows clipboard's text as a Windows program pastes it.
windows_clipboard() { "$WINE64" "$PASTEWREN_CLIPREAD" 2>/dev/null; }

# Waits until a Windows program pasting gets exactly the given bytes (UTF-8).
expect_windows_clipboard() {
    local file=$1 what=$2 i
    for ((i = 0; i < 40; i++)); do
        if windows_clipboard >"$E2E_WORK/wclip" && cmp -s "$E2E_WORK/wclip" "$file"; then
            pass "$what"
            return 0
        fi
        sleep 0.1
    done
    echo "the Windows clipboard holds:" >&2
    od -c "$E2E_WORK/wclip" | head -8 >&2
    fail "$what: the Windows clipboard does not hold the bytes of $file"
}

# The text a file holds as Wine gives it to X: every CR LF a LF.
x11_text_of() { sed 's/\r$//' "$1"; }

# Listens for the X bell from here on; every bell adds a line to $E2E_WORK/bells.
start_bell_watch() {
    : >"$E2E_WORK/bells"
    printf 'Bell() shell "echo bell >>%s"\n' "$E2E_WORK/bells" >"$E2E_WORK/xkbevd.cf"
    xkbevd -cfg "$E2E_WORK/xkbevd.cf" >"$E2E_WORK/xkbevd.log" 2>&1 &
    E2E_PIDS+=($!)
    sleep 0.5
    BELLS=0
}

# Waits for the bell to ring once more than it had.
expect_bell() {
    local what=$1
    wait_for 30 sh -c "[ \$(wc -l <'$E2E_WORK/bells') -gt $BELLS ]" || fail "$what: no beep"
    sleep 0.2
    BELLS=$(wc -l <"$E2E_WORK/bells")
    pass "$what"
}

#!/usr/bin/env bash
# Runs a command as a terminal inside a user's GNOME session runs it, and checks that it left the
# session as it found it. The session is a stand-in of its own: an Xvfb desktop under openbox,
# with an xterm, a session bus that starts what the desktop's packages offer on demand (the
# portals, the input method) as a user's bus does, ibus-daemon serving its X input method as
# GNOME Shell starts it, a clipboard holding a known text, and the variables a GNOME session
# exports, pointing at all of it. After the command it checks that the stand-in display gained
# no window (none was even made there while the command ran), that the clipboard still holds its
# text, that nothing is left mounted, and that no process the command started is still running.
#   tests/standin-session.sh scripts/test.sh
# Exits with the command's status, or 1 saying which check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
scripts/deps.sh test

work=$(mktemp -d "${TMPDIR:-/tmp}/pastewren-standin.XXXXXX")
pids=()

source tests/e2e/processes.sh

cleanup() {
    local pid point
    kill "${pids[@]}" 2>/dev/null || true
    # What the stand-in's bus started for the session, and whatever of the command is left.
    for pid in $(own_processes='' session_processes) $(cat "$work/left" 2>/dev/null); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    for point in $(mounts_under "$work/"); do
        fusermount3 -u "$point" 2>/dev/null || umount -l "$point" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP

# The mount points whose path begins with $1, one a line.
mounts_under() {
    awk -v root="$1" '{ point = $5; gsub(/\\040/, " ", point)
        if (index(point "/", root) == 1) print point }' /proc/self/mountinfo
}

# The running processes that carry the stand-in session's folder in their environment (its
# home's ~/.local/bin on the PATH, its runtime folder, its bus), apart from the stand-in's own:
# everything the command started, and whatever the session's bus started for it.
session_processes() {
    local file pid
    for file in $(grep -l -s -z -F "$work/" /proc/[0-9]*/environ); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [[ " ${pids[*]} ${own_processes:-} " == *" $pid "* ]] && continue
        process_ended "$pid" || echo "$pid"
    done
}

wait_for_file() {
    local i
    for ((i = 0; i < 200; i++)); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
    echo "standin-session: $2" >&2
    exit 1
}

# ---- The stand-in session ----------------------------------------------------------------------
home=$work/home
runtime=$work/runtime
mkdir -p "$home/.local/bin" "$home/.config" "$home/.cache"
mkdir -m 700 "$runtime"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server reads its cookie at start; the entry for its display name is added once it has one.
touch "$home/.Xauthority"
xauth -q -f "$home/.Xauthority" add :0 . "$cookie"
Xvfb -displayfd 5 -screen 0 1280x800x24 -auth "$home/.Xauthority" -nolisten tcp -noreset \
    5>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for_file "$work/display" "the stand-in's Xvfb did not start: $(cat "$work/xvfb.log")"
display=:$(cat "$work/display")
xauth -q -f "$home/.Xauthority" add "$display" . "$cookie"

# The variables a GNOME session on X11 gives the programs started in it (Debian 12, GDM).
session_env=(
    HOME="$home" USER="${USER:-$(id -un)}" LOGNAME="${LOGNAME:-$(id -un)}"
    PATH="$home/.local/bin:$PATH" # as Debian's ~/.profile adds it when it exists
    DISPLAY="$display" XAUTHORITY="$home/.Xauthority" XDG_RUNTIME_DIR="$runtime"
    XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=x11
    XDG_SESSION_CLASS=user XDG_MENU_PREFIX=gnome- DESKTOP_SESSION=gnome GDMSESSION=gnome
    GNOME_DESKTOP_SESSION_ID=this-is-deprecated GNOME_SETUP_DISPLAY="$display"
    XDG_DATA_DIRS=/usr/share/gnome:/usr/local/share/:/usr/share/
    XDG_CONFIG_DIRS=/etc/xdg/xdg-gnome:/etc/xdg
    SESSION_MANAGER="local/$(uname -n):@/tmp/.ICE-unix/$$,unix/$(uname -n):/tmp/.ICE-unix/$$"
    XMODIFIERS=@im=ibus GTK_IM_MODULE=ibus QT_IM_MODULE=ibus
    QT_ACCESSIBILITY=1 GTK_MODULES=gail:atk-bridge
    SSH_AUTH_SOCK="$runtime/keyring/ssh" GPG_AGENT_INFO="$runtime/gnupg/S.gpg-agent:0:1"
    TERM=xterm-256color COLORTERM=truecolor VTE_VERSION=7006
    GNOME_TERMINAL_SCREEN=/org/gnome/Terminal/screen/standin GNOME_TERMINAL_SERVICE=:1.99
)
session() { env "${session_env[@]}" "$@"; }

# The session's bus, as a user's: what the packages install for activation starts on demand.
session dbus-daemon --session --nofork --print-address=5 5>"$work/bus" >"$work/bus.log" 2>&1 &
pids+=($!)
wait_for_file "$work/bus" "the stand-in's session bus did not start: $(cat "$work/bus.log")"
session_env+=(DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")")

session openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
session ibus-daemon --xim --panel disable >"$work/ibus.log" 2>&1 &
pids+=($!)
session xterm -title standin-terminal -e sleep infinity >"$work/xterm.log" 2>&1 &
pids+=($!)
text="What the user copied before the tests: $work"
printf '%s' "$text" >"$work/clipboard"
session xclip -quiet -selection clipboard -i "$work/clipboard" >/dev/null 2>&1 &
pids+=($!)

stand_in_clipboard() { session xclip -selection clipboard -o 2>/dev/null; }
stand_in_windows() { session xwininfo -root -children | awk '/^ +0x/ {print $1}' | sort; }
settled() {
    session xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
        session xdotool search --name '^standin-terminal$' >/dev/null 2>&1 &&
        [ "$(stand_in_clipboard)" = "$text" ] &&
        session ibus address >/dev/null 2>&1 && [ "$(session ibus address)" != "(null)" ]
}
for ((i = 0; i < 200; i++)); do
    settled && break
    sleep 0.05
done
settled || { echo "standin-session: the stand-in session did not start" >&2; exit 1; }
sleep 1 # ibus-daemon's X input method and openbox's frames settle

stand_in_windows >"$work/windows.before"
awk '{print $5}' /proc/self/mountinfo | sort >"$work/mounts.before"
# Every window made on the stand-in's display from here on is seen.
session xev -root -event substructure >"$work/events" 2>&1 &
pids+=($!)
sleep 0.3
own_processes=$(session_processes | tr '\n' ' ')

# ---- The command, as the terminal runs it --------------------------------------------------------
echo "standin-session: running $* in a stand-in GNOME session on $display"
# The command runs under a child subreaper, which adopts whatever it leaves behind, whatever that
# kept of its environment; once the command has ended, the subreaper writes down the processes
# still running under it (after two seconds for them to end) to $work/left.
status=0
session /usr/bin/python3 -c '
import ctypes, os, sys, time
ctypes.CDLL(None).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
command = os.fork()
if command == 0:
    os.execvp(sys.argv[2], sys.argv[2:])
# Reaps what it adopts at once, as init does: a test waits for the end of a process it killed.
while True:
    pid, status = os.waitpid(-1, 0)
    if pid == command:
        status = os.waitstatus_to_exitcode(status)
        break

def left():
    parents = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[0] != "Z":
            parents.setdefault(int(fields[1]), []).append(int(pid))
    found, todo = [], [os.getpid()]
    while todo:
        for child in parents.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found

for _ in range(20):
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0] == 0:
                break
        except ChildProcessError:
            break
    if not left():
        break
    time.sleep(0.1)
with open(sys.argv[1], "w") as out:
    out.write("".join(f"{pid}\n" for pid in left()))
sys.exit(status if status >= 0 else 128 - status)
' "$work/left" "$@" || status=$?
echo "standin-session: $1 ended with status $status"

# ---- Was the session left as it was? -------------------------------------------------------------
problems=()
sleep 0.5
new_windows=$(stand_in_windows | comm -13 "$work/windows.before" -)
if [ -n "$new_windows" ]; then
    for window in $new_windows; do
        problems+=("a window was left on the user's display: $window $(session xwininfo -id \
            "$window" -tree | grep -m 1 -o '"[^"]*": ("[^"]*" "[^"]*")' || echo '(unnamed)')")
    done
elif grep -q -e CreateNotify -e MapNotify "$work/events"; then
    problems+=("a window was made on the user's display while the command ran: $(grep -m 3 -A 2 \
        -e CreateNotify -e MapNotify "$work/events" | tr -s ' \n' ' ')")
fi
[ "$(stand_in_clipboard)" = "$text" ] ||
    problems+=("the user's clipboard lost its text: it holds '$(stand_in_clipboard | head -c 200)'")
# A file system left mounted in a test's temporary folder, or anywhere else.
new_mounts=$(awk '{print $5}' /proc/self/mountinfo | sort | comm -13 "$work/mounts.before" -)
[ -z "$new_mounts" ] || problems+=("left mounted: $(echo $new_mounts)")
for ((i = 0; i < 20; i++)); do
    left=$({ session_processes; cat "$work/left"; } | sort -u | while read -r pid; do
        process_ended "$pid" || echo "$pid"
    done)
    [ -n "$left" ] || break
    sleep 0.1
done
if [ -n "$left" ]; then
    problems+=("processes of the command are still running:$(for pid in $left; do
        printf '\n%s %s' "$pid" "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | cut -c1-200)"
    done)")
fi

if [ ${#problems[@]} -gt 0 ]; then
    for problem in "${problems[@]}"; do
        echo "standin-session: FAIL: $problem" >&2
    done
    exit 1
fi
echo "standin-session: the session is as it was: no new window, the clipboard's text, no mount, no process left"
exit "$status"

# Reports, without judging, what the window manager chosen by E2E_WM does with the strip: one
# "key=value" line per observation, read by scripts/desktops-table.sh.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
mkdir -p "$PROGRAM_DIR/Templates"
printf 'probe' >"$PROGRAM_DIR/Templates/a probe.txt"
start_strip

report() { echo "$1=$2"; }
left_top() { window_geometry "$STRIP_WID" | awk '{print $1 "," $2}'; }
yes_no() { if "$@"; then echo yes; else echo no; fi; }

report wm_name "$(xprop -id "$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')" _NET_WM_NAME | cut -d'"' -f2)"
report start "$(window_geometry "$STRIP_WID" | awk '{print $1 "," $2 " " $3 "x" $4}')"
report type "$(xprop -id "$STRIP_WID" _NET_WM_WINDOW_TYPE | sed 's/.*= _NET_WM_WINDOW_TYPE_\([A-Z]*\).*/\1/')"
state=$(xprop -id "$STRIP_WID" _NET_WM_STATE)
report above "$(yes_no test "${state/_NET_WM_STATE_ABOVE/}" != "$state")"
report skip_taskbar "$(yes_no test "${state/_NET_WM_STATE_SKIP_TASKBAR/}" != "$state")"

# An ordinary window raised over the strip's place: is the strip still on top?
xmessage -geometry 400x200+0+0 "another program" 2>/dev/null &
E2E_PIDS+=($!)
wait_for 50 sh -c 'xdotool search --onlyvisible --name "^xmessage$" | grep -q .' || fail "xmessage did not appear"
other=$(xdotool search --onlyvisible --name '^xmessage$' | head -n 1)
xdotool windowactivate "$other" 2>/dev/null || true
xdotool windowraise "$other"
wm_settle
report stays_above "$(yes_no stacked_above "$STRIP_WID" "$other")"
kill "$other" 2>/dev/null || true

# The focus: a program to type in has it; a click on Copy.
xterm -geometry 60x10+100+300 -title typing-here 2>/dev/null &
xterm_pid=$!
E2E_PIDS+=($xterm_pid)
typing=$(wait_window_named typing-here) || fail "xterm did not appear"
xdotool windowactivate "$typing" 2>/dev/null || true
wait_for 40 has_focus "$typing" || true
wm_settle
click_strip 689 10
sleep 0.3
focus=$(xdotool getwindowfocus 2>/dev/null) || focus=0
if [ $((focus)) = $((typing)) ]; then report focus_after_copy "kept by the xterm"; elif [ $((focus)) = $((STRIP_WID)) ]; then report focus_after_copy "taken by the strip"; else report focus_after_copy "elsewhere ($focus)"; fi
kill "$xterm_pid" 2>/dev/null || true

# Parking: the strip's own limits on release, after drags past each edge.
read -r sx sy sw _ < <(window_geometry "$STRIP_WID")
drag $((sx + 600)) $((sy + 12)) $((sx + 600)) 0
report dragged_above_top "top $(window_geometry "$STRIP_WID" | awk '{print $2}')"
read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
drag $((sx + 600)) $((sy + 12)) 5 $((sy + 12))
report parked_left "left $(window_geometry "$STRIP_WID" | awk '{print $1}')"
read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
drag $((sx + 600)) $((sy + 12)) 700 $((sy + 12)) # back to left 100
read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
drag $((sx + 10)) $((sy + 12)) 1279 $((sy + 212)) # by the icon, far past the right edge
report parked_right "left $(window_geometry "$STRIP_WID" | awk '{print $1}')"
read -r sx sy _ _ < <(window_geometry "$STRIP_WID")
drag $((sx + 14)) $((sy + 12)) $((sx + 14)) 799
report dragged_below_bottom "bottom $(window_geometry "$STRIP_WID" | awk '{print $2 + $4}')"

# Every workspace.
if (wm_second_workspace) >/dev/null 2>&1; then
    desktop=$(xprop -id "$STRIP_WID" _NET_WM_DESKTOP)
    if [[ $desktop == *"= 4294967295" ]] && xwininfo -id "$STRIP_WID" | grep -q IsViewable; then
        report every_workspace yes
    else
        report every_workspace "no ($desktop)"
    fi
else
    report every_workspace "no second workspace"
fi

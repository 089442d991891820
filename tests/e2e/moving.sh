# Moving the strip by its surface, the limits applied on release, and collapsing it.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
start_strip
expect_geometry "3 3 714 24" "the strip starts at 3,3"

# Collapsing before anything else has moved the strip leaves it where it is.
# The red surface between the chooser and Copy starts 593 px in.
double_click 643 15
expect_geometry "3 3 32 24" "a double-click collapses the strip in place to 483 twips"
double_click 13 15
expect_geometry "3 3 714 24" "another double-click expands it to its full width"

# A drag on the red surface moves the strip by the pointer's delta.
drag 603 15 803 315
expect_geometry "203 303 714 24" "a drag moves the strip by the pointer's delta"

# Presses on the icon and on the caption drag it too.
drag 217 311 317 411
expect_geometry "303 403 714 24" "a drag on the icon"
drag 363 412 263 312
expect_geometry "203 303 714 24" "a drag on the caption"

# Above the top: pulled down to the top edge.
drag 803 315 803 0
expect_geometry "203 0 714 24" "dragged above the top, it ends at the top edge"

# Far off the left edge: Copy and End stay on screen (the last 1837 twips, 122 px).
drag 843 12 5 12
expect_geometry "-592 0 714 24" "dragged far off the left, it keeps its last 1837 twips on screen"

# Collapsing a strip parked off the left edge pulls it back to the edge.
double_click 50 12
expect_geometry "0 0 32 24" "collapsing a parked strip pulls it back to the edge"

# Past the right edge: the icon and the start of the caption (483 twips) stay on screen.
drag 10 12 1279 212
expect_geometry "1248 200 32 24" "dragged past the right edge, it ends at SW - 483 twips"

# Expanded there, the strip keeps its place.
double_click 1260 212
expect_geometry "1248 200 714 24" "expanding at the right edge restores the full width"
sx=1248

# Below the bottom: pulled up so all of it shows, above the window manager's own taskbar where it
# has one (the bottom of its work area).
read -r _ wy _ wh <<<"$(work_area)"
bottom=$((${wy:-0} + ${wh:-800} - 24))
drag $((sx + 14)) 212 $((sx + 14)) 799
expect_geometry "$sx $bottom 714 24" "dragged below the bottom, it ends at the work area's bottom"

# A right press opens the menu and starts no drag; the width stays.
xdotool mousemove $((sx + 14)) $((bottom + 12))
wm_click 3
expect_popup "the right press opened no menu"
xdotool key Escape
sleep 0.3
expect_geometry "$sx $bottom 714 24" "a right press leaves place and width alone"

#!/usr/bin/env bash
# Tries the strip under every window manager of tests/e2e/windowmanagers.sh, in a Wayland
# session through XWayland, and in every full desktop session there (panels and all), and writes
# what each does as Markdown tables: to standard output, or with --readme into README.md's
# "Desktops" section. Installs the window managers and desktops the test command does not
# (scripts/deps.sh desktops) and builds into build/tests when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/deps.sh desktops
if [ ! -x build/tests/pastewren ]; then
    cmake -S . -B build/tests -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build/tests --parallel "$(nproc)" --target pastewren
fi
export PASTEWREN_BINARY=$root/build/tests/pastewren PASTEWREN_BUILD_DIR=$root/build/tests LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
suite=(templates moving snippets commands alongside)
mapfile -t wms < <(bash -c "source tests/e2e/windowmanagers.sh && e2e_wm_table" | awk '!/^#/ {print $1}')

# Runs one script under one window manager; prints its milliseconds and its exit status.
run_script() {
    local wm=$1 script=$2 start rc=0
    start=$(date +%s%3N)
    E2E_WM=$wm timeout 180 bash "tests/e2e/$script.sh" >"$work/$wm.$script.log" 2>&1 || rc=$?
    echo "$(($(date +%s%3N) - start)) $rc"
}

for wm in "${wms[@]}"; do
    echo "$wm ..." >&2
    E2E_WM=$wm timeout 180 bash tests/e2e/probe.sh >"$work/$wm.probe" 2>"$work/$wm.probe.err" || true
    passed=0 took_all=0 failed=()
    for script in "${suite[@]}"; do
        read -r took rc < <(run_script "$wm" "$script")
        took_all=$((took_all + took))
        if [ "$rc" = 0 ]; then
            passed=$((passed + 1))
        else
            failed+=("$script: $(grep -m1 '^FAIL' "$work/$wm.$script.log" | cut -c7- || true)")
        fi
    done
    {
        echo "suite=$passed of ${#suite[@]} pass, $(((took_all + 500) / 1000)) s"
        for line in "${failed[@]}"; do echo "failed=$line"; done
    } >>"$work/$wm.probe"
done
echo "wayland ..." >&2
read -r took rc < <(run_script mutter wayland)
wayland_result="passes"
[ "$rc" = 0 ] || wayland_result="fails: $(grep -m1 '^FAIL' "$work/mutter.wayland.log" | cut -c7-)"

mapfile -t sessions < <(bash -c "source tests/e2e/windowmanagers.sh && e2e_session_table" |
    awk '!/^#/ {print $1}')
for session in "${sessions[@]}"; do
    echo "$session session ..." >&2
    read -r took rc < <(run_script "$session" session)
    sed -n 's/^observed //p' "$work/$session.session.log" >"$work/$session.seen"
    if [ "$rc" = 0 ]; then
        echo "suite=passes, $(((took + 500) / 1000)) s" >>"$work/$session.seen"
    else
        echo "suite=fails, $(((took + 500) / 1000)) s: $(grep -m1 '^FAIL' "$work/$session.session.log" |
            cut -c7- || true)" >>"$work/$session.seen"
    fi
done

value() { grep -m1 "^$2=" "$work/$1.probe" | cut -d= -f2- || true; }
seen() { grep -m1 "^$2=" "$work/$1.seen" | cut -d= -f2- || true; }
version_of() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null | sed 's/-[^-]*$//; s/^[0-9]*://'; }
version() {
    version_of "$(bash -c "source tests/e2e/windowmanagers.sh && e2e_wm_table" | awk -v wm="$1" '$1 == wm {print $8}')"
}
wm_title() { echo "$1 $(version "$1")"; }

# A table with a column for each name after the first two arguments: its heading is what $1
# prints for the name, and each row's cell what $2 prints for the name and the row's key. The
# rows come on standard input as key|label.
columns_table() {
    local heading=$1 cell=$2 name key label
    shift 2
    printf '| |'
    for name in "$@"; do printf ' %s |' "$("$heading" "$name")"; done
    printf '\n|---|'
    for name in "$@"; do printf -- '---|'; done
    printf '\n'
    while IFS='|' read -r key label; do
        printf '| %s |' "$label"
        for name in "$@"; do printf ' %s |' "$("$cell" "$name" "$key")"; done
        printf '\n'
    done
}

table() {
    local wm
    columns_table wm_title value "${wms[@]}" <<'ROWS'
type|window type the strip asks for
start|where it maps (rule: 3,3 714x24)
above|always-on-top state
stays_above|stays above a window raised later
skip_taskbar|out of the taskbar
every_workspace|on every workspace
focus_after_copy|keyboard focus after a click on Copy
dragged_above_top|dragged above the top (rule: top 0)
dragged_below_bottom|dragged below the bottom (rule: the work area's bottom, 800 without a taskbar)
parked_left|parked past the left edge (rule: left -592)
parked_right|parked past the right edge (rule: left 1248)
suite|end-to-end tests
ROWS
    for wm in "${wms[@]}"; do
        grep '^failed=' "$work/$wm.probe" | cut -d= -f2- | sed "s/^/- $wm, /" || true
    done
    printf '\nIn a GNOME Wayland session through XWayland (mutter %s, nested): the strip maps at its place and a Copy reaches a native Wayland program byte for byte: %s.\n' \
        "$(version mutter)" "$wayland_result"
}

# A session's name in the table, with the versions of what it is made of.
session_title() {
    local label packages package title=""
    read -r label packages < <(bash -c "source tests/e2e/windowmanagers.sh && e2e_session_table" |
        awk -v name="$1" '$1 == name {print $9, $10}')
    title=${label//_/ }
    if [ "${packages/,/}" = "$packages" ]; then
        echo "$title $(version_of "$packages")"
        return
    fi
    local parts=()
    for package in ${packages//,/ }; do
        parts+=("$package $(version_of "$package")")
    done
    echo "$title ($(IFS=,; echo "${parts[*]}" | sed 's/,/, /g'))"
}

session_table() {
    printf '\n'
    columns_table session_title seen "${sessions[@]}" <<'ROWS'
work_area|work area the panels leave
start|where it maps (rule: the work area's top-left + 3,3)
seen_at_start|seen there, not under a panel
list_opens|its list opens from its button
dragged_above_top|dragged up past the top (rule: the work area's top)
panel_click|a click on the panel's first button
suite|end-to-end test
ROWS
}

{
    table
    printf '\nIn full desktop sessions, with their panels:\n'
    session_table
} >"$work/table.md"
if [ "${1:-}" = --readme ]; then
    awk -v table="$work/table.md" '
        /<!-- desktops table -->/ {print; while ((getline line < table) > 0) print line; skip = 1; next}
        /<!-- end of desktops table -->/ {skip = 0}
        !skip' README.md >"$work/README.md"
    cp "$work/README.md" README.md
    echo "README.md updated" >&2
else
    cat "$work/table.md"
fi

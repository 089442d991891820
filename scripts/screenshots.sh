#!/usr/bin/env bash
# Takes the README's screenshots of the strip on a private X desktop, at 100% and 200% scaling.
# Needs the test packages (scripts/deps.sh test) and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
binary=${1:-build/release/pastewren}
[ -x "$binary" ] || { echo "build the program first: scripts/run.sh" >&2; exit 1; }
PASTEWREN_BINARY=$(realpath "$binary")
export PASTEWREN_BINARY
mkdir -p docs

shoot() {
    local scale=$1 out=$2
    export E2E_SCREEN=$((1280 * scale))x$((800 * scale))x24
    (
        source "$root/tests/e2e/desktop.sh"
        start_desktop
        make_program_folder
        mkdir -p "$PROGRAM_DIR/Templates"
        printf 'Thank you for your message. We will get back to you within one working day.\r\n' \
            >"$PROGRAM_DIR/Templates/Acknowledgement.txt"
        export QT_SCALE_FACTOR=$scale
        start_strip
        read -r x y w h < <(window_geometry "$STRIP_WID")
        import -window root -crop "${w}x${h}+${x}+${y}" +repage "$root/$out"
    )
    echo "wrote $out"
}

shoot 1 docs/strip.png
shoot 2 docs/strip@2x.png

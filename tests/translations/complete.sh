#!/usr/bin/env bash
# Every text the strip shows has a finished translation in every language it speaks, and the
# translation files are current with the code: lupdate, run as the build's update_translations
# target runs it, would change none of them.
# Usage: complete.sh LUPDATE SOURCE_LIST TS_FILE...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
copies=()
for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines "@$sources" -ts "${copies[@]}" >/dev/null
for ts in "$@"; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$work/$name"; then
        echo "FAIL: $name is not current with the code; run: cmake --build BUILD --target update_translations" >&2
        diff -u "$ts" "$work/$name" | head -n 40 >&2 || true
        failed=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    if [ "$unfinished" != 0 ]; then
        echo "FAIL: $name leaves $unfinished text(s) untranslated:" >&2
        grep -B3 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ */    /' >&2
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "ok: $# translations complete and current"
exit "$failed"

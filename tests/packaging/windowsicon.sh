#!/usr/bin/env bash
# The Windows icon kept in the repository is the one pastewren_icons draws from the strip's
# picture now: a changed picture must not leave the Windows program with the old one.
set -euo pipefail
tool=${1:?usage: windowsicon.sh PASTEWREN_ICONS KEPT_ICO}
kept=${2:?usage: windowsicon.sh PASTEWREN_ICONS KEPT_ICO}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

QT_QPA_PLATFORM=offscreen "$tool" --ico "$out/drawn.ico"
[ "$(head -c 4 "$out/drawn.ico" | od -An -tx1 | tr -d ' ')" = 00000100 ] ||
    { echo "FAIL: not an icon file" >&2; exit 1; }
# As pictures: the PNG library may pack the same one into other bytes.
QT_QPA_PLATFORM=offscreen "$tool" --check-ico "$kept" || {
    echo "FAIL: $kept is not what pastewren_icons draws now; renew it with" >&2
    echo "  pastewren_icons --ico $kept" >&2
    exit 1
}
echo "ok: the Windows icon is the one drawn from the strip's picture"

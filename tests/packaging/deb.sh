#!/usr/bin/env bash
# Builds the Debian package and checks what it declares and what it carries.
set -euo pipefail
build=${1:?usage: deb.sh BUILD_DIR}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/pastewren_*_*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }

info=$(dpkg-deb -I "$deb")
grep -qx ' Package: pastewren' <<<"$info" || fail "package name: $info"
grep -q '^ Version: [0-9]\+\.[0-9]\+\.[0-9]\+$' <<<"$info" || fail "version: $info"
grep -q '^ Section: utils$' <<<"$info" || fail "section: $info"
depends=$(grep '^ Depends:' <<<"$info")
for library in libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libcanberra0 libc6 \
    qt6-translations-l10n; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
recommends=$(grep '^ Recommends:' <<<"$info") || fail "no Recommends: $info"
for package in libcanberra-pulse sound-theme-freedesktop; do
    grep -q "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
echo "ok: control fields ($depends;$recommends)"

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/pastewren ./usr/lib/pastewren/pastewren-strip.so \
    ./usr/libexec/pastewren/pastewren-clipboard-keeper \
    ./usr/share/applications/org.example.Pastewren.desktop \
    ./usr/share/metainfo/org.example.Pastewren.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.example.Pastewren.svg \
    ./usr/share/icons/hicolor/48x48/apps/org.example.Pastewren.png; do
    grep -qx "$path" <<<"$files" || fail "the package lacks $path"
done
echo "ok: the package carries the program, the strip's module, its clipboard keeper, its menu entry, metainfo and icons"

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.example.Pastewren.desktop \
    >"$out/entry.desktop"
desktop-file-validate "$out/entry.desktop" || fail "the packaged menu entry does not validate"
grep -qx 'Exec=pastewren --pick' "$out/entry.desktop" ||
    fail "the packaged menu entry has no action running pastewren --pick"
echo "ok: the packaged menu entry validates and offers Pick a Template"

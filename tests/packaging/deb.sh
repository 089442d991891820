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
grep -q '^ Version: [0-9]\+\.[0-9]\+\.[0-9]\+-[0-9]\+$' <<<"$info" || fail "version: $info"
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

# What Debian asks of every package: the copyright and the changelog in its documentation folder,
# a manual page for each program; and the user's guide, which the installed program looks for
# there.
doc=./usr/share/doc/pastewren
for path in $doc/copyright $doc/changelog.Debian.gz $doc/pastewren-help.html \
    ./usr/share/man/man1/pastewren.1.gz; do
    grep -qx "$path" <<<"$files" || fail "the package lacks $path"
done
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
root=$out/root
echo "ok: the package carries the copyright, the changelog, the manual page and the guide"

head -n 1 "$root/$doc/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
# Compressed with -n: no file name or time in the header, so the same sources make the same
# package. Byte 3 holds the flags (8: a name follows), bytes 4 to 7 the time.
gzip_header_is_bare() { [ "$(od -An -tx1 -j3 -N5 "$1" | tr -d ' ')" = 0000000000 ]; }
for gz in "$root/$doc/changelog.Debian.gz" "$root/usr/share/man/man1/pastewren.1.gz"; do
    gzip -t "$gz" || fail "${gz#"$root"} is not a sound gzip file"
    gzip_header_is_bare "$gz" || fail "${gz#"$root"} keeps a name or a time in its header"
done
version=$(sed -n 's/^ Version: //p' <<<"$info")
gzip -dc "$root/$doc/changelog.Debian.gz" >"$out/changelog"
changelog=$(dpkg-parsechangelog -l "$out/changelog") || fail "the changelog does not parse"
grep -qx 'Source: pastewren' <<<"$changelog" || fail "the changelog is not pastewren's: $changelog"
grep -qx "Version: $version" <<<"$changelog" ||
    fail "the changelog's latest entry is not for $version: $(grep '^Version:' <<<"$changelog")"
echo "ok: the copyright is machine-readable, the changelog's latest entry is $version"

# The manual page formats without a warning and documents every option the program itself
# lists, with the exit statuses.
gzip -dc "$root/usr/share/man/man1/pastewren.1.gz" >"$out/pastewren.1"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$out/pastewren.1" 2>&1 >"$out/man.txt")
[ -z "$warnings" ] || fail "the manual page formats with warnings: $warnings"
options=$("$build/pastewren" --help | sed -n 's/^  \(-[-a-z]*\(, -[-a-z]*\)*\) .*/\1/p' |
    tr ',' '\n' | tr -d ' ')
[ -n "$options" ] || fail "pastewren --help lists no options"
for option in $options; do
    grep -q -- "^ *\(-[-a-z]*, \)*$option\b" "$out/man.txt" ||
        fail "the manual page does not document $option"
done
grep -q "pastewren ${version%-*}\b" "$out/man.txt" || fail "the manual page is not for ${version%-*}"
sed -n '/^EXIT STATUS/,/^[A-Z]/p' "$out/man.txt" >"$out/statuses"
for status in 0 1 2; do
    grep -q "^ *$status  " "$out/statuses" || fail "the manual page does not explain status $status"
done
grep -q '^FILES' "$out/man.txt" || fail "the manual page has no FILES section"
echo "ok: the manual page formats cleanly and documents $(echo $options), statuses 0, 1 and 2"

# The guide opens in any browser, on a machine with no network: valid HTML with everything it
# needs inside it, and the same page as the one beside the program in the build folder.
guide=$root/$doc/pastewren-help.html
cmp -s "$guide" "$build/pastewren-help.html" ||
    fail "the build folder's pastewren-help.html is not the packaged guide"
tidy -q -e "$guide" 2>"$out/tidy" || fail "the guide is not valid HTML: $(cat "$out/tidy")"
grep -qi '<meta charset="utf-8">' "$guide" || fail "the guide does not declare UTF-8"
iconv -f UTF-8 -t UTF-8 "$guide" >/dev/null || fail "the guide is not UTF-8"
if grep -n -i -E '<script|<link|<iframe|<img|<object|<embed|src=|url\(|@import' "$guide"; then
    fail "the guide loads something from outside itself or runs a script"
fi
for target in $(grep -o 'href="[^"]*"' "$guide" | sed 's/^href="//; s/"$//'); do
    [[ "$target" == \#* ]] || fail "the guide links outside itself: $target"
    grep -q "id=\"${target#\#}\"" "$guide" || fail "the guide's link $target leads nowhere"
done
echo "ok: the guide is valid, self-contained UTF-8 HTML, the same as the build folder's"

# Debian's own checks: errors are faults of the package; warnings are reported, not failed.
# Taking a package apart needs no privileges, so as root (the tests' containers) lintian runs as
# the unprivileged user nobody, on a copy of the package in a folder of nobody's own.
lint=()
if [ "$(id -u)" = 0 ]; then
    mkdir "$out/lint"
    cp "$deb" "$out/lint/"
    deb=$out/lint/$(basename "$deb")
    chown -R 65534:65534 "$out/lint"
    chmod 0711 "$out"
    lint=(env HOME="$out/lint" TMPDIR="$out/lint" setpriv --reuid=65534 --regid=65534
        --clear-groups)
fi
"${lint[@]}" lintian --fail-on error --info "$deb" >"$out/lintian" 2>&1 ||
    fail "lintian finds errors in the package:
$(cat "$out/lintian")"
echo "ok: lintian finds no errors ($(grep -c '^W:' "$out/lintian" || true) warnings)"
grep '^W:' "$out/lintian" || true

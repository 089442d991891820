#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source package of the host's Qt, once, into the
# user's cache folder, and prints the folder it is installed in. Later runs find it there and
# return at once; a new Qt version or a new toolchain gets a folder of its own.
# Needs the packages of `scripts/deps.sh windows`.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
mingw_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
# Only what the strip uses: Core, Gui, Widgets, the windows platform and the vista style.
# Debian's source leaves out the tablet library the windows plugin needs with tablet events on;
# DirectWrite 3 goes with Direct2D, or the plugin does not link.
features=(-release -shared -nomake tests -nomake examples
    -no-opengl -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-testlib
    -no-feature-printsupport -no-feature-xml -no-feature-concurrent -no-feature-tabletevent
    -no-feature-direct2d -no-feature-directwrite3 -no-feature-vulkan
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz)
# What was built is named by what it was built from: a change to any of it builds anew.
key=$(printf '%s\n' "$qt_version" "$mingw_version" "${features[*]}" |
    cat - "$here/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/pastewren
prefix=$cache/qt-${qt_version%%+*}-mingw64-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/qt-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/source"
log=$work/build.log
echo "Building Qt ${qt_version%%+*} for Windows into $prefix (once; about 30 minutes on 2 cores)." >&2
echo "Its log: $log" >&2
trap 'echo "Building Qt for Windows failed; the end of its log:" >&2; tail -n 40 "$log" >&2' ERR

# Debian's source of the same Qt, fetched through a private list and state folder, so that the
# machine's apt configuration stays as it is.
mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)\/* *$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    head -n 1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
    >"$work/apt/sources.list"
apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::Archives=$work/apt/archives"
    -o "Dir::Cache=$work/apt" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
apt-get "${apt_private[@]}" -qq update >>"$log" 2>&1
(cd "$work/source" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$qt_version") \
    >>"$log" 2>&1
(cd "$work/source" && dpkg-source -x qt6-base_*.dsc qt6-base) >>"$log" 2>&1

# The toolchain file goes along with the installed Qt, which refers to it by its path.
mkdir -p "$prefix"
cp "$here/cmake/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"

mkdir -p "$work/build"
(cd "$work/build" && "$work/source/qt6-base/configure" -prefix "$prefix" -qt-host-path /usr \
    "${features[@]}" -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >>"$log" 2>&1
cmake --build "$work/build" --parallel "$(nproc)" >>"$log" 2>&1
cmake --install "$work/build" >>"$log" 2>&1
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"

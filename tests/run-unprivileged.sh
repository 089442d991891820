#!/bin/sh
# Runs a test as the unprivileged user nobody when started as root, where permission bits stop
# nothing; as any other user it runs the test as it is. The test program (and a leak
# suppressions file, if one is named) is copied where nobody can reach it: the build folder may
# sit under a home folder that nobody may not enter.
set -eu
if [ "$(id -u)" != 0 ]; then
    exec "$@"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
program=$1
shift
cp "$program" "$scratch/"
case "${LSAN_OPTIONS:-}" in
*suppressions=*)
    supp=$(printf '%s\n' "$LSAN_OPTIONS" | tr ':' '\n' | sed -n 's/^suppressions=//p')
    cp "$supp" "$scratch/leaks.supp"
    LSAN_OPTIONS=$(printf '%s\n' "$LSAN_OPTIONS" | sed "s|suppressions=[^:]*|suppressions=$scratch/leaks.supp|")
    export LSAN_OPTIONS
    ;;
esac
chown -R 65534:65534 "$scratch"
chmod 0700 "$scratch"
HOME=$scratch TMPDIR=$scratch XDG_RUNTIME_DIR=$scratch \
    setpriv --reuid=65534 --regid=65534 --clear-groups "$scratch/$(basename "$program")" "$@"

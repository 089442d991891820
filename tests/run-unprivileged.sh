#!/bin/sh
# Runs a test as the unprivileged user nobody when started as root, where permission bits stop
# nothing; as any other user it runs the test as it is.
set -eu
if [ "$(id -u)" != 0 ]; then
    exec "$@"
fi
scratch=$(mktemp -d)
chown 65534:65534 "$scratch"
chmod 0700 "$scratch"
trap 'rm -rf "$scratch"' EXIT
HOME=$scratch TMPDIR=$scratch XDG_RUNTIME_DIR=$scratch \
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"

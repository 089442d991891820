# The program refuses a strip module it cannot trust, before loading it: cut short by an
# interrupted copy, a named pipe in its place, of another build, for another computer, or
# unreadable. Each time it ends with status 1 and one line naming the file: no crash, no core,
# no wait. All of it happens before the toolkit starts, so no display is needed.
source "$(dirname "$0")/desktop.sh"
make_program_folder
MODULE=$PROGRAM_DIR/pastewren-strip.so
cp "$MODULE" "$E2E_WORK/whole.so"
mkdir "$E2E_WORK/cwd"
cd "$E2E_WORK/cwd"

# The program, with no display, as root and as the unprivileged user nobody.
AS_ROOT=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM_DIR/pastewren")
AS_NOBODY=(setpriv --reuid=65534 --regid=65534 --clear-groups
    env HOME="$E2E_WORK/nobody" XDG_RUNTIME_DIR="$E2E_WORK/nobody" "${AS_ROOT[@]}")

# Puts a fresh copy of the module in place, with the given bytes written at an offset.
patch_module() {
    rm -rf "$MODULE"
    cp "$E2E_WORK/whole.so" "$MODULE"
    printf "$2" | dd of="$MODULE" bs=1 seek="$1" conv=notrunc status=none
}

# The whole module passes: the program goes on to look for a desktop.
expect_refusal "whole" "a graphical desktop is needed" "${AS_ROOT[@]}"

size=$(stat -c %s "$E2E_WORK/whole.so")
for length in 0 64 1000 $((size / 2)) $((size - 1)); do
    head -c "$length" "$E2E_WORK/whole.so" >"$MODULE"
    expect_refusal "cut at $length bytes" "$MODULE is cut short" "${AS_ROOT[@]}"
done

rm "$MODULE"
mkfifo "$MODULE"
expect_refusal "a named pipe" "$MODULE is a named pipe, not a file" "${AS_ROOT[@]}"

rm "$MODULE"
expect_refusal "missing" "$MODULE is missing" "${AS_ROOT[@]}"

# Another build: the stamp's last character changed.
stamp=$(readelf -p .pastewren.stamp "$E2E_WORK/whole.so" | sed -n 's/^ *\[ *0\] *//p')
[ -n "$stamp" ] || fail "the built module bears no stamp"
offset=$(grep -abo -F "$stamp" "$E2E_WORK/whole.so" | head -n 1 | cut -d: -f1)
patch_module $((offset + ${#stamp} - 1)) 'Z'
expect_refusal "another build" "$MODULE is from another version or build of Pastewren" "${AS_ROOT[@]}"

# Another computer: a machine number no computer has.
patch_module 18 '\377\177'
expect_refusal "another computer" "$MODULE is built for another kind of computer" "${AS_ROOT[@]}"

# Unreadable: seen by the user nobody, for whom the file's mode counts.
patch_module 0 '\177'
chmod 000 "$MODULE"
mkdir -m 700 "$E2E_WORK/nobody"
chown 65534:65534 "$E2E_WORK/nobody"
chmod 711 "$E2E_WORK" "$PROGRAM_DIR"
chmod 777 "$E2E_WORK/cwd"
expect_refusal "unreadable" "$MODULE cannot be read" "${AS_NOBODY[@]}"

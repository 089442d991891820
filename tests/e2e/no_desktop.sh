# Without any desktop the program says so in one line and ends with a failure status.
source "$(dirname "$0")/desktop.sh"
make_program_folder

out=$E2E_WORK/out
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM_DIR/pastewren" >"$out" 2>&1 || rc=$?
[ "$rc" = 1 ] || fail "exit status $rc without a desktop, expected 1"
[ "$(wc -l <"$out")" = 1 ] || fail "expected one line, got: $(cat "$out")"
grep -q "graphical desktop is needed" "$out" || fail "unexpected message: $(cat "$out")"
pass "no desktop: $(cat "$out")"

rc=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:93 "$PROGRAM_DIR/pastewren" >"$out" 2>&1 || rc=$?
[ "$rc" = 1 ] || fail "exit status $rc with an unreachable display, expected 1"
grep -q "graphical desktop is needed" "$out" || fail "unexpected message: $(cat "$out")"
pass "unreachable display: $(cat "$out")"

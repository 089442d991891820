# With a clipboard manager that works (Xfce's settings daemon, and one that answers slowly), the
# manager gets what the strip copied when the program ends, and no keeper of ours stays behind.
source "$(dirname "$0")/keepersupport.sh"
start_desktop
make_keeper_program_folder
printf 'Dear customer,\r\nGr\xc3\xbc\xc3\x9fe \xe2\x9c\x93\r\n' >"$T/a letter.txt"

# The daemon runs on a session bus of its own, without the accessibility bus it would start.
e2e_bus_config
NO_AT_BRIDGE=1 dbus-run-session --config-file="$E2E_BUS_CONFIG" -- xfsettingsd --no-daemon --sm-client-disable \
    >"$E2E_WORK/xfsettingsd.log" 2>&1 &
SESSION_PID=$!
wait_for 100 "$SELECTION_HELPER" owner CLIPBOARD_MANAGER || fail "xfsettingsd does not own CLIPBOARD_MANAGER"
MANAGER_PID=$(pgrep -P "$SESSION_PID" -x xfsettingsd) || fail "no xfsettingsd under its session"
E2E_PIDS+=("$MANAGER_PID")
pass "xfsettingsd manages the clipboard"

copy_and_quit "$T/a letter.txt" "Copy puts the letter on the clipboard"
wait_for 50 no_keepers || fail "a keeper stayed behind though the manager has the text"
pass "no keeper stays behind"
expect_clipboard_file "$T/a letter.txt" "the manager keeps the letter after the program has ended"
expect_clipboard_file "$T/a letter.txt" "and again"

# The daemon's session bus ends with it.
kill "$MANAGER_PID"
wait "$SESSION_PID" 2>/dev/null || true

# A manager as slow as a loaded machine makes Xfce's: it takes the clipboard, and only later
# writes to the keeper's window and answers. The keeper's window is still there for that.
start_manager "$E2E_WORK/slow.out" "$E2E_PYTHON" "$E2E_DIR/slow_manager.py" answer 1
copy_and_quit "$T/a letter.txt" "Copy, with a slow manager"
wait_for 100 grep -qE 'answered|gone' "$E2E_WORK/slow.out" || fail "the slow manager was never asked"
grep -q answered "$E2E_WORK/slow.out" || fail "the keeper left before the manager could answer"
pass "the keeper waits for the manager's answer"
wait_for 50 no_keepers || fail "a keeper stayed behind after the manager answered"
expect_clipboard_file "$T/a letter.txt" "the slow manager keeps the letter"
kill "${E2E_PIDS[-1]}"

# A manager that takes the clipboard and never answers is not waited for without end.
start_manager "$E2E_WORK/silent.out" "$E2E_PYTHON" "$E2E_DIR/slow_manager.py" silent
copy_and_quit "$T/a letter.txt" "Copy, with a manager that takes the text without a word"
keeper=$(keepers)
[ -n "$keeper" ] || fail "no keeper ran"
wait_for 150 process_gone "$keeper" || fail "the keeper waits for good for a manager that took the text"
pass "the keeper ends without the answer of a manager that took the text"

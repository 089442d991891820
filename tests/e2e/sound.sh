# The beep after a Copy: the sound theme's bell played into the desktop's sound server (here a
# private PulseAudio with a null sink, recorded from its monitor), and the X bell instead, with
# nothing lost and nothing held up, when there is no sound server or it goes away.
source "$(dirname "$0")/desktop.sh"
start_desktop
make_program_folder
T=$PROGRAM_DIR/Templates
mkdir -p "$T"
printf 'Dear customer,\r\n' >"$T/a letter.txt"

source "$(dirname "$0")/soundserver.sh"

# Records the sink's monitor while a command runs and for two seconds of sound after it; prints
# the peak amplitude of the recording (0 to 1). A null sink's monitor hands its sound over in
# chunks, the first more than a second late, so the recording is timed by what it holds.
SECOND=$((44100 * 2 * 2))
peak_while() {
    local raw=$E2E_WORK/recording.raw pid size
    parec --latency-msec=10 -d "$SINK.monitor" --format=s16le --rate=44100 --channels=2 \
        >"$raw" 2>>"$E2E_WORK/parec.log" &
    pid=$!
    wait_for 100 test -s "$raw" || fail "nothing was recorded: $(cat "$E2E_WORK/parec.log")"
    size=$(stat -c %s "$raw")
    "$@"
    wait_for 100 sh -c "[ \$(stat -c %s '$raw') -ge $((size + 2 * SECOND)) ]" ||
        fail "the recording stalled"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$raw" -n stat 2>&1 |
        awk '/Maximum amplitude/ {print $NF}'
}
loud() { awk -v p="$1" 'BEGIN {exit !(p > 0.1)}'; }

start_bell_watch

# Takes the clipboard away from the strip, so that the next Copy must put the text back.
take_clipboard() {
    printf 'someone else' | xclip -selection clipboard -i
    wait_for 20 sh -c '[ "$(xclip -selection clipboard -o)" = "someone else" ]' ||
        fail "could not take the clipboard"
}

copy() { click_strip 689 10; }

start_sound_server
silence=$(peak_while sleep 0.2)
loud "$silence" && fail "the sink is not silent without a sound: peak $silence"
pass "the sink is silent when nothing plays (peak $silence)"

start_strip
peak=$(peak_while copy)
expect_clipboard_file "$T/a letter.txt" "Copy puts the template on the clipboard"
loud "$peak" || fail "Copy was not heard: peak $peak (silence $silence)"
pass "Copy plays the desktop's bell sound (peak $peak)"
peak=$(peak_while copy)
loud "$peak" || fail "the second Copy was not heard: peak $peak"
pass "every Copy is heard (peak $peak)"
expect_bells 0 "no X bell rings when the sound plays"

# The sound theme the user chose in the desktop's settings (published as XSETTINGS, here by
# xsettingsd) is the one played: a theme of our own whose bell is a loud tone.
theme=$HOME/.local/share/sounds/pastewren-test
mkdir -p "$theme/stereo"
printf '[Sound Theme]\nName=Test\nInherits=freedesktop\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n' \
    >"$theme/index.theme"
sox -n -r 44100 -c 2 -b 16 -e signed "$theme/stereo/bell.wav" synth 0.3 sine 880 vol 0.9
printf 'Net/SoundThemeName "pastewren-test"\n' >"$E2E_WORK/xsettingsd.conf"
xsettingsd -c "$E2E_WORK/xsettingsd.conf" >"$E2E_WORK/xsettingsd.log" 2>&1 &
XSETTINGS_PID=$!
E2E_PIDS+=($XSETTINGS_PID)
wait_for 50 grep -q "Took ownership of selection _XSETTINGS_S0" "$E2E_WORK/xsettingsd.log" ||
    fail "xsettingsd did not start: $(cat "$E2E_WORK/xsettingsd.log")"
peak=$(peak_while copy)
awk -v p="$peak" 'BEGIN {exit !(p > 0.6)}' || fail "the chosen theme's bell was not played: peak $peak"
pass "the sound theme chosen in the desktop's settings is played (peak $peak)"
kill "$XSETTINGS_PID"
wait "$XSETTINGS_PID" 2>/dev/null || true
peak=$(peak_while copy)
loud "$peak" && awk -v p="$peak" 'BEGIN {exit !(p < 0.6)}' ||
    fail "without a chosen theme the freedesktop bell should play: peak $peak"
pass "without a chosen theme, the freedesktop theme's bell (peak $peak)"

# The sound server goes away while the strip runs: the X bell rings instead, and Copy works on.
stop_sound_server
take_clipboard
copy
expect_clipboard_file "$T/a letter.txt" "Copy works on after the sound server went away"
expect_bells 1 "the X bell rings instead of the sound"
take_clipboard
copy
expect_clipboard_file "$T/a letter.txt" "and works again"
expect_bells 2 "each Copy rings the X bell"

# A sound server that comes back is used again.
start_sound_server
peak=$(peak_while copy)
loud "$peak" || fail "Copy was not heard after the sound server came back: peak $peak"
expect_bells 2 "the sound is played again, and no X bell, once the server is back (peak $peak)"

# Started without any sound server: the X bell from the first Copy on, and the program ends
# at once when asked.
stop_sound_server
exit_with_yes
start_strip
take_clipboard
copy
expect_clipboard_file "$T/a letter.txt" "Copy works without any sound server"
expect_bells 3 "the X bell rings when there never was a sound server"
exit_with_yes

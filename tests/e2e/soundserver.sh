# A private sound server for the beep: PulseAudio with one null sink, on the private runtime
# folder that start_desktop made, so that only it is ever reached. Source after desktop.sh.
# Nothing is loaded for sound hardware (-n reads no configuration: the null sink and the socket
# are all there is), and no client starts a server of its own (autospawn is off).
export PULSE_CLIENTCONFIG=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/pulse-client.conf
SINK=pastewren_test
PULSE_PID=""

# Root may run it so; it only warns that it is not meant to.
start_sound_server() {
    pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
        --load="module-null-sink sink_name=$SINK" --load=module-native-protocol-unix \
        >>"$E2E_WORK/pulseaudio.log" 2>&1 &
    PULSE_PID=$!
    E2E_PIDS+=($PULSE_PID)
    wait_for 100 pactl info || fail "the sound server did not start"
}

stop_sound_server() {
    kill "$PULSE_PID"
    wait "$PULSE_PID" 2>/dev/null || true
    wait_for 50 sh -c '! pactl info' || fail "the sound server did not stop"
}

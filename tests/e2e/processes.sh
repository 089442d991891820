# Shared by the end-to-end tests, the stand-in session and the benchmarks. Source it.

# Whether a process has ended: gone, or a zombie that its parent has not reaped yet (this
# container's first process may never reap orphans).
process_ended() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}

# Sourced by scripts that need a virtual screen of their own (bash). start_xvfb WORKDIR starts
# Xvfb (1600x1000x24) on a free display, sets `xvfb` to its process id, exports DISPLAY and
# returns once the server takes clients; it returns 1, with the server's log on standard error,
# when no server comes up. The caller kills and waits for "$xvfb".
#
# Servers are started one at a time: two starting at once may pick the same free display, and
# the later one removes the earlier one's socket before it moves on, leaving the earlier one
# without clients ("could not connect to display").
start_xvfb() {
    local work=$1
    exec {start_lock}>"${TMPDIR:-/tmp}/pelidor-xvfb-start.lock"
    flock "$start_lock"
    # The lock is not handed to the server, which would hold it for its whole life.
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" {start_lock}>&- &
    xvfb=$!
    local ready=""
    for _ in $(seq 100); do
        [ -s "$work/display" ] && { ready=yes; break; }
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$ready" ]; then
        exec {start_lock}>&-
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
    # On a busy machine the server may take a moment to accept clients after naming its display.
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    exec {start_lock}>&-
}

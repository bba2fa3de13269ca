# Helpers of the Windows tests that run simulated handsets and compare logs; sourced by
# flash_windows.sh and pelorin_window.sh after they set sim (the simulator), work (their folder,
# the current one), here (the folder of the scripts), wineserver, and failures=0, pids=().

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# start_sim NAME SIMULATOR-OPTIONS...: a simulated handset whose line is $work/NAME.tty; its
# process id goes into pids and pid_NAME.
start_sim() {
    local name=$1
    shift
    "$sim" --link "$work/$name.tty" --device-file "$name.dev" --idle-exit 240 "$@" >"$name.sim.out" 2>&1 &
    pids+=($!)
    eval "pid_$name=$!"
    for _ in $(seq 100); do
        [ -s "$name.dev" ] && return 0
        sleep 0.1
    done
    echo "FAIL: simulator $name did not start: $(cat "$name.sim.out")" >&2
    exit 1
}

# no_sleeps FILE: the log without line ends' CR and without the erase waits, whose lengths
# (and whether there is one at all) depend on how fast the chunks went.
no_sleeps() { tr -d '\r' <"$1" | sed -E 's/ - sleep\([0-9]+\)//g'; }

# crlf_only FILE WHAT: every line of FILE ends in CR LF.
crlf_only() {
    local lines crlf
    lines=$(grep -c '' "$1")
    crlf=$(grep -c $'\r$' "$1")
    [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || fail "$2: $crlf of $lines lines end in CR LF"
}

# At the end: the processes started stopped, the wine session ended and its folder in /tmp removed.
end_session() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    "$here/end_wine_session.sh" "$wineserver" "$WINEPREFIX"
}

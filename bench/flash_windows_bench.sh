#!/usr/bin/env bash
# Times a whole upgrade of the carried image by pelorin-flash.exe under wine64 and by the Linux
# pelorin-flash, each against a simulated handset (in its boot loader, erasing in 900 ms) on a
# line paced at RATE, and sets each time against what the line needs: the bytes the protocol
# moves at 10 bit times each, plus the waits the tool must make. The rest is the tool's overhead.
#
#   bench/flash_windows_bench.sh [RATE]     (default 115200: about four minutes per build, both
#                                            run at once)
# Needs `make windows` and the Linux targets handset-sim and pelorin-flash in build/.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rate=${1:-115200}
build=$repo/build
win_flash=$repo/build-windows/pelorin/flash/pelorin-flash.exe
wine=/usr/lib/wine/wine64
work=$(mktemp -d /tmp/flash-bench-XXXXXX)
export WINEPREFIX=$build/wine-prefix-bench WINEDEBUG=-all

# What the protocol moves for the carried image with the connection checked twice (before and
# at the start): 265 WRITEBUFF chunks of 8192 bytes (1 code byte, 16 parameter bytes, 1171
# groups of 8; echo and 8-byte reply back), 34 ERASESECT and 34 WRITESECT (17 out, 9 back), BOOT
# (17 out), two PING (1 out, 1 back) and two GETID (17 out, 9 back).
to_phone=$((265 * (1 + 16 + 1171 * 8) + 34 * 17 + 34 * 17 + 17 + 2 * (1 + 17)))
from_phone=$((265 * 9 + 34 * 9 + 34 * 9 + 2 * (1 + 9)))
# DTR settling before each check's first PING (100 ms each) and the info block erase (1000 ms).
waits_ms=1200

sim_pids=()
cleanup() {
    for pid in "${sim_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    "$repo/tests/windows/end_wine_session.sh" "${wine%/*}/wineserver" "$WINEPREFIX"
    rm -rf "$work"
}
trap cleanup EXIT

start_sim() {
    "$build/tools/handset-sim/handset-sim" --boot --erase-ms 900 --pace "$rate" --exit-after-boot \
        --link "$work/$1" --device-file "$work/$1.dev" >/dev/null 2>&1 &
    sim_pids+=($!)
    for _ in $(seq 100); do [ -s "$work/$1.dev" ] && return 0; sleep 0.1; done
    echo "flash_windows_bench: the simulator did not start" >&2
    exit 2
}
start_sim win
start_sim linux
"$wine" reg add 'HKLM\Software\Wine\Ports' /v COM9 /d "$(head -n1 "$work/win.dev")" /f >/dev/null 2>&1
"${wine%/*}/wineserver" -w
"$wine" reg query 'HKLM\Software\Wine\Ports' >/dev/null 2>&1  # a new session maps COM9

# seconds COMMAND...: runs it in the work folder and prints how long it took.
seconds() {
    local t0 t1
    t0=$(date +%s.%N)
    (cd "$work" && "$@" >/dev/null 2>&1) || { echo "flash_windows_bench: $* failed" >&2; exit 2; }
    t1=$(date +%s.%N)
    awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }' 
}
seconds "$wine" "$win_flash" -b "$rate" COM9 >"$work/win.time" &
win_job=$!
linux_time=$(seconds "$build/pelorin/flash/pelorin-flash" -b "$rate" "$work/linux")
wait $win_job
win_time=$(cat "$work/win.time")

# The erase waits the log shows (none when a sector takes longer on the wire than its erase).
sleeps_ms() { grep -o ' - sleep([0-9]*)' "$1" | tr -dc '0-9\n' | awk '{ s += $1 } END { print s + 0 }'; }
wire=$(awk -v n=$((to_phone + from_phone)) -v r="$rate" 'BEGIN { print n * 10 / r }')
printf 'pelorin-flash, carried image, line paced at %d baud; %d bytes to the phone, %d from it\n' \
    "$rate" "$to_phone" "$from_phone"
printf '  wire time %.2f s\n' "$wire"
report() {
    awk -v name="$1" -v total="$2" -v wire="$wire" -v waits="$(((waits_ms + $(sleeps_ms "$3"))))" 'BEGIN {
        waits /= 1000; overhead = total - wire - waits
        printf "  %-22s whole upgrade %7.2f s, required waits %5.2f s, overhead %6.2f s = %.2f%% of the whole\n",
               name, total, waits, overhead, 100 * overhead / total }'
}
report "Linux" "$linux_time" "$work/linux.log"
report "Windows build (wine)" "$win_time" "$work/COM9-handset.log"

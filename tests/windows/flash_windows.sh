#!/bin/bash
# pelorin-flash.exe of the Windows build, run under wine64 against simulated handsets whose
# pseudo-terminals are mapped to COM ports, side by side with this build's pelorin-flash on the
# same cases: two whole upgrades at once, injected faults, a COM port that does not exist,
# refused command lines, and what the zip for Windows users holds (Pelorin.exe among it). First the Win32 serial layer's own cases
# (serial_port_check.exe of the same build) against a handset in its boot loader.
#
#   flash_windows.sh UNIX_FLASH HANDSET_SIM WINDOWS_FLASH WINE64 WORK_FOLDER ZIP
#
# WINEPREFIX names the test's wine prefix (made by the first run, kept for the next; Pelorin.exe's
# test uses it too, never at the same time).
set -u
unix_flash=$1 sim=$2 win_flash=$3 wine=$4 work=$5 zip=$6
wineserver=$(dirname "$wine")/wineserver
windows_build=$(dirname "$win_flash")/../..
here=$(cd "$(dirname "$0")" && pwd)
rate=921600  # the simulator carries bytes as fast as the pseudo-terminal does

failures=0
pids=()
# shellcheck source=handsets.sh
. "$here/handsets.sh"

rm -rf "$work"
mkdir -p "$work/win" "$work/unix"
cd "$work" || exit 1

trap end_session EXIT

# Faults: name, simulator fault, exit status, summary text, last line of the log.
faults=(
    "checksum|checksum:WRITESECT:3|7|Programming failed|*** Invalid checksum ***"
    "getid|unanswered:GETID|6|Could not get phone ID|*** Failed getting hardware version from phone ***"
)

# Every handset the Windows build talks to exists before its COM port is mapped.
start_sim check --boot
start_sim w5 --exit-after-boot --flash-dump w5.flash
start_sim w6 --exit-after-boot --flash-dump w6.flash
start_sim u5 --exit-after-boot --flash-dump u5.flash
for row in "${faults[@]}"; do
    IFS='|' read -r name fault _ <<<"$row"
    start_sim "w_$name" --fault "$fault"
    start_sim "u_$name" --fault "$fault"
done

# COM5 and COM6 for the whole upgrades, COM7... for the faults. Wine maps its COM ports when a
# session starts: the mapping is written, the session ended, and a new one (kept running) made.
declare -A com_of
map_port() {
    "$wine" reg add 'HKLM\Software\Wine\Ports' /v "COM$1" /d "$(head -n1 "$2.dev")" /f >/dev/null 2>&1 ||
        fail "cannot map COM$1"
    com_of[$2]=COM$1
}
map_port 4 check
map_port 5 w5
map_port 6 w6
port=7
for row in "${faults[@]}"; do
    IFS='|' read -r name _ <<<"$row"
    map_port "$port" "w_$name"
    port=$((port + 1))
done
"$wine" reg delete 'HKLM\Software\Wine\Ports' /v COM200 /f >/dev/null 2>&1
"$wineserver" -k >/dev/null 2>&1  # also one a killed run left running
"$wineserver" -w
"$wineserver" -p
"$wine" reg query 'HKLM\Software\Wine\Ports' >/dev/null 2>&1
for name in "${!com_of[@]}"; do
    link=$WINEPREFIX/dosdevices/${com_of[$name],,}
    [ "$(readlink "$link")" = "$(head -n1 "$name.dev")" ] ||
        fail "${com_of[$name]} is not mapped to $name's line ($link -> $(readlink "$link"))"
done
[ "$failures" = 0 ] || exit 1

# --- The serial layer: COM4's handset echoes PING; COM200 does not exist ---
"$wine" "$windows_build/serial_port_check.exe" COM4 COM200 >check.out 2>&1 ||
    fail "the serial layer's cases: $(grep -v '^ok' check.out)"

# --- Two whole upgrades at once under wine, one on this build ---
"$unix_flash" -b $rate -L unix "$work/u5.tty" >unix/whole.out 2>unix/whole.err &
unix_run=$!
"$wine" "$win_flash" -b $rate -L win COM5 6 >win/whole.out 2>win/whole.err
win_status=$?
wait $unix_run
unix_status=$?
[ $unix_status = 0 ] || fail "this build's whole upgrade ended with $unix_status: $(cat unix/whole.err)"
[ $win_status = 0 ] || fail "the whole upgrades under wine ended with $win_status: $(cat win/whole.err)"
for com in COM5 COM6; do
    log=win/$com-handset.log
    if [ ! -f "$log" ]; then
        fail "no $log"
        continue
    fi
    crlf_only "$log" "$log"
    # 33 sectors of 64 KB from 0x01010000 and the info block: 34 in all.
    grep -Eq '^Sector 0x01010000 \(1 of 34\) - erase - send\.{8}( - sleep\([0-9]+\))? - write'$'\r$' "$log" ||
        fail "$log: no first sector line"
    grep -Eq '^Sector 0x01210000 \(33 of 34\) - erase - send\.{8}( - sleep\([0-9]+\))? - write'$'\r$' "$log" ||
        fail "$log: no last sector line"
    grep -q $'^Sector \\[Info Block\\] (34 of 34) - send. - write\r$' "$log" || fail "$log: no info block line"
    [ "$(tail -n 2 "$log")" = $'Phone booted.\r\n-----[ Finished Programming ]-----\r' ] || fail "$log: no boot at the end"
    cmp -s <(no_sleeps "$log") <(no_sleeps unix/u5.tty.log) ||
        fail "$log differs from this build's log: $(diff <(no_sleeps "$log") <(no_sleeps unix/u5.tty.log) | head -5)"
    grep -Eq "^$com +[0-9]+\.[0-9]  Upgrade successful"$'\r$' win/whole.out || fail "summary has no $com line"
    grep -q "^$com: Upgrade successful"$'\r$' win/whole.err || fail "progress has no end line for $com"
done
[ "$(head -n 1 win/whole.out)" = $'Device   Seconds  Outcome\r' ] || fail "summary heading: $(head -n 1 win/whole.out)"
crlf_only win/whole.out "summary"
crlf_only win/whole.err "progress lines"
# The handsets' FLASH after the upgrade: the same as the one this build upgraded, from the first
# programmed sector on (the info block before it holds the time of programming).
wait "$pid_w5" "$pid_w6" "$pid_u5"
for name in w5 w6; do
    cmp -s -i 0x10000 "$name.flash" u5.flash || fail "$name's FLASH differs from the one this build upgraded"
done

# --- Injected faults: the same outcome and log as this build ---
port=7
for row in "${faults[@]}"; do
    IFS='|' read -r name fault status text last <<<"$row"
    com=COM$port
    port=$((port + 1))
    "$unix_flash" -b $rate -L unix "$work/u_$name.tty" >"unix/$name.out" 2>"unix/$name.err" &
    unix_run=$!
    "$wine" "$win_flash" -b $rate -L win "$com" >"win/$name.out" 2>"win/$name.err"
    win_status=$?
    wait $unix_run
    unix_status=$?
    [ $win_status = "$status" ] || fail "$fault: exit status $win_status under wine, not $status"
    [ $unix_status = "$status" ] || fail "$fault: exit status $unix_status on this build, not $status"
    grep -q "^$com .*  $text"$'\r$' "win/$name.out" || fail "$fault: summary is not \"$text\": $(cat "win/$name.out")"
    log=win/$com-handset.log
    [ "$(tail -n 1 "$log")" = "$last"$'\r' ] || fail "$fault: last log line is $(tail -n 1 "$log")"
    cmp -s <(no_sleeps "$log") <(no_sleeps "unix/u_$name.tty.log") ||
        fail "$fault: $log differs from this build's: $(diff <(no_sleeps "$log") <(no_sleeps "unix/u_$name.tty.log") | head -5)"
done

# --- A COM port that does not exist ---
"$wine" "$win_flash" COM200 >win/none.out 2>win/none.err
status=$?
[ $status = 1 ] || fail "COM200: exit status $status, not 1"
grep -Eq '^COM200 +[0-9]+\.[0-9]  Could not open COM port\. Check that no other application is using the port\.'$'\r$' \
    win/none.out || fail "COM200: summary $(cat win/none.out)"
grep -q '^COM200: .' win/none.err || fail "COM200: no line naming the port: $(cat win/none.err)"

# --- Command lines the tool refuses before touching a port: exit status 8 and the reason ---
usage_cases=(
    "COM0|COM port COM0 is out of range (1 to 256)"
    "17|COM port 17 is out of range (1 to 16)"
    "/dev/ttyS0|\"/dev/ttyS0\" names no COM port"
    "COM5 com5|\"com5\" is named twice"
    "3 COM3|\"COM3\" is named twice"
    "-b 1000 COM5|Baud rate 1000 is not supported"
)
for row in "${usage_cases[@]}"; do
    IFS='|' read -r args reason <<<"$row"
    # shellcheck disable=SC2086
    "$wine" "$win_flash" $args >win/usage.out 2>win/usage.err
    status=$?
    [ $status = 8 ] || fail "pelorin-flash.exe $args: exit status $status, not 8"
    grep -qF "pelorin-flash: $reason" win/usage.err || fail "pelorin-flash.exe $args: $(cat win/usage.err)"
done

# --- The zip: both programs as built and the text for Windows users in CR LF lines ---
mkdir zip && (cd zip && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
[ "$(cd zip && LC_ALL=C ls | tr '\n' ' ')" = "Pelorin.exe README.txt kel.exe pelorin-flash.exe " ] || fail "zip holds $(ls zip)"
cmp -s zip/pelorin-flash.exe "$win_flash" || fail "the zip's pelorin-flash.exe is not the one built"
cmp -s zip/kel.exe "$windows_build/kel/kel.exe" || fail "the zip's kel.exe is not the one built"
cmp -s zip/Pelorin.exe "$windows_build/pelorin/win/Pelorin.exe" || fail "the zip's Pelorin.exe is not the one built"
crlf_only zip/README.txt "README.txt"
for word in 'kel.exe ' 'pelorin-flash.exe ' 'Pelorin.exe '; do
    grep -q "$word" zip/README.txt || fail "README.txt does not show $word"
done

[ "$failures" = 0 ] && echo "all cases passed"
exit $((failures > 0))

#!/bin/bash
# Pelorin.exe, the Windows dialog program, under wine64 on a virtual X display (Xvfb), against
# simulated handsets whose pseudo-terminals are mapped to COM ports. The UI driver of the same
# Windows build (ui_driver.cpp) reads the windows and presses their buttons by messages.
#   - the main window: every control's text and state, the note line shown whole, the About box
#     from the system menu, Check connection, an upgrade with the window answering messages
#     throughout, closing refused during it, and log.txt against this build's window's log; a
#     failed upgrade on a red bar;
#   - unattended runs (-a): exit 0 after a whole upgrade, 7 with a WRITESECT fault, 1 with a COM
#     port that cannot be opened, no message box;
#   - command lines: -h and the mistakes in message boxes, with their exit codes;
#   - the Utilities dialog (-u): one command of each kind, the field filters and the buffer test.
#
#   pelorin_window.sh PELORIN_EXE UI_DRIVER_EXE LINUX_PELORIN HANDSET_SIM WINE64 WORK_FOLDER
#
# WINEPREFIX names the wine prefix (shared with pelorin-flash's test; the two never run at once).
set -u
pelorin=$1 driver=$2 linux_pelorin=$3 sim=$4 wine=$5 work=$6
wineserver=$(dirname "$wine")/wineserver
here=$(cd "$(dirname "$0")" && pwd)
rate=921600  # the simulator carries bytes as fast as the pseudo-terminal does

failures=0
pids=()
# shellcheck source=handsets.sh
. "$here/handsets.sh"

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

trap end_session EXIT

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display.txt >xvfb.log 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s display.txt ] && break
    sleep 0.1
done
[ -s display.txt ] || { echo "FAIL: Xvfb did not start: $(cat xvfb.log)" >&2; exit 1; }
export DISPLAY=:$(head -n1 display.txt)

# expect FILE LINE...: each line is in FILE (whole lines).
expect() {
    local file=$1 line
    shift
    for line in "$@"; do grep -qxF -- "$line" "$file" || fail "$file has no line: $line"; done
}

start_sim window --exit-after-boot
start_sim whole --exit-after-boot
start_sim linux --exit-after-boot
start_sim fault --fault checksum:WRITESECT:3
start_sim window_fault --fault checksum:WRITESECT:3
start_sim util --boot

# COM10 to COM14 lead to the handsets; COM16 to a device that does not exist. Wine maps its
# COM ports when a session starts: the mapping is written, the session ended, a new one made.
map_port() { "$wine" reg add 'HKLM\Software\Wine\Ports' /v "COM$1" /d "$2" /f >/dev/null 2>&1 || fail "cannot map COM$1"; }
map_port 10 "$work/window.tty"
map_port 11 "$work/whole.tty"
map_port 12 "$work/fault.tty"
map_port 13 "$work/util.tty"
map_port 14 "$work/window_fault.tty"
map_port 16 "$work/no-such-device"
"$wineserver" -k >/dev/null 2>&1
"$wineserver" -w
"$wineserver" -p >/dev/null 2>&1  # kept running, without the test's output streams
"$wine" reg query 'HKLM\Software\Wine\Ports' >/dev/null 2>&1
[ "$(readlink "$WINEPREFIX/dosdevices/com10")" = "$work/window.tty" ] || fail "COM10 is not mapped"
[ "$failures" = 0 ] || exit 1

# run_pelorin FOLDER ARGS...: Pelorin.exe in FOLDER, in the background; its exit status goes to
# FOLDER/status.
run_pelorin() {
    local folder=$1
    shift
    mkdir -p "$folder"
    (cd "$folder" && timeout 600 "$wine" "$pelorin" "$@" >pelorin.out 2>&1; echo $? >status) &
    pids+=($!)
}
# wait_status FOLDER SECONDS: the exit status of the Pelorin.exe run in FOLDER.
wait_status() {
    for _ in $(seq $(($2 * 10))); do
        [ -s "$1/status" ] && { cat "$1/status"; return; }
        sleep 0.1
    done
    echo "none"
}
drive() { "$wine" "$driver" "$@"; }

# --- This build's window upgrades unattended, for its log.txt ---
mkdir -p linux
(cd linux && QT_QPA_PLATFORM=offscreen timeout 600 "$linux_pelorin" -a -b $rate -p 5 -d "$work/linux.tty" \
    >pelorin.out 2>&1; echo $? >status) &
pids+=($!)

# --- The main window on COM10 ---
run_pelorin window -b $rate -p 10
drive window controls note about >window/opened.txt
cat >window/opened-expected.txt <<'EOF'
window: "Zenthar Phone Upgrade Tool"
note: "NOTE: Only Handset devices can be upgraded with this Upgrade Tool" visible enabled
connection: "PC Connection to Phone" visible enabled
port_label: "COM Port" visible enabled
port: "COM10" visible enabled selected 9 of 16
check: "&Check connection" visible enabled
upgrade_group: "Upgrade Phone" visible enabled
upgrade: "&Upgrade" visible enabled
progress: " " visible enabled position 0 of 0..1000
version: "Phone will be upgraded to version ZNT-CP 4.12.07" visible enabled
about: "&About..." visible enabled
utilities: "Utilities..." hidden enabled
help: "Help" hidden enabled
prevent: "Prevent Dload" hidden enabled
exit: "Exit" visible enabled
about: "Zenthar Firmware Upgrade Tool   v2.0"
about text: "Zenthar Phone Upgrade Tool" visible enabled
about ok: "OK" visible enabled
about: closed
EOF
# The note's geometry and the rights line vary with the fonts; the rest is compared whole.
grep -v -e '^note: "NOTE.*px' -e '^note: red' -e '^note: whole' -e 'Copyright' -e 'zenthar.example' window/opened.txt |
    diff window/opened-expected.txt - >window/opened.diff || fail "window as opened: $(cat window/opened.diff)"
expect window/opened.txt 'note: whole' 'about text: "https://www.zenthar.example/" visible enabled'

# Check connection, then the COM1 entry's text, then the upgrade; Exit during it is refused.
drive port 1 controls port 10 press check box >window/check.txt
expect window/check.txt 'port: "COM1  (default)" visible enabled selected 0 of 16' 'box: Connection to phone is OK'
drive press upgrade wait progress "" 60 controls press exit box no wait progress "Upgrade successful" 300 controls \
    >window/upgrade.txt
expect window/upgrade.txt \
    'upgrade: "&Upgrade" visible disabled' 'check: "&Check connection" visible disabled' 'port: "COM10" visible disabled selected 9 of 16' \
    'about: "&About..." visible disabled' 'exit: "Exit" visible enabled' 'progress: "" visible enabled position 0 of 0..1000' \
    'box: An upgrade is in progress.\n\nAre you sure you want to abort?' \
    'wait: progress is "Upgrade successful"' 'progress: "Upgrade successful" visible enabled position 1000 of 0..1000' \
    'upgrade: "&Upgrade" visible enabled' 'exit: "Exit" visible enabled'
# The window answers at once while the worker programs: the design that runs a step on the
# window's thread would keep it from answering for an erase wait (up to 1000 ms) or a chunk.
# On a machine busy with other work a single answer may come late for reasons of its own: one
# in a hundred may take 100 ms or more, none 250 ms.
latency=$(sed -nE 's/^latency: slowest answer ([0-9]+) ms of ([0-9]+), ([0-9]+) of them 100 ms or more$/\1 \2 \3/p' \
    window/upgrade.txt | tail -n 1)
set -- $latency
if [ $# != 3 ] || [ "$2" -lt 100 ] || [ "$1" -ge 250 ] || [ $(($3 * 100)) -gt "$2" ]; then
    fail "the window's answers during the upgrade: ${latency:-none measured} (slowest ms, probes, 100 ms or more)"
fi
positions=$(sed -nE 's/^progress: ([0-9]+) positions seen, [0-9]+ to 1000$/\1/p' window/upgrade.txt | tail -n 1)
[ "${positions:-0}" -ge 20 ] || fail "the progress bar took ${positions:-no} positions up to 1000"
cp window/log.txt window/log-upgrade.txt
# An upgrade that fails on COM14: the bar says so, the controls come back, the log says why.
drive port 14 press upgrade wait progress "*** Upgrade FAILED ***" 120 controls colour progress >window/failed.txt
expect window/failed.txt 'progress: "*** Upgrade FAILED ***" visible enabled position 1000 of 0..1000' \
    'colour: progress 200 30 30' \
    'upgrade: "&Upgrade" visible enabled' 'port: "COM14" visible enabled selected 13 of 16'
[ "$(tail -n 1 window/log.txt)" = $'*** Invalid checksum ***\r' ] ||
    fail "the window's failed upgrade: last line of log.txt is $(tail -n 1 window/log.txt)"
drive press exit >/dev/null
[ "$(wait_status window 20)" = 8 ] || fail "closing the window: exit status $(cat window/status 2>/dev/null), not 8"

# --- Unattended whole upgrade on COM11 while the message boxes and the Utilities are tested ---
# (its window, though it has the main window's title, holds no message box)
run_pelorin unattended -a -b $rate -p 11

# --- Command lines: the text of the message box and the exit status, no main window ---
command_cases=(
    "-x|8|Unknown option '-x' (options: -a, -b RATE, -p PORT, -d DEVICE, -u)"
    "-p 17|8|COM port 17 is out of range (1 to 16)"
    "-b 1000|8|Baud rate 1000 is not supported (9600, 19200, 38400, 57600, 115200, 230400, 460800 or 921600)"
    "- a|8|Missing option after '-'"
    "-h|0|Pelorin [-a] [-b RATE] [-p PORT] [-u]"
)
for row in "${command_cases[@]}"; do
    IFS='|' read -r args status text <<<"$row"
    rm -rf command
    # shellcheck disable=SC2086
    run_pelorin command $args
    drive box >command/box.txt
    grep -qF "box: $text" command/box.txt || fail "Pelorin.exe $args: $(cat command/box.txt)"
    got=$(wait_status command 20)
    [ "$got" = "$status" ] || fail "Pelorin.exe $args: exit status $got, not $status"
done

# --- The Utilities dialog on COM13 (the handset in its boot loader) ---
run_pelorin utilities -u -b $rate -p 13
buffer_test='------------------------------------------------\r\nDownload RAM buffer read & write test:\r\n(1) Clearing buffer to 0x66... Ok\r\n(2) Verifying buffer... Ok\r\n(3) Writing to buffer in non-sequential order... Ok\r\n(4) Verifying buffer... Ok\r\nTest Passed\r\n------------------------------------------------\r\n'
drive utilities \
    type 0 send 20 type 1 send 20 \
    type 2 keys size 1z6 data 3 send 20 \
    type 3 keys size 16 keys buff 0g send 20 \
    type 4 keys misc 5a send 20 \
    type 8 keys size 256 keys flash 1010000 send 20 \
    type 9 send 20 box \
    type 14 send 20 \
    type 16 keys size 101 send 20 box \
    type 18 send 20 \
    type 15 send 120 \
    type 17 keys size 1000000 stop 60 type 0 send 20 done >utilities/driver.txt
expect utilities/driver.txt \
    'utilities: "Utilities - COM13"' \
    'type: "PING" visible enabled selected 0 of 19' 'description: "Checks connection to phone." visible enabled' \
    'size: "" visible disabled' 'data: "" visible disabled selected -1 of 6' 'send: "Send" visible enabled' \
    'response: Ping OK\r\n' 'response: Phone hardware ID = 8\r\n' \
    'keys: size is "16"' 'response: Write to buffer\r\n' \
    'keys: buff is "0"' \
    'response: Buff contents = \r\n11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff 10 \r\n' \
    'keys: misc is "5a"' 'response: Download RAM buffer cleared to 5a\r\n' \
    'response: Sector read has completed (checksum = aaaa55aa)\r\n' \
    'box: Not implemented yet' 'response: Sent invalid command type\r\n' \
    'box: Sector count must be in range 1 to 100 decimal inclusive' \
    'response: *** Info Block is corrupt ***\r\n' \
    "response: $buffer_test"
# Stop ends the random bytes where they are; the next command runs as usual.
grep -q '^response: Sending 1000000 random bytes\.\.\..*\*\*\* Stopped \*\*\*\\r\\n$' utilities/driver.txt ||
    fail "Stop: $(grep 'random bytes' utilities/driver.txt)"
[ "$(tail -n 1 utilities/driver.txt)" = 'response: Ping OK\r\n' ] || fail "after Stop: $(tail -n 1 utilities/driver.txt)"
[ "$(wait_status utilities 20)" = 0 ] || fail "Utilities: exit status $(cat utilities/status 2>/dev/null), not 0"

# --- The unattended runs ---
[ "$(wait_status unattended 300)" = 0 ] || fail "-a -p 11: exit status $(cat unattended/status 2>/dev/null), not 0"
[ "$(wait_status linux 300)" = 0 ] || fail "this build's -a: exit status $(cat linux/status 2>/dev/null), not 0"
crlf_only unattended/log.txt "unattended log.txt"
cmp -s <(no_sleeps unattended/log.txt) <(no_sleeps linux/log.txt) ||
    fail "-a -p 11: log.txt differs from this build's: $(diff <(no_sleeps unattended/log.txt) <(no_sleeps linux/log.txt) | head -5)"
# The window's log: the same, with the check before the upgrade found the handset once more.
crlf_only window/log.txt "window's log.txt"
no_sleeps window/log-upgrade.txt | awk '/^Phone H\/W ID/ && !dropped { skip = 3; dropped = 1 } skip { skip--; next } { print }' \
    >window/log-less-one-check.txt
cmp -s window/log-less-one-check.txt <(no_sleeps linux/log.txt) ||
    fail "the window's log.txt: $(diff window/log-less-one-check.txt <(no_sleeps linux/log.txt) | head -5)"

# Outcomes: folder, arguments, exit status, last line of log.txt (none: not looked at).
unattended_cases=(
    "fault|-a -b $rate -p 12|7|*** Invalid checksum ***"
    "missing|-a -p 16|1|"
)
for row in "${unattended_cases[@]}"; do
    IFS='|' read -r folder args status last <<<"$row"
    # shellcheck disable=SC2086
    run_pelorin "$folder" $args
    got=$(wait_status "$folder" 120)
    [ "$got" = "$status" ] || fail "$args: exit status $got, not $status"
    [ -z "$last" ] || [ "$(tail -n 1 "$folder/log.txt")" = "$last"$'\r' ] ||
        fail "$args: last line of log.txt is $(tail -n 1 "$folder/log.txt")"
done

[ "$failures" = 0 ] && echo "all cases passed"
exit $((failures > 0))

#!/bin/bash
# `kel -pcap` captures read back by tshark with kel.lua: one case per run, named on the command line.
#   tshark_cases.sh CASE KEL TEXT2KEL KEL_LUA PCAP_SWEEP SOURCE_DIR WORK_DIR
# Expected values come from the logs' text sources (examples/sample.txt, tests/fixtures/damaged.txt).
set -u
case_name=$1 kel=$2 text2kel=$3 lua=$4 sweep=$5 src=$6 work=$7/$1
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
export HOME=$work  # tshark keeps its recent-files list under HOME

fail() { echo "FAIL [$case_name]: $*" >&2; exit 1; }
# Compares an actual value with the expected one.
expect() {  # WHAT EXPECTED ACTUAL
    [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}
# tshark with kel.lua on a capture; its own errors (a Lua error, a file it cannot read) fail the case.
ts() {  # CAPTURE TSHARK-ARGS...
    local capture=$1
    shift
    tshark -r "$capture" -X lua_script:"$lua" "$@" 2>tshark.err
    local status=$?
    grep -v '^Running as user' tshark.err >tshark.errors
    [ "$status" -eq 0 ] || fail "tshark $* exited with $status: $(cat tshark.errors)"
    [ ! -s tshark.errors ] || fail "tshark $* complained: $(cat tshark.errors)"
}
# The log of a text source, then its capture (and the text, kept for comparisons).
capture() {  # NAME SOURCE.txt [KEL-OPTIONS...]
    local name=$1 source=$2
    shift 2
    "$text2kel" "$source" "$name.kel" || fail "text2kel $source"
    "$kel" -i "$name.kel" -pcap "$name.pcapng" "$@" >"$name.txt" || fail "kel -pcap on $name: status $?"
}
count() { ts "$1" -T fields -e frame.number | wc -l; }
# Sequence numbers of the packets in order, comma-separated; carried messages have none.
seq_list() { ts "$1" -T fields -e kel.seq | paste -sd, -; }

SAMPLE=$src/examples/sample.txt
# The sample's 24 records in file order; after records 100, 104 and 99 comes the message each carries
# (a location update accept, a radio-resource release channel and a location update request).
SAMPLE_SEQS="100,,101,102,103,104,,105,106,107,108,109,110,99,,111,112,113,114,116,118,117,119,120,121,122,123"

case $case_name in
sample_opens)
    capture sample "$SAMPLE" -p
    expect "capture type" "pcapng" "$(capinfos -M -t sample.pcapng | sed -n 's/^File type: *//p' | sed 's/ .*//' | tr -d ' ')"
    ts sample.pcapng -V >dissected.txt
    ! grep -q 'Lua Error' dissected.txt || fail "a Lua error: $(grep -m1 'Lua Error' dissected.txt)"
    expect "malformed or faulty packets" 0 "$(ts sample.pcapng -Y '_ws.malformed || _ws.expert.severity >= warning' | wc -l)"
    ;;
sample_count)
    capture sample "$SAMPLE"
    expect "packets (24 records and 3 carried messages)" 27 "$(count sample.pcapng)"
    expect "sequence numbers in order" "$SAMPLE_SEQS" "$(seq_list sample.pcapng)"
    ;;
interface_filter)
    capture sample "$SAMPLE"
    expect "RR_MM_INTER packets" "$(printf '1\t100\t26\tRRMM_DATA_IND_PID\t17')" \
        "$(ts sample.pcapng -Y 'kel.interface == "RR_MM_INTER"' -T fields -e frame.number -e kel.seq \
            -e kel.interface_id -e kel.primitive -e kel.size)"
    # The routing fields of record 100 (dest=0x0102 qid=3 fid=4) and the Info column.
    expect "routing fields" "$(printf '0x0102\t0x03\t0x04\t0x0000\t0x0000')" \
        "$(ts sample.pcapng -Y 'kel.seq == 100' -T fields -e kel.destsub -e kel.qid -e kel.fid -e kel.ev -e kel.subaddr)"
    expect "Info column" "RR_MM_INTER RRMM_DATA_IND_PID size 17" \
        "$(ts sample.pcapng -Y 'kel.seq == 100' -T fields -e _ws.col.Info)"
    expect "an unknown interface" "unknown (210) unknown (7) size 4" \
        "$(ts sample.pcapng -Y 'kel.interface_id == 210' -T fields -e _ws.col.Info)"
    ;;
carried_messages)
    capture sample "$SAMPLE"
    # Record 100's accept: MCC 3 1 0, MNC 1 2, LAC 12 34 (13 F0 21 12 34), the TMSI 0x01020304 (16909060).
    expect "location update accept" "$(printf '2\t310\t12\t0x1234\t16909060')" \
        "$(ts sample.pcapng -Y 'gsm_a.dtap.msg_mm_type == 0x02' -T fields -e frame.number -e e212.lai.mcc \
            -e e212.lai.mnc -e gsm_a.lac -e 3gpp.tmsi)"
    expect "location update request" "15" "$(ts sample.pcapng -Y 'gsm_a.dtap.msg_mm_type == 0x08' -T fields -e frame.number)"
    # Record 104's message (06 3A 01) is the handset's own: kel's name, for kel's dissector.
    expect "release channel" "$(printf '7\t(RR) RELEASE CHANNEL\t6\t0x3a\t01')" \
        "$(ts sample.pcapng -Y kel_air -T fields -e frame.number -e kel_air.name -e kel_air.discriminator \
            -e kel_air.message_type -e kel_air.content)"
    ;;
times)
    capture sample "$SAMPLE"
    # System time 1000000 frames (90000 s after 1 June 1996 00:00:00 UTC, 833587200) in record 111
    # (packet 16), 1000100 in record 119 (packet 23); the records before 111 stand at its time.
    t1=833677200 t2=833677209
    expected=$( { for _ in $(seq 1 22); do echo $t1; done; for _ in $(seq 23 27); do echo $t2; done; } | paste -sd, -)
    expect "packet times" "$expected" "$(ts sample.pcapng -T fields -e frame.time_epoch | sed 's/\..*//' | paste -sd, -)"
    ;;
comments)
    capture sample "$SAMPLE"
    expect "comment of an empty record" 'CBSMS_INTER (0x23)\t  CBPH_START_REQ_ID (1)     Size:0' \
        "$(ts sample.pcapng -Y 'kel.seq == 103' -T fields -e frame.comment)"
    comment=$(ts sample.pcapng -Y 'kel.seq == 100' -T fields -e frame.comment)
    first_lines='RR_MM_INTER (0x1A)\t  RRMM_DATA_IND_PID (2)     Size:17\n   Unparsed Data: 0F00050213F02112341705F401020304A1\n'
    expect "comment of a carrier, first lines" "$first_lines" "${comment:0:${#first_lines}}"
    expect "comment of its message" "(MM) LOCATION UPDATE ACCEPT" "$(ts sample.pcapng -c 2 -Y 'frame.number == 2' -T fields -e frame.comment)"
    ;;
text_unchanged)
    capture sample "$SAMPLE" -p
    "$kel" -i sample.kel -p >plain.txt || fail "kel without -pcap"
    # Only the command line in the header differs (the INI notice is line 1, the command line line 3).
    cmp <(tail -n +4 plain.txt) <(tail -n +4 sample.txt) || fail "the text differs with -pcap"
    ;;
damaged)
    capture damaged "$src/tests/fixtures/damaged.txt"
    # False sync words skipped; records 65534, 0, 65535, 1 (interface 200) and 2; 3 is on the end
    # row (never printed) and 4 is cut off. 65534 (RR_MM_INTER) and 2 (DL_RR_INTER) carry messages.
    expect "sequence numbers" "65534,,0,65535,1,2," "$(seq_list damaged.pcapng)"
    expect "record 1's body" 2048 "$(ts damaged.pcapng -Y 'kel.seq == 1' -T fields -e kel.size)"
    # 05 08 ... from DL_RR_INTER goes to the layer-3 dissector.
    expect "DL_RR_INTER's message" "0x08" "$(ts damaged.pcapng -Y 'frame.number == 7' -T fields -e gsm_a.dtap.msg_mm_type)"
    ;;
empty)
    : >empty.kel
    "$kel" -i empty.kel -pcap empty.pcapng >empty.txt || fail "kel on an empty log: status $?"
    expect "packets" 0 "$(count empty.pcapng)"
    expect "capinfos packets" 0 "$(capinfos -M -c empty.pcapng | sed -n 's/^Number of packets: *//p')"
    ;;
sorted)
    capture sample "$SAMPLE" -sort
    expect "sequence numbers" "99,,100,,101,102,103,104,,105,106,107,108,109,110,111,112,113,114,116,117,118,119,120,121,122,123" \
        "$(seq_list sample.pcapng)"
    # 111 is packet 16 in this order as well; 119 packet 23.
    expect "packet 16's time" 833677200 "$(ts sample.pcapng -Y 'frame.number == 16' -T fields -e frame.time_epoch | sed 's/\..*//')"
    expect "packet 23's time" 833677209 "$(ts sample.pcapng -Y 'frame.number == 23' -T fields -e frame.time_epoch | sed 's/\..*//')"
    ;;
every_id_and_size)
    packets=$("$sweep" sweep.pcapng) || fail "pcap_sweep"
    # 256 interfaces x 2 primitives, 2049 sizes, 4 records cut short, 41 messages each after a record.
    expect "packets written" $((512 + 2049 + 4 + 82)) "$packets"
    ts sweep.pcapng -V >dissected.txt
    ! grep -q 'Lua Error' dissected.txt || fail "a Lua error: $(grep -m1 'Lua Error' dissected.txt)"
    expect "packets read" "$packets" "$(count sweep.pcapng)"
    expect "interface ids" 256 "$(ts sweep.pcapng -T fields -e kel.interface_id | sort -u | grep -c .)"
    expect "end row" "unknown (177) unknown (0) size 1" "$(ts sweep.pcapng -Y 'kel.interface_id == 177 && kel.primitive_id == 0' -T fields -e _ws.col.Info)"
    expect "largest body" 2048 "$(ts sweep.pcapng -Y 'kel.interface_id == 7 && kel.size == 2048' -T fields -e kel.body | tr -d '\n' | wc -c | awk '{ print $1 / 2 }')"
    expect "records cut short" 4 "$(ts sweep.pcapng -Y 'kel.size == 2048 && kel.interface_id == 26' -T fields -e frame.number | wc -l)"
    ;;
catalogue)
    # kel.lua names every interface and primitive of the catalogue: 177 and 1735.
    expect "interfaces" 177 "$(sed -n '/^local interfaces = {/,/^}/p' "$lua" | grep -c '^  \[[0-9]*\] = "')"
    expect "primitives" 1735 "$(sed -n '/^local primitives = {/,/^}/p' "$lua" | grep -o '\[[0-9]*\] = "' | wc -l)"
    ;;
unwritable)
    "$text2kel" "$SAMPLE" sample.kel || fail "text2kel"
    status=0
    "$kel" -o out.txt -pcap missing/dir/x.pcapng -i sample.kel >stdout.txt || status=$?
    expect "status (-3)" 253 "$status"
    expect "message" "Error opening output file: missing/dir/x.pcapng" "$(cat stdout.txt)"
    expect "text written" 0 "$(wc -c <out.txt)"
    # A capture that opens but cannot be written (a full disk): the text is complete, the end says so.
    status=0
    "$kel" -i sample.kel -o out.txt -pcap /dev/full >stdout.txt 2>stderr.txt || status=$?
    expect "status of a failed write (-3)" 253 "$status"
    expect "its message" "Error writing output file: /dev/full" "$(cat stderr.txt)"
    expect "the text's last line" "   Allocation Sequence Number: 123" "$(tail -n 2 out.txt | head -n 1)"
    ;;
*)
    fail "no such case"
    ;;
esac
echo "PASS [$case_name]"

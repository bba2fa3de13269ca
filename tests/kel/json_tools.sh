#!/usr/bin/env bash
# jq and pandas read kel's JSON Lines: the queries of docs/json.md on the bundled sample log and on a
# log of location update rejects, with the answers worked out from the logs' text sources.
#
# usage: tests/kel/json_tools.sh KEL TEXT2KEL SAMPLE_LOG WORK_DIR
set -uo pipefail
kel=$1 text2kel=$2 sample=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failures=0
# The Debian package's pandas belongs to the system's python, whatever else is on the path.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\nexpected:\n%s\nactual:\n%s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

"$kel" -json -i "$sample" >sample.jsonl 2>stderr.txt || { echo "kel -json failed"; exit 1; }
check "standard error holds the INI notice only" "INI file 'kel.ini' does not exist, parsing ALL" "$(cat stderr.txt)"

# ---- jq ----
check "jq: one record a line" 24 "$(jq -s length sample.jsonl)"
check "jq: count of each primitive (those seen twice, and records without a name)" \
'(unknown) 3
L1IL1T_REPORTED_POWER_IND_PID 2
PHLOG_SYSTEM_TIME_PID 2
SBCM_UPDATE_PRIM_ID 2' \
  "$(jq -r -s 'group_by(.primitive) | map("\(.[0].primitive // "(unknown)") \(length)") | .[]' sample.jsonl |
     awk '$2 > 1')"
check "jq: notices of the records kel cannot name" "106 107 108" \
  "$(jq -r 'select(.notice) | .seq' sample.jsonl | paste -sd' ')"
# Link quality over time: the signal-quality estimate of every link record, with the log time of the
# system-time record before it (1000000 frames of 90 ms after 1 June 1996 is 2 June, 01:00:00).
check "jq: link quality over time" \
'19960602 01-00-00.00 112 16384
19960602 01-00-00.00 113 8192
19960602 01-00-00.00 114 1024' \
  "$(jq -r -n 'foreach inputs as $r (null;
        ($r.fields[] | select(.name == "UTC_time") | .value) // .;
        . as $time | $r | select(any(.fields[]; .name == "sqe"))
        | "\($time) \(.seq) \(.fields[] | select(.name == "sqe") | .value | capture("^ *(?<raw>[0-9]+) ").raw)")' \
     sample.jsonl)"

# Every location update reject and its cause (-p decodes the carried message's content).
cat >rejects.txt <<'LOG'
record 1 26 2 : 03 00  05 04 0B
record 2 26 2 : 0F 00  05 02 13 F0 21 12 34 17 05 F4 01 02 03 04 A1
record 3 26 2 : 03 00  05 04 11
LOG
"$text2kel" rejects.txt rejects.kel || exit 1
"$kel" -json -p -i rejects.kel >rejects.jsonl 2>/dev/null || exit 1
check "jq: every LOCATION UPDATE REJECT cause" \
'1 PLMN not allowed
3 network failure' \
  "$(jq -r 'select(any(.fields[]; .name == "message type" and .value == "(MM) LOCATION UPDATE REJECT"))
            | "\(.seq) \(.fields[] | select(.name == "reject cause") | .value)"' rejects.jsonl)"

# ---- pandas ----
check "pandas: records, primitives, battery voltages and link quality" \
'records 24
most common 2
voltages [820, 812, 810]
sqe [16384, 8192, 1024]
rejects [1, 3]' \
  "$("$python" - <<'PY'
import pandas as pd
records = pd.read_json("sample.jsonl", lines=True)
print("records", len(records))
print("most common", records["primitive"].value_counts().max())
fields = pd.json_normalize(records.to_dict("records"), "fields", ["seq", "primitive"])
print("voltages", [int(n) for n in fields.loc[fields["name"] == "Voltage", "number"]])
sqe = fields.loc[fields["name"] == "sqe", "value"].str.extract(r"^\s*(\d+) \[([-0-9.]+) dB")
print("sqe", [int(n) for n in sqe[0]])
rejects = pd.read_json("rejects.jsonl", lines=True)
flat = pd.json_normalize(rejects.to_dict("records"), "fields", ["seq"])
print("rejects", list(flat.loc[flat["value"] == "(MM) LOCATION UPDATE REJECT", "seq"]))
PY
)"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }

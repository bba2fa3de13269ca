#!/usr/bin/env bash
# Runs the two commands of docs/many-logs.md (the every-core one, and the several-machines one on
# this machine alone, `--sshlogin :`) over a folder of fixture logs and compares every output, battery
# log and message file with runs of the same kel command on each log alone, byte for byte.
#
# usage: parallel_recipe.sh KEL FIXTURE_DIR SOURCE_DIR WORK_DIR
#   FIXTURE_DIR holds sample.kel, damaged.kel and battery.kel (the build writes them with text2kel).
set -euo pipefail
kel=$1 fixtures=$2 src=$3 work=$4
here="$src/tests/many_logs"

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v parallel >/dev/null || fail "GNU parallel is missing (Debian package parallel; make setup installs it)"

# The folder of logs: clean records, damaged data, battery rows, an empty log, a name with a blank,
# and a log that cannot be opened (a link to nothing).
rm -rf "$work"
mkdir -p "$work/bin" "$work/folder/logs"
ln -s "$kel" "$work/bin/kel"
export PATH="$work/bin:$PATH"
folder="$work/folder"
for name in sample damaged battery; do
  [ -s "$fixtures/$name.kel" ] || fail "fixture $fixtures/$name.kel is missing (build the kel_many_logs_fixtures target)"
  cp "$fixtures/$name.kel" "$folder/logs/"
done
cp "$folder/logs/sample.kel" "$folder/logs/two words.kel"
: >"$folder/logs/empty.kel"
ln -s nowhere.kel "$folder/logs/gone.kel"
cp "$here/kel.ini" "$folder/kel.ini"
logs=6 failing=1   # gone.kel cannot be opened

# The n-th ```sh block of the guide.
recipe() {
  awk -v n="$1" '/^```sh$/ { k++; on = (k == n); next } /^```$/ { on = 0 } on' "$src/docs/many-logs.md"
}
local_recipe=$(recipe 1)
remote_recipe=$(recipe 2 | sed 's/--sshlogin [^ ]*/--sshlogin :/')
[ -n "$local_recipe" ] && [ -n "$remote_recipe" ] || fail "the guide's commands were not found"

# Runs a recipe in a copy of the folder; checks parallel's status and the job log.
run_recipe() {
  local name=$1 text=$2 status=0
  cp -a "$folder" "$work/$name"
  (cd "$work/$name" && bash -c "$text") >"$work/$name.stdout" 2>"$work/$name.stderr" || status=$?
  [ "$status" -eq "$failing" ] || fail "$name: parallel ended with $status, not $failing (the logs that failed)"
  # Job log: a header line, then one line per log; column 7 is kel's exit status.
  local jobs="$work/$name/out/jobs.tsv"
  [ "$(($(wc -l <"$jobs") - 1))" -eq "$logs" ] || fail "$name: the job log does not list $logs logs"
  awk -F'\t' -v name="$name" 'NR > 1 { want = ($9 ~ /gone\.kel/) ? 254 : 0
      if ($7 != want) { print name ": exit status " $7 " for " $9 > "/dev/stderr"; bad = 1 } }
      END { exit bad }' "$jobs" || fail "$name: unexpected exit statuses"
  rm "$jobs"
}
run_recipe local "$local_recipe"
run_recipe remote "$remote_recipe"

# One log at a time, the same kel command by hand.
cp -a "$folder" "$work/single"
(
  cd "$work/single"
  mkdir -p out
  for log in logs/*.kel; do
    name=$(basename "$log" .kel)
    rm -f "out/$name.csv"
    kel -i "$log" -o "out/$name.txt" -blog "out/$name.csv" >"out/$name.msg" || true
  done
)

# The outputs are real ones, so the comparison below means something.
single="$work/single/out"
head -n 1 "$single/sample.txt" | grep -qx 'ZENTHAR CONFIDENTIAL PROPRIETARY' || fail "no decoded text for sample.kel"
grep -q 'Allocation Sequence Number: 100$' "$single/sample.txt" || fail "sample.kel was not decoded"
! grep -q '^L1T_RR_INTER' "$single/sample.txt" || fail "kel.ini of the folder was not applied"
grep -q "An error occured parsing 'kel.ini' at line 3." "$single/sample.msg" || fail "no INI message for sample.kel"
[ "$(wc -l <"$single/battery.csv")" -ge 3 ] || fail "battery.kel gave no battery rows"
grep -q 'Error opening input file: logs/gone.kel' "$single/gone.msg" || fail "no message for gone.kel"
[ "$(find "$single" -type f | wc -l)" -eq $((3 * (logs - failing) + 1)) ] || fail "unexpected files: $(ls "$single")"

for name in local remote; do
  diff -r "$single" "$work/$name/out" >"$work/$name.diff" ||
    fail "the $name recipe's outputs differ from one-by-one runs (see $work/$name.diff)"
done
echo "PASS: $logs logs, both recipes byte for byte as one-by-one runs"

#!/usr/bin/env bash
# Runs two kel builds over each log with each option set and compares what they write: standard
# output, the -o file, the battery log and the exit status. The build stamp in the output header is
# masked; both binaries run under the same path so the header's command line matches.
#
# usage: bench/compare_builds.sh OLD_KEL NEW_KEL LOG...
# Exits 1 when any run differs.
set -uo pipefail

if [ $# -lt 3 ]; then
  sed -n '6p' "$0" >&2
  exit 2
fi
old=$(readlink -f "$1")
new=$(readlink -f "$2")
shift 2

work=$(mktemp -d /tmp/kel-compare.XXXXXX)
trap 'rm -rf "$work"' EXIT

# A filter that switches interfaces and single primitives off and on.
cat >"$work/filter.ini" <<'INI'
# compare_builds filter
L1I_DLOG_INTER OFF
RR_MM_INTER RRMM_DATA_IND_PID OFF
WORLD_SBCM_INTER ON
DISABLE_ALL_INTERFACES
L1I_L1T_INTER L1IL1T_REPORTED_POWER_IND_PID ON
L1I_L1T_INTER L1IL1T_LINK_INFO_IND_PID ON
RR_MM_INTER ON
RR_MM_INTER RRMM_DATA_IND_PID OFF
WORLD_SBCM_INTER ON
INI

option_sets=(
  ""
  "-p"
  "-header"
  "-bodyNp"
  "-debug"
  "-sort"
  "-sort 3"
  "-sort 100"
  "-debug -sort 5"
  "-pmpOnly"
  "-pm1Only"
  "-blog battery.csv"
  "-ism"
  "-ini filter.ini"
  "-p -header -sort 3 -blog battery.csv"
)

mask() { sed -E 's/Parser Built: [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}/Parser Built: STAMP/' "$1"; }

# run BINARY SIDE LOG OPTIONS: leaves stdout, the -o file, the battery log and the status in $work/SIDE.
run() {
  local bin=$1 side=$2 log=$3 opts=$4
  rm -rf "$work/$side" && mkdir -p "$work/$side"
  cp "$work/filter.ini" "$work/$side/"
  ln -sf "$bin" "$work/kel"
  # shellcheck disable=SC2086  # the option set is split into words on purpose
  (cd "$work/$side" && "$work/kel" $opts -i "$log" -o out.txt >stdout.txt 2>stderr.txt; echo $? >status.txt)
  # The same run without -o: the text on standard output.
  (cd "$work/$side" && "$work/kel" $opts -i "$log" >stdout_only.txt 2>/dev/null; echo $? >>status.txt)
  for f in "$work/$side"/*.txt "$work/$side"/battery.csv; do
    [ -f "$f" ] && mask "$f" >"$f.masked"
  done
}

failed=0
runs=0
for log in "$@"; do
  log=$(readlink -f "$log")
  for opts in "${option_sets[@]}"; do
    run "$old" old "$log" "$opts"
    run "$new" new "$log" "$opts"
    runs=$((runs + 1))
    for f in stdout.txt out.txt stdout_only.txt stderr.txt status.txt battery.csv; do
      a="$work/old/$f.masked" b="$work/new/$f.masked"
      if [ -f "$a" ] || [ -f "$b" ]; then
        if ! cmp -s "$a" "$b"; then
          echo "DIFFERS: $(basename "$log") [${opts:-no options}] $f"
          failed=1
        fi
      fi
    done
  done
done
if [ $failed -eq 0 ]; then
  echo "identical: $runs runs over $# log(s)"
fi
exit $failed

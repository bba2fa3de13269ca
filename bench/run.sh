#!/usr/bin/env bash
# Times kel against `xxd -p` on generated logs of two mixes (large: the catalogue's primitives with
# bodies up to 2048 bytes; small: every interface equally likely, mostly tiny bodies) and checks the
# targets, for each mix:
#   - input throughput of kel with default options, and with -p, at least 2.5 times that of xxd -p;
#   - kel -sort at least 90 % of the throughput of kel without it (the median of the rounds, each of
#     which runs both one after the other);
#   - kel -pcap /dev/null beside the text at least 67 % of the throughput of kel without it (the capture
#     costs at most half again kel's time; median of the rounds, as for -sort);
#   - peak resident memory of kel the same, within 1 MB, for the small and the large log.
#
# usage: bench/run.sh [-d DIR] [-s SMALL] [-l LARGE] [-n RUNS] [-b BUILD_DIR] [-seed N] [-m MIXES]
#   -d DIR    where the logs are written (default /tmp/kel-bench; never inside the repository)
#   -s, -l    sizes of the two logs of each mix (K, M or G suffix; default 64M and 1G)
#   -n RUNS   rounds, each running every command once, on the large log, three times as many on the
#             small one; the fastest time is reported (default 7)
#   -b DIR    build directory of the Release build (default build-bench in the repository)
#   -seed N   generator seed (default 1)
#   -m MIXES  the mixes, separated by commas (default large,small)
#   -k FILE   the kel to time (default the one of the build directory), e.g. an older build
# Needs cmake, g++, xxd and /usr/bin/time (Debian package "time"). Exits 1 when a target is missed.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=/tmp/kel-bench
small=64M
large=1G
runs=7
build="$repo/build-bench"
seed=1
mixes=large,small
kel_given=

while [ $# -gt 0 ]; do
  case "$1" in
    -d) dir=$2; shift 2 ;;
    -s) small=$2; shift 2 ;;
    -l) large=$2; shift 2 ;;
    -n) runs=$2; shift 2 ;;
    -b) build=$2; shift 2 ;;
    -seed) seed=$2; shift 2 ;;
    -m) mixes=$2; shift 2 ;;
    -k) kel_given=$(realpath "$2"); shift 2 ;;
    *) sed -n '2,17p' "$0" >&2; exit 2 ;;
  esac
done
case "$(cd "$(dirname "$dir")" 2>/dev/null && pwd)/" in
  "$repo"/*) echo "run.sh: put the logs outside the repository (-d)" >&2; exit 2 ;;
esac
for tool in cmake xxd /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (make setup installs it)" >&2; exit 2; }
done

# Release build of kel and the generator, in a build directory of its own.
mkdir -p "$dir"
if ! { [ -f "$build/CMakeCache.txt" ] || cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release; } >"$dir/build.log" 2>&1 ||
   ! cmake --build "$build" -j2 --target kel genlog >>"$dir/build.log" 2>&1; then
  tail -n 30 "$dir/build.log" >&2
  echo "run.sh: the Release build failed (log: $dir/build.log)" >&2
  exit 2
fi
kel=${kel_given:-$build/kel/kel}
genlog="$build/bench/genlog"

mkdir -p "$dir/work"
work="$dir/work"   # an empty working directory: no kel.ini is picked up

# Bytes of a size such as 64M or 1G.
bytes_of() {
  local n=${1%[KkMmGg]} unit=${1: -1}
  case "$unit" in
    K|k) echo $((n << 10)) ;; M|m) echo $((n << 20)) ;; G|g) echo $((n << 30)) ;; *) echo "$1" ;;
  esac
}

# The log of one mix and size, written again when missing or older than the generator (the
# catalogue, and so the mix of primitives, changes as decoders are added).
make_log() {
  local mix=$1 size=$2 log="$dir/bench-$1-$2-seed$seed.kel"
  if [ ! -f "$log" ] || [ ! -f "$log.records" ] || [ "$genlog" -nt "$log" ] ||
     [ "$(stat -c %s "$log")" != "$(bytes_of "$size")" ]; then
    "$genlog" -s "$size" -seed "$seed" -mix "$mix" -stats "$log.records" "$log" 2>/dev/null
  fi
  echo "$log"
}

# Times one run of a command: prints the wall time in seconds, the peak RSS in KB and the CPU time
# (user + system) in seconds.
time_once() {
  local t0 t1
  t0=$(date +%s%N)
  (cd "$work" && /usr/bin/time -f '%M %U %S' -o "$work/rss" "$@" >/dev/null)
  t1=$(date +%s%N)
  tail -n 1 "$work/rss" | awk -v ns=$((t1 - t0)) '{ printf "%.3f %d %.2f\n", ns / 1e9, $1, $2 + $3 }'
}

# lower A B: the lower of two numbers; A when B is empty.
lower() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a + 0 < b + 0) ? a : b }'; }

# median_low_high RATIO...: the median, the lowest and the highest of the rounds' ratios.
median_low_high() {
  printf '%s\n' "$@" | sort -g | awk '
    { r[NR] = $1 }
    END { printf "%.2f %.2f %.2f\n", NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2, r[1], r[NR] }'
}

# set_command NAME LOG: the command line of one of the timed commands in the array `cmdline`.
set_command() {
  case "$1" in
    xxd) cmdline=(xxd -p "$2") ;;
    kel) cmdline=("$kel" -i "$2" -o /dev/null) ;;
    kel-p) cmdline=("$kel" -i "$2" -o /dev/null -p) ;;
    kel-sort) cmdline=("$kel" -i "$2" -o /dev/null -sort) ;;
    kel-pcap) cmdline=("$kel" -i "$2" -o /dev/null -pcap /dev/null) ;;
  esac
}

echo "kel benchmark  $(date -u '+%Y-%m-%d %H:%M UTC')  commit $(git -C "$repo" describe --always --dirty 2>/dev/null || echo '?')"
echo "kel: $kel"
echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)"
echo "load before: $(uptime | sed 's/.*load average: //')"
echo "rounds: $runs on the large logs, $((3 * runs)) on the small ones, each running every command once"
echo "reported: the fastest time, the largest peak RSS, the least CPU time of each command"
echo

declare -A secs rss cpus round sort_against pcap_against
commands=(xxd kel kel-p kel-sort kel-pcap)   # as the table lists them
run_order=(xxd kel kel-sort kel-pcap kel-p)  # as each round runs them
status=0
IFS=, read -r -a mix_list <<<"$mixes"
for mix in "${mix_list[@]}"; do
  for size in "$small" "$large"; do
    log=$(make_log "$mix" "$size")
    records=$(cat "$log.records")
    mb=$(awk -v b="$(stat -c %s "$log")" 'BEGIN { printf "%.1f", b / 1048576 }')
    cat "$log" >/dev/null   # into the page cache: every command reads it from memory
    printf '%s mix, %s log: %s MB, %s records (%s)\n' "$mix" "$size" "$mb" "$records" "$log"
    printf '  %-40s %9s %9s %12s %8s %10s %6s\n' command seconds MB/s records/s kel/xxd "peak RSS" "CPU s"
    # Every command runs `runs` times, the commands taking turns, so that a slow spell of a shared
    # machine falls on all of them. Reported: the fastest wall time (the run the machine disturbed
    # least), the largest peak RSS and the least CPU time, which a busy machine disturbs less than
    # the wall time.
    key="$mix,$size"
    for cmd in "${commands[@]}"; do secs[$key,$cmd]=; rss[$key,$cmd]=0; cpus[$key,$cmd]=; done
    sort_ratios=()
    pcap_ratios=()
    # The small log's runs are short, and a short run is moved more by the machine: three times the
    # rounds.
    rounds=$runs
    if [ "$size" = "$small" ]; then rounds=$((3 * runs)); fi
    for ((i = 0; i < rounds; i++)); do
      for cmd in "${run_order[@]}"; do
        set_command "$cmd" "$log"
        read -r s kb cpu < <(time_once "${cmdline[@]}")
        secs[$key,$cmd]=$(lower "$s" "${secs[$key,$cmd]}")
        cpus[$key,$cmd]=$(lower "$cpu" "${cpus[$key,$cmd]}")
        if [ "$kb" -gt "${rss[$key,$cmd]}" ]; then rss[$key,$cmd]=$kb; fi
        round[$cmd]=$s
      done
      sort_ratios+=("$(awk -v u="${round[kel]}" -v s="${round[kel-sort]}" 'BEGIN { printf "%.3f", u / s }')")
      pcap_ratios+=("$(awk -v u="${round[kel]}" -v s="${round[kel-pcap]}" 'BEGIN { printf "%.3f", u / s }')")
    done
    # kel and kel -sort run back to back in every round: the ratio of each pair is measured under
    # the same conditions, and their median leaves out a single lucky or unlucky run of either.
    read -r sort_median sort_low sort_high < <(median_low_high "${sort_ratios[@]}")
    sort_against[$key]=$sort_median
    read -r pcap_median pcap_low pcap_high < <(median_low_high "${pcap_ratios[@]}")
    pcap_against[$key]=$pcap_median
    for cmd in "${commands[@]}"; do
      s=${secs[$key,$cmd]}
      ratio=$(awk -v x="${secs[$key,xxd]}" -v k="$s" 'BEGIN { printf "%.2f", x / k }')
      set_command "$cmd" LOG
      label="${cmdline[*]:1}"
      if [ "$cmd" = xxd ]; then ratio=-; label="xxd $label"; else label="kel $label"; fi
      awk -v l="$label" -v s="$s" -v mb="$mb" -v n="$records" -v r="$ratio" -v kb="${rss[$key,$cmd]}" \
        -v cpu="${cpus[$key,$cmd]}" \
        'BEGIN { printf "  %-40s %9.3f %9.1f %12.0f %8s %7.1f MB %6.2f\n", l, s, mb / s, n / s, r, kb / 1024, cpu }'
    done
    echo "  kel -sort against kel, round by round: median $sort_median (lowest $sort_low, highest $sort_high)"
    echo "  kel -pcap against kel, round by round: median $pcap_median (lowest $pcap_low, highest $pcap_high)"
    echo
  done
done

echo "load after: $(uptime | sed 's/.*load average: //')"
echo "targets:"
# check VALUE LIMIT TEXT: PASS when VALUE >= LIMIT.
check() {
  if awk -v r="$1" -v l="$2" 'BEGIN { exit !(r >= l) }'; then verdict=PASS; else verdict=FAIL; status=1; fi
  echo "  $verdict  $3: $1 (at least $2)"
}
for mix in "${mix_list[@]}"; do
  for size in "$small" "$large"; do
    key="$mix,$size"
    for cmd in kel kel-p; do
      check "$(awk -v x="${secs[$key,xxd]}" -v k="${secs[$key,$cmd]}" 'BEGIN { printf "%.2f", x / k }')" 2.5 \
        "throughput $cmd/xxd, $mix mix, $size log"
    done
    check "${sort_against[$key]}" 0.90 "throughput of kel -sort against kel (median of the rounds), $mix mix, $size log"
    # -pcap beside the text costs at most half again kel's time.
    check "${pcap_against[$key]}" 0.67 "throughput of kel -pcap against kel (median of the rounds), $mix mix, $size log"
  done
  for cmd in kel kel-p kel-sort; do
    a=${rss[$mix,$small,$cmd]} b=${rss[$mix,$large,$cmd]}
    diff=$((b - a))
    if [ "${diff#-}" -le 1024 ]; then verdict=PASS; else verdict=FAIL; status=1; fi
    echo "  $verdict  peak RSS of $cmd, $mix mix: $a KB ($small) vs $b KB ($large), difference $diff KB (within 1024)"
  done
done
exit $status

#!/usr/bin/env bash
# Times kel against `xxd -p` on generated logs of two mixes (large: the catalogue's primitives with
# bodies up to 2048 bytes; small: every interface equally likely, mostly tiny bodies) and checks the
# targets, for each mix:
#   - input throughput of kel with default options, and with -p, at least 2.5 times that of xxd -p;
#   - kel -sort at least 90 % of the throughput of kel without it;
#   - peak resident memory of kel the same, within 1 MB, for the small and the large log.
#
# usage: bench/run.sh [-d DIR] [-s SMALL] [-l LARGE] [-n RUNS] [-b BUILD_DIR] [-seed N] [-m MIXES]
#   -d DIR    where the logs are written (default /tmp/kel-bench; never inside the repository)
#   -s, -l    sizes of the two logs of each mix (K, M or G suffix; default 64M and 1G)
#   -n RUNS   runs of each command; the fastest time is reported (default 5)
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
runs=5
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

# Runs a command `runs` times; prints the fastest wall time in seconds (the run the shared machine
# disturbed least), the peak RSS in KB and the least CPU time (user + system) in seconds, which a
# busy machine disturbs less than the wall time.
measure() {
  local times=() rss=0 cpu= i t0 t1 r c
  for ((i = 0; i < runs; i++)); do
    t0=$(date +%s%N)
    (cd "$work" && /usr/bin/time -f '%M %U %S' -o "$work/rss" "$@" >/dev/null)
    t1=$(date +%s%N)
    times+=($((t1 - t0)))
    read -r r c < <(tail -n 1 "$work/rss" | awk '{ print $1, $2 + $3 }')
    [ "$r" -gt "$rss" ] && rss=$r
    if [ -z "$cpu" ] || awk -v a="$c" -v b="$cpu" 'BEGIN { exit !(a < b) }'; then cpu=$c; fi
  done
  local fastest
  fastest=$(printf '%s\n' "${times[@]}" | sort -n | head -n 1)
  awk -v ns="$fastest" -v kb="$rss" -v cpu="$cpu" 'BEGIN { printf "%.3f %d %.2f\n", ns / 1e9, kb, cpu }'
}

echo "kel benchmark  $(date -u '+%Y-%m-%d %H:%M UTC')  commit $(git -C "$repo" describe --always --dirty 2>/dev/null || echo '?')"
echo "kel: $kel"
echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)"
echo "load before: $(uptime | sed 's/.*load average: //')"
echo "runs per command: $runs (fastest time), peak RSS: the largest of the runs"
echo

declare -A secs rss
status=0
IFS=, read -r -a mix_list <<<"$mixes"
for mix in "${mix_list[@]}"; do
  for size in "$small" "$large"; do
    log=$(make_log "$mix" "$size")
    records=$(cat "$log.records")
    mb=$(awk -v b="$(stat -c %s "$log")" 'BEGIN { printf "%.1f", b / 1048576 }')
    cat "$log" >/dev/null   # into the page cache: every command reads it from memory
    printf '%s mix, %s log: %s MB, %s records (%s)\n' "$mix" "$size" "$mb" "$records" "$log"
    printf '  %-32s %9s %9s %12s %8s %10s %6s\n' command seconds MB/s records/s kel/xxd "peak RSS" "CPU s"
    for cmd in xxd kel kel-p kel-sort; do
      case "$cmd" in
        xxd) set -- xxd -p "$log" ;;
        kel) set -- "$kel" -i "$log" -o /dev/null ;;
        kel-p) set -- "$kel" -i "$log" -o /dev/null -p ;;
        kel-sort) set -- "$kel" -i "$log" -o /dev/null -sort ;;
      esac
      read -r s kb cpu < <(measure "$@")
      key="$mix,$size"
      secs[$key,$cmd]=$s
      rss[$key,$cmd]=$kb
      ratio=$(awk -v x="${secs[$key,xxd]}" -v k="$s" 'BEGIN { printf "%.2f", x / k }')
      [ "$cmd" = xxd ] && ratio=-
      label="${*:2}"; label="${1##*/} ${label//$log/LOG}"
      awk -v l="$label" -v s="$s" -v mb="$mb" -v n="$records" -v r="$ratio" -v kb="$kb" -v cpu="$cpu" \
        'BEGIN { printf "  %-32s %9.3f %9.1f %12.0f %8s %7.1f MB %6.2f\n", l, s, mb / s, n / s, r, kb / 1024, cpu }'
    done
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
    check "$(awk -v u="${secs[$key,kel]}" -v s="${secs[$key,kel-sort]}" 'BEGIN { printf "%.2f", u / s }')" 0.90 \
      "throughput of kel -sort against kel, $mix mix, $size log"
  done
  for cmd in kel kel-p kel-sort; do
    a=${rss[$mix,$small,$cmd]} b=${rss[$mix,$large,$cmd]}
    diff=$((b - a))
    if [ "${diff#-}" -le 1024 ]; then verdict=PASS; else verdict=FAIL; status=1; fi
    echo "  $verdict  peak RSS of $cmd, $mix mix: $a KB ($small) vs $b KB ($large), difference $diff KB (within 1024)"
  done
done
exit $status

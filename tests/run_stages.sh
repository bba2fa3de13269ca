#!/bin/bash
# The test command's driver: runs the test stages one after the other and reports each with a banner,
# its time and one summary line, shows only what failed, and ends with the verdict over all stages
# ("Verdict: N passed, N failed" is the last line; the exit status is 1 when any stage failed).
# Everything the stages print goes to $BUILD/test-run.log.
#   tests/run_stages.sh all | STAGE...     stages: build tests sanitizer fuzzing windows package
# The build folders come from the environment as the Makefile sets them (BUILD, ASAN_BUILD, ...).
set -u
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
ASAN_BUILD=${ASAN_BUILD:-build-asan}
FUZZ_BUILD=${FUZZ_BUILD:-build-fuzz}
WINDOWS_BUILD=${WINDOWS_BUILD:-build-windows}
RELEASE_BUILD=${RELEASE_BUILD:-build-release}
JOBS=${JOBS:-$(nproc)}
WINDOWS_KEL=$PWD/$WINDOWS_BUILD/kel/kel.exe

# Name, then what the stage does, in the order `all` runs them.
STAGE_TABLE=(
    build     "build of kel, Pelorin, the tools and the tests in $BUILD/"
    tests     "every test of that build but the Windows comparison"
    sanitizer "AddressSanitizer + UndefinedBehaviorSanitizer build and its tests in $ASAN_BUILD/"
    fuzzing   "bounded fuzzing of kel (clang, libFuzzer) in $FUZZ_BUILD/, with the kept findings; kel and its tests checked with clang"
    windows   "kel.exe, pelorin-flash.exe and Pelorin.exe (mingw-w64) under wine64 against the Unix builds"
    package   "Release build, Debian packages and their check in $RELEASE_BUILD/"
)

usage() { sed -n '2,7p' "$0" >&2; exit 2; }
describe() {
    local i
    for ((i = 0; i < ${#STAGE_TABLE[@]}; i += 2)); do
        [ "${STAGE_TABLE[i]}" = "$1" ] && { echo "${STAGE_TABLE[i + 1]}"; return 0; }
    done
    return 1
}

[ $# -gt 0 ] || usage
if [ "$*" = all ]; then
    set --
    for ((i = 0; i < ${#STAGE_TABLE[@]}; i += 2)); do set -- "$@" "${STAGE_TABLE[i]}"; done
fi
for s in "$@"; do describe "$s" >/dev/null || { echo "run_stages.sh: no stage '$s'" >&2; usage; }; done

mkdir -p "$BUILD"
log=$BUILD/test-run.log
out=$BUILD/test-stage.log  # the running stage's output, added to the log when it ends
: >"$log"

duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
say() { echo "$@" | tee -a "$log"; }

# One command of a stage, written to the stage's output with its own output.
step() {
    echo "\$ $*" >>"$out"
    "$@" >>"$out" 2>&1
}

# The stage's tail when a step failed without a test to name (a compiler error, a failed check).
show_tail() {
    say "   last lines of its output:"
    tail -n 25 "$out" | sed 's/^/   | /' | tee -a "$log"
}

# CTest with its failures' output in the log; counts the tests and names the failed ones.
run_ctest() {
    step ctest --output-on-failure --no-tests=error -j"$JOBS" "$@"
    local status=$? summary
    summary=$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$out" | tail -n 1)
    if [ -z "$summary" ]; then
        stage_failed=$((stage_failed + 1))
        show_tail
        return 1
    fi
    set -- $summary
    stage_failed=$((stage_failed + $1))
    stage_passed=$((stage_passed + $6 - $1))
    sed -n '/^The following tests FAILED:/,/^Errors while running/p' "$out" |
        sed -nE 's/^[[:space:]]+[0-9]+ - (.*)$/   FAILED \1/p' | tee -a "$log"
    return "$status"
}

stage_build() {
    step cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_WINDOWS_BINARY="$WINDOWS_KEL" &&
        step cmake --build "$BUILD" -j"$JOBS" || { show_tail; return 1; }
}

# The tests that run Windows builds under wine; the windows stage builds those first.
WINDOWS_TESTS='^(kel|pelorin)\.windows'

stage_tests() {
    run_ctest --test-dir "$BUILD" -E "$WINDOWS_TESTS"
}

stage_sanitizer() {
    { step cmake -S . -B "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=Debug -DKEL_SANITIZE=ON &&
        step cmake --build "$ASAN_BUILD" -j"$JOBS"; } || { show_tail; return 1; }
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_ctest --test-dir "$ASAN_BUILD"
}

# The fuzz build compiles kel's core with clang anyway (for the seed writer), so kel is built there
# too and its tests are read by clang's front end: clang's warnings stop the run as gcc's do. (The
# tests are compiled and run in the gcc builds.)
stage_fuzzing() {
    { CC=clang CXX=clang++ step cmake -S . -B "$FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_FUZZ=ON &&
        step cmake --build "$FUZZ_BUILD" -j"$JOBS" --target kel_fuzz kel_format_fuzz kel kel_tests_clang_check; } ||
        { show_tail; return 1; }
    run_ctest --test-dir "$FUZZ_BUILD" -L fuzz
}

# The comparison runs in one wine session with the prefix $BUILD/wine-prefix (made by its first
# run, about 700 MB); the session's folders in /tmp are removed after it.
stage_windows() {
    { step cmake -S . -B "$WINDOWS_BUILD" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DKEL_WERROR=ON &&
        step cmake --build "$WINDOWS_BUILD" -j"$JOBS" --target kel pelorin-windows &&
        step cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_WINDOWS_BINARY="$WINDOWS_KEL" &&
        step cmake --build "$BUILD" -j"$JOBS" --target kel kel_windows_tests pelorin-flash Pelorin handset-sim; } ||
        { show_tail; return 1; }
    local status=0
    run_ctest --test-dir "$BUILD" -R "$WINDOWS_TESTS" || status=$?
    step tests/windows/wine.sh clean "$BUILD/wine-prefix"
    return "$status"
}

stage_package() {
    { step cmake -S . -B "$RELEASE_BUILD" -DCMAKE_BUILD_TYPE=Release -DKEL_WERROR=ON -DKEL_BUILD_TESTS=OFF &&
        step cmake --build "$RELEASE_BUILD" -j"$JOBS" &&
        step env -C "$RELEASE_BUILD" cpack --config CPackConfig.cmake; } || { show_tail; return 1; }
    if step tests/package/check_package.sh "$RELEASE_BUILD"; then
        stage_passed=$((stage_passed + 1))
        grep '^check_package: ' "$out" | sed 's/^/   /' | tee -a "$log"
    else
        stage_failed=$((stage_failed + 1))
        show_tail
        return 1
    fi
}

say "Test run of $(git log -1 --format='%h %cd' --date=short 2>/dev/null || echo 'this tree'), $# stage(s); the full log: $log"
total_passed=0 total_failed=0 failed_stages="" report=() build_failed=no
run_start=$(date +%s)
n=0
for stage in "$@"; do
    n=$((n + 1))
    say ""
    say "== $n/$# $stage: $(describe "$stage")"
    echo "== $stage" >>"$log"
    : >"$out"
    stage_passed=0 stage_failed=0 not_run=no
    start=$(date +%s)
    if [ "$build_failed" = yes ] && { [ "$stage" = tests ] || [ "$stage" = windows ]; }; then
        stage_failed=1
        status=1
        not_run=yes
    else
        "stage_$stage"
        status=$?
    fi
    secs=$(($(date +%s) - start))
    cat "$out" >>"$log"
    if [ "$not_run" = yes ]; then
        result="not run: the build failed"
    elif [ "$stage_passed" -gt 0 ] || [ "$stage_failed" -gt 0 ]; then
        result="$stage_passed passed, $stage_failed failed"
    else
        result=ok
    fi
    if [ "$status" -ne 0 ] || [ "$stage_failed" -gt 0 ]; then
        [ "$stage_failed" -gt 0 ] || stage_failed=1
        [ "$result" != ok ] || result="FAILED"
        failed_stages="$failed_stages $stage"
        [ "$stage" != build ] || build_failed=yes
    fi
    total_passed=$((total_passed + stage_passed))
    total_failed=$((total_failed + stage_failed))
    say "   $stage: $result in $(duration "$secs")"
    report+=("$(printf '   %-10s %-26s %8s' "$stage" "$result" "$(duration "$secs")")")
done
rm -f "$out"

say ""
say "== Report"
for line in "${report[@]}"; do say "$line"; done
say "   all stages took $(duration $(($(date +%s) - run_start)))"
disk=""
for dir in "$BUILD" "$ASAN_BUILD" "$FUZZ_BUILD" "$WINDOWS_BUILD" "$RELEASE_BUILD"; do
    [ -d "$dir" ] || continue
    disk="$disk, $dir/ $(du -sh "$dir" | cut -f1)"
    prefixes=$(find "$dir" -maxdepth 1 -type d -name 'wine-prefix*' | sort)
    # shellcheck disable=SC2086
    [ -n "$prefixes" ] && disk="$disk (the wine prefixes $(du -sch $prefixes | tail -n 1 | cut -f1) of it)"
done
say "   disk used by the build folders: ${disk#, }, $(du -sch "$BUILD" "$ASAN_BUILD" "$FUZZ_BUILD" "$WINDOWS_BUILD" \
    "$RELEASE_BUILD" 2>/dev/null | tail -n 1 | cut -f1) in all"
say "   the full log: $log"
if [ -z "$failed_stages" ]; then
    say "All stages passed."
else
    say "Failed stages:$failed_stages"
fi
say "Verdict: $total_passed passed, $total_failed failed"
[ -z "$failed_stages" ]

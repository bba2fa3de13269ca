#!/bin/sh
# What `cmake --install` puts under a prefix and what the Debian package holds: the files, a kel
# that runs, a manual page that renders without a warning, declared dependencies that resolve.
#   tests/package/check_package.sh [RELEASE_BUILD_DIR]
set -eu
build=$(cd "${1:-build-release}" && pwd)
work=$(mktemp -d /tmp/kel-package-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }
pass() { echo "check_package: $*"; }

with_pelorin=no
grep -q 'CPACK_COMPONENTS_ALL "[^"]*pelorin' "$build/CPackConfig.cmake" && with_pelorin=yes

kel_files="usr/bin/kel usr/share/man/man1/kel.1.gz usr/share/doc/kel/copyright usr/bin/kel-report usr/share/man/man1/kel-report.1.gz"
# Wireshark's global Lua plugin folder on Debian
kel_files="$kel_files usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/wireshark/plugins/kel.lua"
pelorin_files="usr/bin/Pelorin usr/share/applications/pelorin.desktop usr/share/doc/pelorin/copyright usr/bin/pelorin-flash usr/share/man/man1/pelorin-flash.1.gz"

# kel prints its version line and ends with status 0.
check_kel_runs() {
    "$1" -ver >"$work/ver.txt" || fail "$1 -ver: status $?"
    grep -Eq '^Parser for CP version: KX09002 Parser Built: [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9:]{8}$' \
        "$work/ver.txt" || fail "$1 -ver printed: $(cat "$work/ver.txt")"
}

# kel-report prints its usage text for -h and ends with status 255 (-1).
check_report_runs() {
    status=0
    "$1" -h >"$work/report-usage.txt" || status=$?
    [ "$status" -eq 255 ] || fail "$1 -h: status $status"
    grep -q '^Usage: .*kel-report \[option(s)\] LOG\.\.\.$' "$work/report-usage.txt" ||
        fail "$1 -h printed: $(cat "$work/report-usage.txt")"
}

# ---- the install tree
cmake --install "$build" --prefix "$work/stage/usr" >/dev/null
for f in $kel_files; do [ -f "$work/stage/$f" ] || fail "install: $f missing"; done
if [ "$with_pelorin" = yes ]; then
    for f in $pelorin_files; do [ -f "$work/stage/$f" ] || fail "install: $f missing"; done
fi
[ -x "$work/stage/usr/bin/kel" ] || fail "install: usr/bin/kel is not executable"
check_kel_runs "$work/stage/usr/bin/kel"
check_report_runs "$work/stage/usr/bin/kel-report"
pass "install tree holds $kel_files$([ "$with_pelorin" = yes ] && echo " $pelorin_files")"

# ---- the manual pages: render with no warning, have their sections and every option and status
# check_manpage NAME "OPTION..." "STATUS..."
check_manpage() {
    page="$work/stage/usr/share/man/man1/$1.1.gz"
    MANWIDTH=80 man -l "$page" >"$work/man.txt" 2>"$work/man.err" || fail "man -l $1 failed: $(cat "$work/man.err")"
    [ ! -s "$work/man.err" ] || fail "man -l $1 warned: $(cat "$work/man.err")"
    zcat "$page" | groff -man -ww -z -Tutf8 2>"$work/groff.err"
    [ ! -s "$work/groff.err" ] || fail "groff $1 warned: $(cat "$work/groff.err")"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
        grep -q "^$section\$" "$work/man.txt" || fail "$1 manual page: no $section section"
    done
    for option in $2; do
        grep -Eq -- "^ +([^ ]+, )?$option( |,|\$)" "$work/man.txt" || fail "$1 manual page: option $option not described"
    done
    for status in $3; do
        grep -Eq "^ +$status( |\$)" "$work/man.txt" || fail "$1 manual page: exit status $status not described"
    done
    pass "$1 manual page renders, with every option and exit status"
}
check_manpage kel "-ver -i -o -ini -header -bodyNp -p -sort -t -json -pmpOnly -pm1Only -blog -pcap -h -debug -list -ism" \
    "0 255 254 253 251"
check_manpage kel-report "-ini -sort -o --csv -h" "0 255 254 253 252"

# ---- the Debian package
set -- "$build"/kel_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one kel_*.deb in $build, found: $*"
deb=$1
[ "$(dpkg-deb -f "$deb" Package)" = kel ] || fail "$deb: package name $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6; do
    echo "$depends" | grep -q "$lib" || fail "$deb: Depends ($depends) lacks $lib"
done
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./||' >"$work/contents.txt"
for f in $kel_files; do grep -qx "$f" "$work/contents.txt" || fail "$deb: $f missing"; done
dpkg-deb -x "$deb" "$work/deb"
check_kel_runs "$work/deb/usr/bin/kel"
check_report_runs "$work/deb/usr/bin/kel-report"
# The charts need gnuplot at run time; the package recommends it.
dpkg-deb -f "$deb" Recommends | grep -q gnuplot-nox || fail "$deb: Recommends lacks gnuplot-nox"
# Its dependencies resolve on this system, as `apt install ./kel_*.deb` would need them to.
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.txt" 2>&1 ||
    fail "apt-get install --simulate $deb: $(cat "$work/apt.txt")"
grep -q '^Inst kel ' "$work/apt.txt" || fail "apt-get would not install kel: $(cat "$work/apt.txt")"
if [ "$with_pelorin" = yes ]; then
    set -- "$build"/pelorin_*.deb
    [ -f "$1" ] || fail "no pelorin_*.deb in $build"
    dpkg-deb -c "$1" | awk '{ print $NF }' | sed 's|^\./||' >"$work/contents.txt"
    for f in $pelorin_files; do grep -qx "$f" "$work/contents.txt" || fail "$1: $f missing"; done
fi
pass "$(basename "$deb") (Depends: $depends) holds its files, installs, and its kel runs"

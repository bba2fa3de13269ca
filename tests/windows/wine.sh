#!/bin/sh
# Runs the Windows build under wine64 with a prefix of the build tree's own, never ~/.wine:
#   tests/windows/wine.sh run PREFIX PROGRAM [ARG...]   make the prefix quietly if needed, then run
#   tests/windows/wine.sh clean PREFIX                  stop its wineserver, remove its /tmp folders
# Making a prefix prints a harmless complaint about the 32-bit rundll32.exe (no 32-bit wine is
# installed); it goes to PREFIX.log instead of the terminal.
set -eu
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ $# -ge 2 ] || { sed -n '2,6p' "$0" >&2; exit 2; }
action=$1
mkdir -p "$2"
WINEPREFIX=$(cd "$2" && pwd)
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
shift 2

case $action in
run)
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        "$wine" wineboot --init >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log" >&2; exit 1; }
    fi
    exec "$wine" "$@"
    ;;
clean)
    "$wineserver" -k >/dev/null 2>&1 || true
    # Each wine session leaves /tmp/wine-XXXXXX/server-DEVICE-INODE, named after the prefix folder.
    server=server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
    for dir in /tmp/wine-*/"$server"; do
        [ -d "$dir" ] || continue
        rm -rf "$dir"
        rmdir "$(dirname "$dir")" 2>/dev/null || true
    done
    ;;
*)
    sed -n '2,6p' "$0" >&2
    exit 2
    ;;
esac

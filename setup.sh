#!/bin/sh
# Installs the Debian packages that the project needs and that are missing (packages.txt), as root
# on a bare Debian 12; it needs nothing but what such a system has.
#   ./setup.sh                  what building and running needs (make among it)
#   ./setup.sh test windows     also what the test command needs
set -e
cd "$(dirname "$0")"
[ $# -gt 0 ] || set -- build

wanted=""
for group in build "$@"; do
    wanted="$wanted $(awk -v g="$group" '!/^#/ && NF >= 2 && $2 == g { print $1 }' packages.txt)"
done

missing=""
for p in $wanted; do
    case " $missing " in *" $p "*) continue ;; esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
if [ "$(id -u)" -ne 0 ]; then
    echo "setup.sh: installing packages needs root (run it as root, or install them by hand)" >&2
    exit 1
fi
apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing

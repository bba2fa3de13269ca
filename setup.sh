#!/bin/sh
# Installs the Debian packages that the project needs and that are missing (packages.txt), as root
# on a bare Debian 12; it needs nothing but what such a system has.
#   ./setup.sh                  what building and running kel needs (make among it): group kel
#   ./setup.sh GROUP...         group kel and these groups (pelorin, test, package, windows, ...)
#   ./setup.sh all              every package of the list
set -e
cd "$(dirname "$0")"

for group in "$@"; do
    [ "$group" = all ] || awk -v g="$group" '!/^#/ && $2 == g { found = 1 } END { exit !found }' packages.txt || {
        echo "setup.sh: packages.txt has no group '$group'" >&2
        exit 2
    }
done

# The package names of the groups asked for (kel always among them), each once.
wanted=$(awk -v groups="kel $*" '
    BEGIN { n = split(groups, g, " "); for (i = 1; i <= n; i++) want[g[i]] = 1 }
    /^#/ || NF < 2 { next }
    (want["all"] || want[$2]) && !seen[$1]++ { print $1 }' packages.txt)

missing=""
for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
if [ "$(id -u)" -ne 0 ]; then
    echo "setup.sh: installing packages needs root (run it as root, or install them by hand)" >&2
    exit 1
fi
apt-get update -qq
# tshark's package asks whether ordinary users may capture; answer no beforehand so it never prompts.
case " $missing " in
*" tshark "*) echo "wireshark-common wireshark-common/install-setuid boolean false" | debconf-set-selections ;;
esac
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing

#!/bin/bash
# Ends the wine session of a prefix and removes the server's socket folder that wine leaves in
# /tmp (/tmp/wine-XXXXXX/server-<device>-<inode of the prefix>), with its parent once empty.
#   end_wine_session.sh WINESERVER PREFIX
wineserver=$1 prefix=$2
WINEPREFIX=$prefix "$wineserver" -k >/dev/null 2>&1
WINEPREFIX=$prefix "$wineserver" -w >/dev/null 2>&1
[ -d "$prefix" ] || exit 0
id=$(printf 'server-%x-%x' "0x$(stat -c %D "$prefix")" "$(stat -c %i "$prefix")")
for folder in /tmp/wine-*/"$id"; do
    [ -d "$folder" ] || continue
    rm -rf "$folder"
    rmdir "$(dirname "$folder")" 2>/dev/null
done
exit 0

#!/bin/bash
# check-exports.sh OBJDUMP DLL LIST: the DLL exports exactly the names in LIST.
set -e
objdump=$1 dll=$2 list=$3
actual=$(mktemp) expected=$(mktemp)
trap 'rm -f "$actual" "$expected"' EXIT
"$objdump" -p "$dll" | awk '/\[Ordinal\/Name Pointer\] Table/{on=1;next} on&&/^\t\[/{print $NF;next} on&&!/^\t/{on=0}' | sort > "$actual"
grep -v '^\s*\(#\|$\)' "$list" | sort > "$expected"
if ! diff -u "$expected" "$actual"; then
  echo "exports of $(basename "$dll") differ from $(basename "$list")"; exit 1
fi
echo "$(wc -l < "$actual") exports match"

#!/bin/bash
# check-imports.sh OBJDUMP DLL MODULE LIST [INCLUDES]: the DLL imports from
# MODULE exactly the names in LIST (with INCLUDES: at least those names).
set -e
objdump=$1 dll=$2 module=$3 list=$4 mode=$5
actual=$(mktemp) expected=$(mktemp)
trap 'rm -f "$actual" "$expected"' EXIT
"$objdump" -p "$dll" | awk -v m="$module" '
  /DLL Name:/ { on = (tolower($3) == tolower(m)); next }
  on && /^\t[0-9a-f]+[ \t]+[0-9]+ +[A-Za-z_]/ { print $NF }' | sort -u > "$actual"
grep -v '^\s*\(#\|$\)' "$list" | sort > "$expected"
if [ "$mode" = INCLUDES ]; then
  missing=$(comm -23 "$expected" "$actual")
  if [ -n "$missing" ]; then
    echo "$(basename "$dll") does not import from $module:"; echo "$missing"; exit 1
  fi
  echo "$(wc -l < "$expected") imports from $module present"
  exit 0
fi
if ! diff -u "$expected" "$actual"; then
  echo "imports of $(basename "$dll") from $module differ from $(basename "$list")"; exit 1
fi
echo "$(wc -l < "$actual") imports from $module match"

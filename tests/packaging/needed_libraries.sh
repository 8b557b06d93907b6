#!/usr/bin/env bash
# The Linux program needs the C library alone at run time, and loads it dynamically, so that a
# preloaded library (such as a faked clock) still reaches it.
#   needed_libraries.sh PROGRAM FAKETIME_LIBRARY (empty where the build did not find it)
source "$(dirname "$0")/common.sh"
program=$1
faketime_library=$2
require_tool readelf binutils

needed=$(readelf -d "$program" | awk '/\(NEEDED\)/ { gsub(/[][]/, "", $NF); print $NF }')
echo "NEEDED: $(echo $needed)"
for library in $needed; do
  case $library in
    libstdc++.so* | libgcc_s.so*) fail "$program needs $library at run time" ;;
  esac
done
grep -qx 'libc.so.6' <<<"$needed" || fail "$program does not load the C library dynamically"
readelf -l "$program" | grep -q 'Requesting program interpreter' ||
  fail "$program has no program interpreter: it is linked statically"

# The preload really reaches the clock: runs far enough apart to draw differently write the same
# bytes when the clock is faked.
require_tool "${faketime_library:-libfaketime.so.1}" faketime
make_scratch
for run in 1 2 3; do
  FAKETIME="@2026-01-01 12:34:56.78" TZ=UTC LD_PRELOAD="$faketime_library" \
    ASAN_OPTIONS=verify_asan_link_order=0 "$program" >"$scratch/run$run.out"
  sleep 0.05
done
cmp -s "$scratch/run1.out" "$scratch/run2.out" && cmp -s "$scratch/run1.out" "$scratch/run3.out" ||
  fail "a faked clock did not reach $program"

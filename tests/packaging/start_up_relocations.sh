#!/usr/bin/env bash
# The quotation table is read-only data that the position-independent program does not relocate
# at start: it holds offsets, not pointers. What the loader still relocates (vtables, a few
# constant strings) is a few dozen places; a table of pointers would add one for every line.
#   start_up_relocations.sh PROGRAM
source "$(dirname "$0")/common.sh"
program=$1
require_tool readelf binutils

readonly kMostRelocations=100
readelf -h "$program" | grep -q 'DYN (Position-Independent Executable' ||
  fail "$program is not position-independent"
count=$(readelf -r -W "$program" | grep -c '_RELATIVE' || true)
echo "relative relocations: $count"
[ "$count" -le "$kMostRelocations" ] ||
  fail "$program has $count relocations to make at start, more than $kMostRelocations: does the quotation table hold pointers again?"

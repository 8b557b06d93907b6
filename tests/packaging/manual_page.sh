#!/usr/bin/env bash
# The installed manual page formats without a single warning and has the sections a reader looks
# for.
#   manual_page.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
build=$1
require_tool groff groff-base
make_scratch

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
page=$scratch/quipfolio.6
zcat "$scratch/prefix/share/man/man6/quipfolio.6.gz" >"$page"

groff -man -ww -z "$page" 2>"$scratch/warnings" || fail "groff failed: $(cat "$scratch/warnings")"
[ ! -s "$scratch/warnings" ] || fail "groff warns: $(cat "$scratch/warnings")"

for section in NAME SYNOPSIS DESCRIPTION ENVIRONMENT '"EXIT STATUS"' FILES; do
  grep -qx "\.SH $section" "$page" || fail "the manual page has no $section section"
done
grep -q '^\.B NO87' "$page" || fail "the manual page does not describe NO87"

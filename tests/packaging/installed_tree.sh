#!/usr/bin/env bash
# `cmake --install` puts every file where GNUInstallDirs says, and the installed program runs.
#   installed_tree.sh BUILD_DIR WITH_DOS_PROGRAM(0|1)
source "$(dirname "$0")/common.sh"
build=$1
with_dos_program=$2
make_scratch

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
  fail "cmake --install failed: $(cat "$scratch/install.log")"

files=(bin/quipfolio share/man/man1/quipfolio.1 share/doc/quipfolio/README.md
  share/doc/quipfolio/copyright share/doc/quipfolio/changelog)
if [ "$with_dos_program" = 1 ]; then files+=(share/quipfolio/QUIP.COM); fi
check_files_present "$prefix" "${files[@]}"
[ -x "$prefix/bin/quipfolio" ] || fail "bin/quipfolio is not executable"

# The manual page names the DOS program where this install put it.
grep -qF "$prefix/share/quipfolio/QUIP.COM" "$prefix/share/man/man1/quipfolio.1" ||
  fail "the manual page does not name $prefix/share/quipfolio/QUIP.COM"
! grep -q '@[A-Z_]*@' "$prefix/share/man/man1/quipfolio.1" ||
  fail "the manual page has an unfilled placeholder: $(grep '@[A-Z_]*@' "$prefix/share/man/man1/quipfolio.1")"

check_installed_program_runs "$prefix/bin/quipfolio"

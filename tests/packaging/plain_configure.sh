#!/usr/bin/env bash
# A plain configure, without presets: no build type means Release; without GoogleTest the tests are
# left out instead of failing the configure; and a compiler that cannot make QUIP.COM yet is asked
# again at the next configure, which then builds it (only success is remembered).
#   plain_configure.sh SOURCE_DIR CXX_COMPILER
source "$(dirname "$0")/common.sh"
source_dir=$1
compiler=$2
require_tool ninja ninja-build
make_scratch

# The compiler, failing in 16-bit mode while NO_MULTILIB is set, as g++ does without g++-multilib.
cat >"$scratch/c++" <<EOF
#!/bin/sh
if [ -n "\${NO_MULTILIB:-}" ]; then
  for argument in "\$@"; do
    if [ "\$argument" = -m16 ]; then echo "no headers for -m16" >&2; exit 1; fi
  done
fi
exec "$compiler" "\$@"
EOF
chmod +x "$scratch/c++"

build=$scratch/build
NO_MULTILIB=1 cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$scratch/c++" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$scratch/first.log" 2>&1 ||
  fail "the plain configure without GoogleTest failed: $(tail -20 "$scratch/first.log")"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
[ "$build_type" = Release ] || fail "a build without a type is '$build_type', not Release"
tests=$(cd "$build" && ctest -N | sed -n 's/^Total Tests: //p')
[ "$tests" = 0 ] || fail "$tests tests were set up without GoogleTest"
grep -q 'g++-multilib' "$scratch/first.log" || fail "the warning does not name g++-multilib"
builds_quip_com() { grep -q '^build QUIP\.COM ' "$build/build.ninja"; }
! builds_quip_com || fail "QUIP.COM is set up to be built by a compiler that cannot make it"

cmake "$build" >"$scratch/second.log" 2>&1 ||
  fail "the second configure failed: $(tail -20 "$scratch/second.log")"
builds_quip_com || fail "QUIP.COM is not built once the compiler can make it"
! grep -q 'g++-multilib' "$scratch/second.log" || fail "the second configure still warns"

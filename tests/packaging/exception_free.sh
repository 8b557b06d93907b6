#!/usr/bin/env bash
# The Linux program carries none of the C++ exception machinery. The code is built without
# exceptions, but one range-checked call from the standard library (string_view::substr, at(),
# optional::value()) links in the throwing code, the unwinder and their static set-up: three
# times the size, and a start-up far over the benchmark's target.
#   exception_free.sh PROGRAM
source "$(dirname "$0")/common.sh"
program=$1
require_tool nm binutils

symbols=$(nm "$program")
found=$(grep -E ' [A-Za-z] .*(__gxx_personality_v0|__cxa_throw|_ZSt[0-9]+__throw_[a-z_]+)' \
  <<<"$symbols" || true)
[ -z "$found" ] || fail "$program carries exception machinery: $(head -5 <<<"$found" | c++filt)"
grep -q ' T main$' <<<"$symbols" || fail "no symbols in $program to check"

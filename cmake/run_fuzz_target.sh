#!/usr/bin/env bash
# Runs a libFuzzer target for a while from its seed corpus; what it finds stays in a scratch
# corpus, so the seeds in the tree are never written.
#   run_fuzz_target.sh <program or ""> <seed corpus> <seconds> [libFuzzer options...]
set -euo pipefail
program=$1 seeds=$2 seconds=$3
shift 3

if [ -z "$program" ]; then
  message="clang++ with libFuzzer (Debian packages clang-14 libclang-rt-14-dev)"
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $message is required under CI: not found" >&2
    exit 1
  fi
  echo "SKIP: $message not found: the fuzz target was not built" >&2
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A finding is written to the working folder as crash-<hash>: keep it beside the program.
cd "$(dirname "$program")"
# libFuzzer's own status for a finding is 77, which would read as a skip.
"$program" -max_total_time="$seconds" -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 \
  "$@" "$scratch" "$seeds"

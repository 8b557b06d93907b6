#!/usr/bin/env bash
# Without dpkg-shlibdeps, cpack stops and names it, instead of making a package without Depends.
# The program is hidden in a mount namespace of the test's own (which needs root), behind a file
# that cannot be run, as if dpkg-dev were not installed.
#   package_needs_shlibdeps.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
build=$1
require_package_tools
require_tool unshare util-linux
make_scratch

shlibdeps=$(command -v dpkg-shlibdeps)
if ! unshare --mount true 2>/dev/null; then
  if [ "${CI:-}" = true ]; then fail "unshare --mount needs root, which CI has"; fi
  echo "SKIP: unshare --mount needs root" >&2
  exit "$kSkipStatus"
fi
status=0
unshare --mount bash -c 'mount --bind /dev/null "$1" && cd "$2" && cpack -G DEB -B "$3"' \
  hide "$shlibdeps" "$build" "$scratch/package" >"$scratch/cpack.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "cpack made a package without dpkg-shlibdeps: $(cat "$scratch/cpack.log")"
grep -q 'dpkg-shlibdeps' "$scratch/cpack.log" && grep -q 'dpkg-dev' "$scratch/cpack.log" ||
  fail "cpack's error does not name dpkg-shlibdeps and dpkg-dev: $(cat "$scratch/cpack.log")"
[ -z "$(find "$scratch/package" -name '*.deb' 2>/dev/null)" ] || fail "cpack left a package behind"

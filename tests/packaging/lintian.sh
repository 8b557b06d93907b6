#!/usr/bin/env bash
# lintian finds no error in the Debian package.
#   lintian.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
build=$1
require_tool lintian lintian
require_tool dpkg-shlibdeps dpkg-dev
require_tool file file
make_scratch

(cd "$build" && cpack -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$scratch/cpack.log")"
package=$(find "$scratch/package" -maxdepth 1 -name 'quipfolio_*.deb')
[ -n "$package" ] || fail "cpack made no quipfolio_*.deb"

status=0
lintian --no-cfg --fail-on error "$package" >"$scratch/lintian.log" 2>&1 || status=$?
cat "$scratch/lintian.log"
! grep -q '^E:' "$scratch/lintian.log" || fail "lintian reports errors"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"

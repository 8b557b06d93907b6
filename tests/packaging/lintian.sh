#!/usr/bin/env bash
# lintian has nothing at all to say about the Debian package, not even pedantic or informational
# tags.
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

# --allow-root only quiets the warning about being run as root, as the tests may be.
status=0
lintian --no-cfg --allow-root --pedantic -I "$package" >"$scratch/lintian.log" 2>&1 || status=$?
[ ! -s "$scratch/lintian.log" ] || fail "lintian reports: $(cat "$scratch/lintian.log")"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"

#!/usr/bin/env bash
# The Debian package from `cpack -G DEB` carries the right metadata, and its files are exactly the
# stripped install under /usr (`cmake --install --strip`), byte for byte; the program runs from a
# root the package was unpacked into (the machine's own packages are not touched).
#   debian_package.sh BUILD_DIR WITH_DOS_PROGRAM(0|1) WITH_WINDOWS_PROGRAM(0|1) WINDOWS_ZIP
source "$(dirname "$0")/common.sh"
build=$1
with_dos_program=$2
with_windows_program=$3
windows_zip=$4
require_tool dpkg-deb dpkg
require_tool dpkg-shlibdeps dpkg-dev
require_tool file file
make_scratch

(cd "$build" && cpack -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$scratch/cpack.log")"
package=$(find "$scratch/package" -maxdepth 1 -name 'quipfolio_*.deb')
[ -n "$package" ] || fail "cpack made no quipfolio_*.deb: $(cat "$scratch/cpack.log")"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = quipfolio ] || fail "Package: $(field Package)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description | tail -n +2)" ] || fail "the description has no long part"
[[ "$(field Depends)" =~ ^libc6(\ \(\>=\ [0-9.]+\))?$ ]] || fail "Depends: $(field Depends)"

root=$scratch/root
dpkg-deb -x "$package" "$root"
files=(usr/games/quipfolio usr/share/man/man6/quipfolio.6.gz usr/share/doc/quipfolio/README.md
  usr/share/doc/quipfolio/copyright usr/share/doc/quipfolio/changelog.gz usr/share/lintian/overrides/quipfolio)
if [ "$with_dos_program" = 1 ]; then
  files+=(usr/share/quipfolio/QUIP.COM usr/share/quipfolio/QUIP.ZIP)
fi
if [ "$with_windows_program" = 1 ]; then
  files+=("usr/share/quipfolio/${windows_zip##*/}")
fi
check_files_present "$root" "${files[@]}"
zcat "$root/usr/share/man/man6/quipfolio.6.gz" | grep -qF /usr/share/quipfolio/QUIP.COM ||
  fail "the packaged manual page does not name /usr/share/quipfolio/QUIP.COM"

installed=$scratch/installed
DESTDIR=$installed cmake --install "$build" --prefix /usr --strip >"$scratch/install.log" ||
  fail "cmake --install --strip failed: $(cat "$scratch/install.log")"
list_files() { (cd "$1" && find . -type f | sort); }
diff <(list_files "$installed") <(list_files "$root") >"$scratch/lists.diff" ||
  fail "the package's files (>) are not those of the stripped install (<): $(cat "$scratch/lists.diff")"
while read -r path; do
  cmp -s "$installed/$path" "$root/$path" || fail "$path differs between the package and the install"
done < <(list_files "$root")

check_installed_program_runs "$root/usr/games/quipfolio"

#!/usr/bin/env bash
# QUIP.ZIP is laid out as a FreeDOS package: APPINFO/QUIP.LSM, BIN/QUIP.COM (the one the build
# made) and DOC/QUIP/ with the DOS README and the licence as DOS text, every name 8.3 and upper case.
# Unpacked, its QUIP.COM runs in DOSBox from the path, as an installed package's would.
#   freedos_package.sh QUIP_ZIP QUIP_COM VERSION README DOSBOX DOSBOX_CONFIG
source "$(dirname "$0")/common.sh"
zip=$1
built_program=$2
version=$3
readme=$4
dosbox=$5
dosbox_config=$6
require_tool "$zip" g++-multilib
require_tool iconv libc-bin
require_tool "${dosbox:-dosbox}" dosbox
make_scratch

names=$(cmake -E tar tf "$zip") || fail "cannot list $zip"
while read -r name; do
  IFS=/ read -ra parts <<<"${name%/}"
  for part in "${parts[@]}"; do
    [[ "$part" =~ ^[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?$ ]] ||
      fail "$name: $part is not an upper-case 8.3 name"
  done
done <<<"$names"
files=$(grep -v '/$' <<<"$names" | sort)
expected=$(printf '%s\n' APPINFO/QUIP.LSM BIN/QUIP.COM DOC/QUIP/LICENSE.TXT DOC/QUIP/README.TXT)
[ "$files" = "$expected" ] || fail "QUIP.ZIP holds $(echo $files), not $(echo $expected)"

drive=$scratch/c
mkdir "$drive"
(cd "$drive" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
cmp -s "$built_program" "$drive/BIN/QUIP.COM" || fail "BIN/QUIP.COM is not the QUIP.COM the build made"

lsm=$drive/APPINFO/QUIP.LSM
check_crlf_text "$lsm"
[ "$(head -1 "$lsm")" = $'Begin3\r' ] || fail "QUIP.LSM does not begin with Begin3"
[ "$(tail -1 "$lsm")" = $'End\r' ] || fail "QUIP.LSM does not end with End"
lsm_field() { sed -n "s/^$1: *\(.*[^ ]\) *\r\$/\1/p" "$lsm"; }
for field in Title Version Entered-date Description Keywords Author Maintained-by Platforms \
  Copying-policy; do
  [ -n "$(lsm_field "$field")" ] || fail "QUIP.LSM has no $field"
done
! grep -qi 'example\.' "$lsm" || fail "QUIP.LSM gives a made-up address: $(grep -i 'example\.' "$lsm")"
[ "$(lsm_field Version)" = "$version" ] || fail "QUIP.LSM has Version $(lsm_field Version), not $version"
[[ "$(lsm_field Entered-date)" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] ||
  fail "QUIP.LSM's Entered-date is not YYYY-MM-DD: $(lsm_field Entered-date)"

# The README is the one written for DOS, in code page 437 (the character set DOS shows) with
# CR LF ends, in lines that TYPE shows whole on an 80-column screen.
check_crlf_text "$drive/DOC/QUIP/README.TXT"
tr -d '\r' <"$drive/DOC/QUIP/README.TXT" | iconv -f CP437 -t UTF-8 >"$scratch/readme.utf8"
cmp -s "$readme" "$scratch/readme.utf8" ||
  fail "DOC/QUIP/README.TXT is not $readme: $(diff "$readme" "$scratch/readme.utf8" | head -5)"
wide=$(tr -d '\r' <"$drive/DOC/QUIP/README.TXT" | awk 'length($0) > 79 { print NR ": " $0 }')
[ -z "$wide" ] || fail "README.TXT has lines wider than 79 columns: $wide"
for topic in 'QUIP > ' NO87 ERRORLEVEL 80386 KB; do
  grep -qF "$topic" "$scratch/readme.utf8" || fail "README.TXT says nothing of $topic"
done
check_licence_text "$drive/DOC/QUIP/LICENSE.TXT"

# DOSBox, headless, with its settings kept in the scratch folder; it always exits with 0, so the
# batch file leaves a marker when it has run to its end.
printf '@echo off\r\nset PATH=C:\\BIN\r\nQUIP > OUT.TXT\r\necho done> DONE.TXT\r\n' >"$drive/RUN.BAT"
status=0
HOME=$scratch SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$dosbox" \
  -conf "$dosbox_config" -c "mount c \"$drive\"" -c "c:" -c "CALL RUN.BAT" -c "exit" \
  </dev/null >"$scratch/dosbox.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "DOSBox did not end normally (status $status): $(tail -5 "$scratch/dosbox.log")"
[ -f "$drive/DONE.TXT" ] || fail "the batch file did not run to its end: $(tail -5 "$scratch/dosbox.log")"
check_run_output "$drive/OUT.TXT" "QUIP.COM from QUIP.ZIP"

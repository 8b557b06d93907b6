#!/usr/bin/env bash
# Makes the build's Debian package once, for the tests that look at it (a CTest fixture).
#   make_debian_package.sh BUILD_DIR PACKAGE_DIR
source "$(dirname "$0")/common.sh"
require_package_tools
make_debian_package "$1" "$2" >/dev/null

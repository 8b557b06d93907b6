# Read by cpack before it makes a package.
cmake_policy(VERSION 3.25)

if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(QUIP_SHLIBDEPS dpkg-shlibdeps)
  if(NOT QUIP_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps finds what the package depends on: install the Debian "
                        "package dpkg-dev (apt-get install dpkg-dev, or .ci/install-packages "
                        "package)")
  endif()
endif()

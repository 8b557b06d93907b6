# libFuzzer targets, built by Debian's clang beside the g++ build of everything else.
#
# quip_add_fuzz_target(<name> SOURCES <files...> CORPUS <dir> [SECONDS <n>])
# builds build/<preset>/fuzz/<name> from SOURCES (one of them defines LLVMFuzzerTestOneInput) and
# adds the CTest test fuzz.<name>: a run of SECONDS (default 10) from the seed corpus in CORPUS.
# bench/fuzz runs the same targets for longer. Where clang or its fuzzer run-time is missing
# nothing is built, and the test is skipped, or fails under CI (CI=true).

find_program(QUIP_CLANGXX NAMES clang++-14 clang++ DOC "clang++ with libFuzzer, for fuzz targets")
set(QUIP_FUZZ_FLAGS
  ${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION}
  -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
quip_warning_flags(QUIP_FUZZ_WARNINGS)
set(QUIP_FUZZ_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run_fuzz_target.sh)
# One line per target, "program seeds", for bench/fuzz.
set(QUIP_FUZZ_LIST ${PROJECT_BINARY_DIR}/fuzz/targets.txt)
file(WRITE ${QUIP_FUZZ_LIST} "")

# Debian's clang comes without its run-time libraries (libclang-rt-14-dev). Only success is cached,
# so that the first configure after installing them builds the targets.
if(QUIP_CLANGXX AND NOT QUIP_FUZZ_COMPILER_WORKS)
  set(probe ${PROJECT_BINARY_DIR}/fuzz_probe.cpp)
  file(WRITE ${probe} "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
  execute_process(
    COMMAND ${QUIP_CLANGXX} ${QUIP_FUZZ_FLAGS} ${probe} -o ${PROJECT_BINARY_DIR}/fuzz_probe
    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(QUIP_FUZZ_COMPILER_WORKS ON CACHE INTERNAL "clang++ links -fsanitize=fuzzer")
  endif()
endif()
if(BUILD_TESTING AND NOT QUIP_FUZZ_COMPILER_WORKS)
  message(STATUS "Fuzz targets are not built: clang++ with libFuzzer not found (Debian packages "
                 "clang-14 libclang-rt-14-dev); their tests are skipped, and fail under CI")
endif()

function(quip_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS;SECONDS" "SOURCES" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 10)
  endif()
  cmake_path(ABSOLUTE_PATH ARG_CORPUS BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set(program ${PROJECT_BINARY_DIR}/fuzz/${name})
  if(QUIP_FUZZ_COMPILER_WORKS)
    set(sources)
    foreach(source IN LISTS ARG_SOURCES)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND sources ${source})
    endforeach()
    quip_compile_objects(objects
      WORK ${PROJECT_BINARY_DIR}/fuzz/${name}.dir COMPILER ${QUIP_CLANGXX} SUFFIX .o
      FOR "fuzz target ${name}"
      FLAGS ${QUIP_FUZZ_FLAGS} ${QUIP_FUZZ_WARNINGS}
      SOURCES ${sources})
    add_custom_command(OUTPUT ${program}
      COMMAND ${QUIP_CLANGXX} ${QUIP_FUZZ_FLAGS} ${objects} -o ${program}
      DEPENDS ${objects}
      COMMENT "Linking fuzz target ${name}" VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${program})
    file(APPEND ${QUIP_FUZZ_LIST} "${program} ${ARG_CORPUS}\n")
  else()
    set(program "")
  endif()
  add_test(NAME fuzz.${name}
    COMMAND bash ${QUIP_FUZZ_RUNNER} "${program}" ${ARG_CORPUS} ${ARG_SECONDS})
  math(EXPR timeout "${ARG_SECONDS} + 60")
  set_tests_properties(fuzz.${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${timeout}
    LABELS fuzz)
endfunction()

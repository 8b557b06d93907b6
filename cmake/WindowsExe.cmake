# Windows console programs from Debian's MinGW-w64 cross compiler, linked statically.
#
# quip_add_windows_program(<name> OUTPUT <file> SOURCES <files...>)
# builds <file> with a custom target <name>; sources are C++ (.cpp).
#
# The win32 thread model, deliberately: the programs have one thread and use no standard thread,
# so nothing of the POSIX threads emulation (winpthreads) comes into them.
find_program(QUIP_MINGW_CXX NAMES x86_64-w64-mingw32-g++-win32
  DOC "MinGW-w64 C++ cross compiler for 64-bit Windows, win32 thread model")
find_program(QUIP_MINGW_OBJDUMP NAMES x86_64-w64-mingw32-objdump
  DOC "objdump for 64-bit Windows programs")

# The language standard is the Linux build's, in the compiler's own spelling of it.
set(QUIP_WINDOWS_FLAGS
  ${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION}
  -O2 -fno-exceptions -fno-rtti -ffunction-sections -fdata-sections
  -DWIN32_LEAN_AND_MEAN -DNOMINMAX)
# No MinGW run-time DLL beside the program, no symbols in it, and the same bytes from the same
# sources (no link time stamp in the header).
set(QUIP_WINDOWS_LINK_FLAGS -static -s -Wl,--gc-sections -Wl,--no-insert-timestamp)

quip_warning_flags(QUIP_WINDOWS_WARNINGS)

option(QUIP_BUILD_WINDOWS "Build quipfolio.exe and its zip where the cross compiler is installed" ON)

# Only success is cached, so that the first configure after installing the compiler builds it.
if(QUIP_BUILD_WINDOWS AND QUIP_MINGW_CXX AND NOT QUIP_WINDOWS_COMPILER_WORKS)
  set(probe ${PROJECT_BINARY_DIR}/windows_probe.cpp)
  file(WRITE ${probe} "#include <windows.h>\n#include <string_view>\nint main() { std::string_view s = \"x\"; DWORD n; return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), s.data(), 1, &n, nullptr) ? 0 : 1; }\n")
  execute_process(
    COMMAND ${QUIP_MINGW_CXX} ${QUIP_WINDOWS_FLAGS} ${QUIP_WINDOWS_LINK_FLAGS} ${probe}
            -o ${PROJECT_BINARY_DIR}/windows_probe.exe
    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(QUIP_WINDOWS_COMPILER_WORKS ON CACHE INTERNAL "MinGW-w64 builds static Windows programs")
  endif()
endif()
if(NOT QUIP_BUILD_WINDOWS)
  message(STATUS "quipfolio.exe is not built: QUIP_BUILD_WINDOWS is OFF")
elseif(NOT QUIP_WINDOWS_COMPILER_WORKS)
  message(WARNING "quipfolio.exe is not built: no working x86_64-w64-mingw32-g++-win32. Install "
                  "the Debian package g++-mingw-w64-x86-64 (apt-get install "
                  "g++-mingw-w64-x86-64), then configure again (cmake -S ${PROJECT_SOURCE_DIR} "
                  "-B ${PROJECT_BINARY_DIR}).")
endif()

function(quip_add_windows_program name)
  cmake_parse_arguments(ARG "" "OUTPUT" "SOURCES" ${ARGN})
  if(NOT QUIP_BUILD_WINDOWS OR NOT QUIP_WINDOWS_COMPILER_WORKS)
    return()
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.windows)
  quip_compile_objects(objects
    WORK ${work} COMPILER ${QUIP_MINGW_CXX} SUFFIX .obj FOR Windows
    FLAGS ${QUIP_WINDOWS_FLAGS} ${QUIP_WINDOWS_WARNINGS}
    SOURCES ${ARG_SOURCES})
  # The target depends on a mark beside the program: a dependency named like an executable
  # target with .exe after it (quipfolio.exe) would be taken for that target.
  set(mark ${work}/linked)
  add_custom_command(
    OUTPUT ${ARG_OUTPUT} ${mark}
    COMMAND ${QUIP_MINGW_CXX} ${QUIP_WINDOWS_LINK_FLAGS} -o ${ARG_OUTPUT} ${objects}
    COMMAND ${CMAKE_COMMAND} -E touch ${mark}
    DEPENDS ${objects}
    COMMENT "Linking ${ARG_OUTPUT}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${mark})
  # For rules that take the program as a file: the mark, for the reason above.
  set_target_properties(${name} PROPERTIES QUIP_LINK_MARK ${mark})
endfunction()

# The licence as plain text, from the Debian copyright file: the holder from the Files paragraph,
# then the text of the stand-alone License paragraph with its continuation marks taken off.
function(licence_text copyright_file out)
  file(READ "${copyright_file}" copyright)
  if(NOT copyright MATCHES "\nCopyright: ([^\n]+)\n")
    message(FATAL_ERROR "${copyright_file} has no Copyright field")
  endif()
  set(holder "${CMAKE_MATCH_1}")
  if(NOT copyright MATCHES "\n\nLicense: [^\n]+\n(( [^\n]*\n)+)")
    message(FATAL_ERROR "${copyright_file} has no stand-alone License paragraph")
  endif()
  # A line of " ." is an empty line; every other line loses its one leading space. Two passes
  # of the first, as a match takes the line end that the next empty line begins with.
  set(body "\n${CMAKE_MATCH_1}")
  string(REPLACE "\n .\n" "\n\n" body "${body}")
  string(REPLACE "\n .\n" "\n\n" body "${body}")
  string(REPLACE "\n " "\n" body "${body}")
  set(${out} "Copyright ${holder}\n${body}" PARENT_SCOPE)
endfunction()

# Text with CR LF line ends, whatever the source had, as DOS and Windows read it.
function(write_crlf_text path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${path}" "${text}")
endfunction()

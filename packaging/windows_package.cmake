# The zip for Windows users, quipfolio-VERSION-windows.zip, made wherever quipfolio.exe is built,
# and installed beside the FreeDOS package.
if(TARGET quip_exe)
  if(NOT QUIP_ZIP)
    message(FATAL_ERROR "zip makes the Windows zip: install the Debian package zip (apt-get "
                        "install zip), or leave the Windows program out with "
                        "-DQUIP_BUILD_WINDOWS=OFF")
  endif()
  set(script ${CMAKE_CURRENT_LIST_DIR}/windows_zip.cmake)
  set(readme ${CMAKE_CURRENT_LIST_DIR}/windows_readme.txt)
  set(copyright ${CMAKE_CURRENT_LIST_DIR}/copyright)
  add_custom_command(
    OUTPUT ${QUIP_WINDOWS_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=${QUIP_EXE_FILE} -DREADME=${readme} -DCOPYRIGHT=${copyright}
            -DFOLDER=quipfolio-${PROJECT_VERSION}-windows -DZIP=${QUIP_ZIP}
            -DRELEASE_DATE=${QUIP_RELEASE_DATE}
            -DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/windows -DOUTPUT=${QUIP_WINDOWS_ZIP_FILE}
            -P ${script}
    DEPENDS ${script} ${CMAKE_CURRENT_LIST_DIR}/licence_text.cmake
            $<TARGET_PROPERTY:quip_exe,QUIP_LINK_MARK> quip_exe
            ${readme} ${copyright}
    COMMENT "Making the Windows zip quipfolio-${PROJECT_VERSION}-windows.zip"
    VERBATIM)
  add_custom_target(windows_package ALL DEPENDS ${QUIP_WINDOWS_ZIP_FILE})
  install(FILES ${QUIP_WINDOWS_ZIP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/quipfolio)
endif()

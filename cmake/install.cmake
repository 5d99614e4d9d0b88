# Where `cmake --install` puts the game, the same layout for any prefix: the game
# finds its data at ../share/vossik/data from its own folder, so these paths are
# fixed, not taken from GNUInstallDirs.
set(VOSSIK_DIST_DIR ${PROJECT_SOURCE_DIR}/dist/linux)
set(VOSSIK_DIST_OUT ${CMAKE_BINARY_DIR}/dist)
# Debian's packages keep their manual pages compressed; a plain install does not.
option(VOSSIK_COMPRESS_MAN_PAGES "Install the manual pages gzipped" OFF)

install(TARGETS vossik-replay RUNTIME DESTINATION bin)
if(TARGET vossik)
  install(TARGETS vossik RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${VOSSIK_DATA_DIR}/ DESTINATION share/vossik/data)

configure_file(${VOSSIK_DIST_DIR}/vossik.desktop.in
               ${VOSSIK_DIST_OUT}/${VOSSIK_APP_ID}.desktop @ONLY)
configure_file(${VOSSIK_DIST_DIR}/vossik.metainfo.xml.in
               ${VOSSIK_DIST_OUT}/${VOSSIK_APP_ID}.metainfo.xml @ONLY)
if(TARGET vossik)
  install(FILES ${VOSSIK_DIST_OUT}/${VOSSIK_APP_ID}.desktop DESTINATION share/applications)
  install(FILES ${VOSSIK_DIST_OUT}/${VOSSIK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  # The generator's sizes, each into its own hicolor folder under the one name.
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${VOSSIK_ICON_DIR}/${size}x${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${VOSSIK_APP_ID}.png)
  endforeach()
endif()

set(VOSSIK_MAN_PAGES vossik-replay)
if(TARGET vossik)
  list(APPEND VOSSIK_MAN_PAGES vossik)
endif()
foreach(page ${VOSSIK_MAN_PAGES})
  configure_file(${VOSSIK_DIST_DIR}/${page}.6.in ${VOSSIK_DIST_OUT}/${page}.6 @ONLY)
  if(VOSSIK_COMPRESS_MAN_PAGES)
    # -n: no name or time stamp inside, so the same page gives the same bytes.
    execute_process(COMMAND gzip -9 -n -c ${VOSSIK_DIST_OUT}/${page}.6
                    OUTPUT_FILE ${VOSSIK_DIST_OUT}/${page}.6.gz COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${VOSSIK_DIST_OUT}/${page}.6.gz DESTINATION share/man/man6)
  else()
    install(FILES ${VOSSIK_DIST_OUT}/${page}.6 DESTINATION share/man/man6)
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${VOSSIK_DIST_DIR}/copyright
        DESTINATION share/doc/vossik)

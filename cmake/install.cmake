# Where `cmake --install` puts the game, the same layout for any prefix: the game
# finds its data at ../share/vossik/data from its own folder, so these paths are
# fixed, not taken from GNUInstallDirs.
set(VOSSIK_DIST_DIR ${PROJECT_SOURCE_DIR}/dist/linux)
set(VOSSIK_DIST_OUT ${CMAKE_BINARY_DIR}/dist)
set(VOSSIK_MAINTAINER "The Vossik developers <vossik@users.noreply.github.com>")
# A Debian package puts games in /usr/games (beside /usr/share all the same) and
# keeps its manual pages and changelog compressed; a plain install does neither.
option(VOSSIK_DEBIAN_PACKAGE "Install as the Debian package lays out a game" OFF)
set(VOSSIK_BIN_DIR bin)
if(VOSSIK_DEBIAN_PACKAGE)
  set(VOSSIK_BIN_DIR games)
endif()

install(TARGETS vossik-replay RUNTIME DESTINATION ${VOSSIK_BIN_DIR})
if(TARGET vossik)
  install(TARGETS vossik RUNTIME DESTINATION ${VOSSIK_BIN_DIR})
endif()
install(DIRECTORY ${VOSSIK_DATA_DIR}/ DESTINATION share/vossik/data)

# The menu entry runs the game by its full path: a desktop started by systemd
# searches only /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin, with
# neither /usr/games nor a prefix of one's own on it. The package is for /usr
# wherever cpack stages it; a plain install writes the prefix it is given then.
set(VOSSIK_DESKTOP_FILE ${VOSSIK_DIST_OUT}/${VOSSIK_APP_ID}.desktop)
if(VOSSIK_DEBIAN_PACKAGE)
  set(VOSSIK_EXEC_PATH /usr/${VOSSIK_BIN_DIR}/vossik)
  configure_file(${VOSSIK_DIST_DIR}/vossik.desktop.in ${VOSSIK_DESKTOP_FILE} @ONLY)
elseif(TARGET vossik)
  install(CODE "
    get_filename_component(VOSSIK_EXEC_PATH \"\${CMAKE_INSTALL_PREFIX}/${VOSSIK_BIN_DIR}/vossik\" ABSOLUTE)
    set(VOSSIK_APP_ID ${VOSSIK_APP_ID})
    configure_file(${VOSSIK_DIST_DIR}/vossik.desktop.in ${VOSSIK_DESKTOP_FILE} @ONLY)")
endif()
configure_file(${VOSSIK_DIST_DIR}/vossik.metainfo.xml.in
               ${VOSSIK_DIST_OUT}/${VOSSIK_APP_ID}.metainfo.xml @ONLY)
if(TARGET vossik)
  install(FILES ${VOSSIK_DESKTOP_FILE} DESTINATION share/applications)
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
# The configured file `file`, installed into `destination` (gzipped for the package).
function(vossik_install_text file destination)
  if(VOSSIK_DEBIAN_PACKAGE)
    # -n: no name or time stamp inside, so the same text gives the same bytes.
    execute_process(COMMAND gzip -9 -n -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${file}.gz DESTINATION ${destination})
  else()
    install(FILES ${file} DESTINATION ${destination})
  endif()
endfunction()

foreach(page ${VOSSIK_MAN_PAGES})
  configure_file(${VOSSIK_DIST_DIR}/${page}.6.in ${VOSSIK_DIST_OUT}/${page}.6 @ONLY)
  vossik_install_text(${VOSSIK_DIST_OUT}/${page}.6 share/man/man6)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${VOSSIK_DIST_DIR}/copyright
        DESTINATION share/doc/vossik)
if(VOSSIK_DEBIAN_PACKAGE)
  # A package's changelog, in Debian's format, for this version.
  execute_process(COMMAND date -u -R -d ${VOSSIK_RELEASE_DATE} OUTPUT_VARIABLE VOSSIK_RELEASE_TIME
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${VOSSIK_DIST_DIR}/changelog.in ${VOSSIK_DIST_OUT}/changelog @ONLY)
  vossik_install_text(${VOSSIK_DIST_OUT}/changelog share/doc/vossik)
endif()

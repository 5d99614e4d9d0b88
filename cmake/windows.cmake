# The Windows build, cross-compiled with cmake/mingw-w64.cmake: the game and the
# replay tool as static .exe files, and their tests, run under Wine. There is no
# SDL here and no art generator: the data folder and the icon come from a native build.
set(VOSSIK_DATA_SOURCE "" CACHE PATH "The data folder a native build made (its vossik_data target)")
if(NOT IS_DIRECTORY "${VOSSIK_DATA_SOURCE}")
  message(FATAL_ERROR "VOSSIK_DATA_SOURCE must name the data folder of a native build")
endif()
set(VOSSIK_ICON_FILE "" CACHE FILEPATH "The vossik.ico a native build made (its vossik_icons target)")
if(NOT EXISTS "${VOSSIK_ICON_FILE}")
  message(FATAL_ERROR "VOSSIK_ICON_FILE must name the vossik.ico of a native build")
endif()
add_custom_target(vossik_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VOSSIK_DATA_SOURCE} ${VOSSIK_DATA_DIR}
  COMMENT "Copying the data folder into ${VOSSIK_DATA_DIR}"
  VERBATIM)

add_compile_definitions(UNICODE _UNICODE)
add_link_options($<$<CONFIG:Release>:-s>)  # no symbols in what players download
# The same commit links the same bytes: no link time in the PE header, and no
# build folder in the code.
add_link_options(-Wl,--no-insert-timestamp)
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
add_subdirectory(src)
add_subdirectory(tools/replay)
if(VOSSIK_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()

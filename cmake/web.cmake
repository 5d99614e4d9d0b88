# The browser build (emcmake cmake -DVOSSIK_DATA_DIR=...): the game as a page,
# build/vossik.html with its .js, .wasm and .data, and the replay tool for node,
# build/vossik-replay.js. No SDL, no asset generator, no test frameworks: the
# data folder comes from a native build (scripts/web.sh makes one).
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
unset(VOSSIK_DATA_DIR)  # the native layout's bin/data does not apply here
set(VOSSIK_DATA_DIR "" CACHE PATH "The data folder made by a native build's vossik_data target")
if(NOT IS_DIRECTORY "${VOSSIK_DATA_DIR}")
  message(FATAL_ERROR "VOSSIK_DATA_DIR must name the data folder of a native build")
endif()

# The replay tool looks for its data beside itself, as the native one does.
file(CREATE_LINK ${VOSSIK_DATA_DIR} ${CMAKE_BINARY_DIR}/data SYMBOLIC)

add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
add_custom_target(vossik_data)  # the data is made natively, before this build

# The PNG writer's deflate, from node's zlib.
add_library(vossik_node_zlib STATIC src/platform/web/node_zlib/node_zlib.cpp)
target_include_directories(vossik_node_zlib PUBLIC ${CMAKE_SOURCE_DIR}/src/platform/web/node_zlib)
add_library(ZLIB::ZLIB ALIAS vossik_node_zlib)

add_subdirectory(src)
add_subdirectory(tools)

# The replay tool runs under node and reads and writes real files.
set_property(TARGET vossik-replay APPEND PROPERTY LINK_OPTIONS
  -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)

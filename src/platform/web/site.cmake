cmake_minimum_required(VERSION 3.20)
# Gathers exactly the files the page needs into SITE, with index.html at its
# root, and zips them as ZIP for a static game host. The program and data go
# gzipped: the page inflates them, so a server that compresses nothing still
# sends a small download.
#   cmake -DBUILD=<web build> -DSITE=<folder> -DZIP=<file> -DPAGE=<page sources>
#         -DICONS=<icon folder> -DVERSION=<x.y.z> -P site.cmake
foreach(var BUILD SITE ZIP PAGE ICONS VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "site.cmake: -D${var}= is needed")
  endif()
endforeach()
foreach(icon vossik.ico 32x32.png 48x48.png 128x128.png 256x256.png)
  if(NOT EXISTS ${ICONS}/${icon})
    message(FATAL_ERROR "site.cmake: ${ICONS}/${icon} is missing (the art generator's --icons)")
  endif()
endforeach()

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
set(VOSSIK_VERSION ${VERSION})

file(READ ${BUILD}/vossik.html page)
string(REPLACE "@VOSSIK_VERSION@" "${VERSION}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
file(COPY ${BUILD}/vossik.js ${PAGE}/recording_link.js DESTINATION ${SITE})
foreach(name vossik.wasm vossik.data)
  file(ARCHIVE_CREATE OUTPUT ${SITE}/${name}.gz PATHS ${BUILD}/${name}
       FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
endforeach()
file(COPY_FILE ${ICONS}/vossik.ico ${SITE}/favicon.ico)
foreach(size 32 48 128 256)
  file(COPY ${ICONS}/${size}x${size}.png DESTINATION ${SITE}/icons)
endforeach()
configure_file(${PAGE}/vossik.webmanifest ${SITE}/vossik.webmanifest @ONLY)

# The service worker keeps every file of the site, under a name that changes with its contents.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(hashes "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 stamp "${hashes}")
string(SUBSTRING ${stamp} 0 12 VOSSIK_SITE_STAMP)
list(TRANSFORM files REPLACE "(.+)" "'\\1'" OUTPUT_VARIABLE quoted)
list(JOIN quoted ", " VOSSIK_SITE_FILES)
configure_file(${PAGE}/service-worker.js ${SITE}/service-worker.js @ONLY)

list(APPEND files service-worker.js)
list(SORT files)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${files}
                WORKING_DIRECTORY ${SITE} RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "site.cmake: could not write ${ZIP}")
endif()

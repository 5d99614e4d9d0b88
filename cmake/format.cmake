# The C++ sources against .clang-format: lists each file clang-format would change
# and fails if there is one (CHECK), or formats them in place (FIX).
#   cmake -DROOT=<project folder> -DCLANG_FORMAT=<program> [-DFIX=ON] -P format.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources LIST_DIRECTORIES false
  ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h
  ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h ${ROOT}/assets/*.cpp ${ROOT}/assets/*.h
  ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h)
list(FILTER sources EXCLUDE REGEX "/node_modules/")
set(differ "")
foreach(source IN LISTS sources)
  execute_process(COMMAND ${CLANG_FORMAT} --style=file ${source}
                  OUTPUT_VARIABLE formatted RESULT_VARIABLE status)
  file(READ ${source} text)
  if(NOT status EQUAL 0 OR NOT formatted STREQUAL text)
    file(RELATIVE_PATH shown ${ROOT} ${source})
    list(APPEND differ ${shown})
    if(FIX)
      execute_process(COMMAND ${CLANG_FORMAT} --style=file -i ${source})
    endif()
  endif()
endforeach()
list(LENGTH differ count)
list(LENGTH sources total)
if(FIX)
  message(STATUS "formatted ${count} of ${total} files")
elseif(count GREATER 0)
  list(JOIN differ "\n  " shown)
  message(FATAL_ERROR "${count} of ${total} files differ from .clang-format "
                      "(the format target formats them):\n  ${shown}")
else()
  message(STATUS "all ${total} files follow .clang-format")
endif()

# No test is left out of the build: every test file under ROOT/tests must be named
# by a CMake file there, so it compiles and runs, or fails, but is never forgotten.
#
#   cmake -DROOT=<project folder> -P check_tests.cmake
#
# The rules:
# - a test source is any file named *_test.cpp; a CMake file (CMakeLists.txt or
#   *.cmake under tests/) must name it, by a path relative to that file's folder,
#   to ${CMAKE_CURRENT_SOURCE_DIR} or ${CMAKE_CURRENT_LIST_DIR}, or to the project
#   folder through any other variable (${CMAKE_SOURCE_DIR}/tests/...);
# - a test script is any *.sh, *.py or *.js file; a CMake file must name it the same
#   way, unless it is a support script: one that a named script loads by a path
#   ending in its name, with or without the extension (". "$here/wine_env.sh"",
#   "require('./bmp')");
# - scripts/test.sh, the test command, may run a test script itself, by its path from
#   the project folder ("$root/tests/install/check_package.sh");
# - what sits in a node_modules folder is a package, not ours, and is never looked at;
#   mentions in CMake comments do not count.
# Fails, naming every test file no CMake file reaches.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "check_tests.cmake: pass -DROOT=<project folder>")
endif()
get_filename_component(ROOT ${ROOT} ABSOLUTE)

function(drop_packages list_name)
  set(kept "")
  foreach(path IN LISTS ${list_name})
    if(NOT path MATCHES "/node_modules/")
      list(APPEND kept ${path})
    endif()
  endforeach()
  set(${list_name} ${kept} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE cmake_files LIST_DIRECTORIES false
  ${ROOT}/tests/CMakeLists.txt ${ROOT}/tests/*/CMakeLists.txt ${ROOT}/tests/*.cmake)
file(GLOB_RECURSE test_sources LIST_DIRECTORIES false ${ROOT}/tests/*_test.cpp)
file(GLOB_RECURSE scripts LIST_DIRECTORIES false
  ${ROOT}/tests/*.sh ${ROOT}/tests/*.py ${ROOT}/tests/*.js)
drop_packages(cmake_files)
drop_packages(test_sources)
drop_packages(scripts)

# Every file a CMake file names, as an absolute path.
set(named "")
foreach(cmake_file IN LISTS cmake_files)
  get_filename_component(folder ${cmake_file} DIRECTORY)
  file(READ ${cmake_file} text)
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "[A-Za-z0-9_./+\${}-]+\\.(cpp|sh|py|js)" mentions "${text}")
  foreach(mention IN LISTS mentions)
    if(mention MATCHES "^\\$\\{([A-Za-z_]+)\\}/(.*)$")
      set(variable ${CMAKE_MATCH_1})
      set(rest ${CMAKE_MATCH_2})
      if(variable STREQUAL "CMAKE_CURRENT_SOURCE_DIR" OR variable STREQUAL "CMAKE_CURRENT_LIST_DIR")
        set(base ${folder})
      else()
        set(base ${ROOT})
      endif()
    else()
      set(base ${folder})
      set(rest ${mention})
    endif()
    get_filename_component(path ${rest} ABSOLUTE BASE_DIR ${base})
    list(APPEND named ${path})
  endforeach()
endforeach()

# What the test command runs itself, named from the project folder.
if(EXISTS ${ROOT}/scripts/test.sh)
  file(READ ${ROOT}/scripts/test.sh text)
  string(REGEX MATCHALL "tests/[A-Za-z0-9_./+-]+\\.(sh|py|js)" mentions "${text}")
  foreach(mention IN LISTS mentions)
    list(APPEND named ${ROOT}/${mention})
  endforeach()
endif()

# Support scripts: loaded by a script already reached, until no more are found.
set(reached "")
foreach(script IN LISTS scripts)
  if(script IN_LIST named)
    list(APPEND reached ${script})
  endif()
endforeach()
set(unreached ${scripts})
list(REMOVE_ITEM unreached ${reached})
set(to_read ${reached})
while(to_read)
  list(POP_FRONT to_read loader)
  file(READ ${loader} text)
  foreach(script IN LISTS unreached)
    get_filename_component(name ${script} NAME)
    get_filename_component(stem ${script} NAME_WLE)
    string(REPLACE "." "\\." name "${name}")
    if(text MATCHES "/(${name}|${stem})([^A-Za-z0-9_.-]|$)")
      list(APPEND reached ${script})
      list(APPEND to_read ${script})
      list(REMOVE_ITEM unreached ${script})
    endif()
  endforeach()
endwhile()

set(missing "")
foreach(source IN LISTS test_sources)
  if(NOT source IN_LIST named)
    file(RELATIVE_PATH in_root ${ROOT} ${source})
    string(APPEND missing "\n  ${in_root}: a test source in no target")
  endif()
endforeach()
foreach(script IN LISTS unreached)
  file(RELATIVE_PATH in_root ${ROOT} ${script})
  string(APPEND missing "\n  ${in_root}: a test script no CMake file runs")
endforeach()

if(missing)
  message(FATAL_ERROR "Every test must be named by a CMake file under tests/, or it never "
                      "runs (support scripts are named by the scripts that load them):${missing}")
endif()

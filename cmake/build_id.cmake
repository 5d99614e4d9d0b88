# Writes OUT (a header defining VOSSIK_BUILD_ID) from `git describe` in SOURCE and
# the DETAILS given, run at every build so a recording names the build it came from.
# The file is rewritten only when the text changes, so nothing rebuilds for nothing.
set(id "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --always --dirty
                  WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE described
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND described)
    set(id ${described})
  endif()
endif()
set(text "#define VOSSIK_BUILD_ID \"${id} ${DETAILS}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()

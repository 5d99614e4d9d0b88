# Game, media and shell code reach the platform only through the shared layer in
# src/platform (host.h and its neighbours), never through a backend or the
# libraries a backend is built on.
#
#   cmake -DROOT=<src folder> -P check_layers.cmake
#
# Fails, naming every offending line, when a file under ROOT/media, ROOT/screens
# or ROOT/shell includes an SDL, emscripten or windows.h header, or a header of a
# backend folder (platform/sdl, web, win32, headless); or when a media file
# includes a screen's or the shell's header: the media layer lies below them and
# hands its failures up to them as run-time errors.
if(NOT ROOT)
  message(FATAL_ERROR "check_layers.cmake: pass -DROOT=<src folder>")
endif()

set(forbidden "^[ \t]*#[ \t]*include[ \t]*[<\"](sdl|emscripten|windows\\.h|platform/(sdl|web|win32|headless)/)")
set(above_media "^[ \t]*#[ \t]*include[ \t]*\"(screens|shell)/")

file(GLOB_RECURSE files LIST_DIRECTORIES false
  ${ROOT}/media/* ${ROOT}/screens/* ${ROOT}/shell/*)
set(offences "")
foreach(file IN LISTS files)
  file(RELATIVE_PATH in_root ${ROOT} ${file})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    string(TOLOWER "${line}" lowered)
    if(lowered MATCHES "${forbidden}" OR (in_root MATCHES "^media/" AND line MATCHES "${above_media}"))
      string(STRIP "${line}" line)
      string(APPEND offences "\n  ${in_root}: ${line}")
    endif()
  endforeach()
endforeach()

if(offences)
  message(FATAL_ERROR "Game code must reach the platform through platform/host.h, "
                      "not a backend's headers, and media code must not reach up to "
                      "the screens or the shell:${offences}")
endif()

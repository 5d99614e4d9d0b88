# Every folder includes only what lies below it, so the layers of the tree hold:
#
#   cmake -DROOT=<project folder> -P check_layers.cmake
#
# Fails, naming every offending line, when
# - a file under src/media, src/screens or src/shell includes an SDL, emscripten
#   or windows.h header, or a header of a backend folder: game code reaches the
#   platform through platform/host.h and
#   its neighbours; a media file also includes no screen's or shell's header,
#   since the media layer lies below them and hands its failures up to them as
#   run-time errors;
# - a file of the platform's lower folders includes a project header from above
#   its own layer: platform/runtime/ (checked numbers, run-time errors) only
#   runtime/; platform/picture/ only runtime/ and picture/; platform/formats/ only
#   those and formats/; none of them a library's header a backend is built on;
# - a file under platform/shared/ or platform/behaviour/, what every backend
#   shares, includes a
#   backend's header, SDL or emscripten, or the game's code (the operating
#   system's own headers stay allowed: frame_stats reads the process's memory);
# - a backend includes another backend's header;
# - a file under src/ includes a header of a tool's folder (tools/replay/...):
#   the game is built without its tools, which build on it;
# - a file under tools/ includes the SDL, web or Win32 backend or their libraries
#   (the tools run on the headless host);
# - a file under assets/ includes from the platform anything but platform/picture/
#   and platform/runtime/, or a library a backend is built on.
if(NOT ROOT)
  message(FATAL_ERROR "check_layers.cmake: pass -DROOT=<project folder>")
endif()

set(include_line "^[ \t]*#[ \t]*include[ \t]*")
# Every folder of src/platform/ is a backend but the ones every backend builds on,
# so a new backend is checked the day its folder appears.
set(shared_folders runtime picture formats shared behaviour)
file(GLOB platform_entries LIST_DIRECTORIES true RELATIVE ${ROOT}/src/platform ${ROOT}/src/platform/*)
set(backend_folders "")
foreach(entry IN LISTS platform_entries)
  list(FIND shared_folders "${entry}" shared)
  if(IS_DIRECTORY ${ROOT}/src/platform/${entry} AND shared EQUAL -1)
    list(APPEND backend_folders ${entry})
  endif()
endforeach()
list(SORT backend_folders)
list(JOIN backend_folders "|" backends)
if(NOT backends)
  set(backends "no backend folder")  # matches no include
endif()
# Matched against the lowered line: the libraries a backend is built on.
set(backend_library "${include_line}[<\"](sdl|emscripten|windows\\.h)")
set(any_backend "${include_line}\"platform/(${backends})/")
set(game_code "${include_line}\"(media|screens|shell)/")
set(above_media "${include_line}\"(screens|shell)/")
# SDL and emscripten: shared code may still use the operating system's own
# headers (windows.h beside sys/resource.h) where a backend is not involved.
set(backend_toolkit "${include_line}[<\"](sdl|emscripten)")
set(project_header "${include_line}\"(platform|media|screens|shell)/")
# The tools' folders, as their headers are included ("replay/command_line.h").
file(GLOB tool_folders LIST_DIRECTORIES true RELATIVE ${ROOT}/tools ${ROOT}/tools/*)
list(FILTER tool_folders EXCLUDE REGEX "\\.")
list(JOIN tool_folders "|" tool_folders)

# Whether LINE (of the file IN_ROOT, relative to ROOT) breaks a layer; sets
# ${out} to TRUE or FALSE.
function(breaks_a_layer in_root line out)
  string(TOLOWER "${line}" lowered)
  set(broken FALSE)
  if(in_root MATCHES "^src/" AND tool_folders AND line MATCHES "${include_line}\"(${tool_folders})/")
    set(broken TRUE)
  elseif(in_root MATCHES "^src/(media|screens|shell)/")
    if(lowered MATCHES "${backend_library}" OR line MATCHES "${any_backend}")
      set(broken TRUE)
    elseif(in_root MATCHES "^src/media/" AND line MATCHES "${above_media}")
      set(broken TRUE)
    endif()
  elseif(in_root MATCHES "^src/platform/(runtime|picture|formats)/")
    set(layer ${CMAKE_MATCH_1})
    set(below "runtime")
    if(layer STREQUAL "picture")
      set(below "runtime|picture")
    elseif(layer STREQUAL "formats")
      set(below "runtime|picture|formats")
    endif()
    if(lowered MATCHES "${backend_library}")
      set(broken TRUE)
    elseif(line MATCHES "${project_header}" AND NOT line MATCHES "${include_line}\"platform/(${below})/")
      set(broken TRUE)
    endif()
  elseif(in_root MATCHES "^src/platform/(shared|behaviour)/")
    if(lowered MATCHES "${backend_toolkit}" OR line MATCHES "${any_backend}" OR line MATCHES "${game_code}")
      set(broken TRUE)
    endif()
  elseif(in_root MATCHES "^src/platform/(${backends})/")
    set(own ${CMAKE_MATCH_1})
    if(line MATCHES "${include_line}\"platform/(${backends})/")
      if(NOT CMAKE_MATCH_1 STREQUAL own)
        set(broken TRUE)
      endif()
    endif()
  elseif(in_root MATCHES "^tools/")
    # The tools run on the headless host, and on no other backend.
    list(FILTER backend_folders EXCLUDE REGEX "^headless$")
    list(JOIN backend_folders "|" game_backends)
    if(NOT game_backends)
      set(game_backends "no backend folder")
    endif()
    if(lowered MATCHES "${backend_library}" OR line MATCHES "${include_line}\"platform/(${game_backends})/")
      set(broken TRUE)
    endif()
  elseif(in_root MATCHES "^assets/")
    if(lowered MATCHES "${backend_library}")
      set(broken TRUE)
    elseif(line MATCHES "${include_line}\"platform/" AND NOT line MATCHES "${include_line}\"platform/(picture|runtime)/")
      set(broken TRUE)
    endif()
  endif()
  set(${out} ${broken} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false
  ${ROOT}/src/media/* ${ROOT}/src/screens/* ${ROOT}/src/shell/* ${ROOT}/src/platform/*
  ${ROOT}/tools/* ${ROOT}/assets/*)
set(offences "")
foreach(file IN LISTS files)
  if(NOT file MATCHES "\\.(h|hpp|c|cc|cpp|inl)$")
    continue()
  endif()
  file(RELATIVE_PATH in_root ${ROOT} ${file})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    breaks_a_layer("${in_root}" "${line}" broken)
    if(broken)
      string(STRIP "${line}" line)
      string(APPEND offences "\n  ${in_root}: ${line}")
    endif()
  endforeach()
endforeach()

if(offences)
  message(FATAL_ERROR "Each folder includes only what lies below it: game code reaches the "
                      "platform through platform/host.h, not a backend's headers; media code "
                      "does not reach up to the screens or the shell; the platform's runtime, "
                      "picture and formats folders build only on the ones below; shared code "
                      "and the tools need no backend, and no backend another:${offences}")
endif()

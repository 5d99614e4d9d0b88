# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DVOSSIK_DATA_SOURCE=...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VOSSIK_MINGW x86_64-w64-mingw32)
# The posix thread model: the one whose C++ runtime has std::thread and friends.
set(CMAKE_C_COMPILER ${VOSSIK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VOSSIK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VOSSIK_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VOSSIK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static archives only, so that the programs need no DLL beyond Windows' own.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)

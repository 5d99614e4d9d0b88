# The Debian package is built with Debian's own flags, hardening and all, as
# dpkg-buildflags gives them (the package preset asks for hardening=+all), so that a
# plain `cpack -G DEB` in its build folder makes a package lintian finds no fault in.
find_program(VOSSIK_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(vossik_dpkg_flags kind out)
  execute_process(COMMAND ${VOSSIK_DPKG_BUILDFLAGS} --get ${kind} OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
vossik_dpkg_flags(CPPFLAGS cppflags)
vossik_dpkg_flags(CXXFLAGS cxxflags)
vossik_dpkg_flags(LDFLAGS ldflags)
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")

# cpack (scripts/package.sh): the installed tree as a Debian package for /usr,
# vossik_<version>_<arch>.deb, its dependencies read from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vossik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vossik developers")
set(CPACK_PACKAGE_CONTACT ${VOSSIK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small arcade game: throw rocks to keep a man from a dog")
set(CPACK_PACKAGE_DESCRIPTION
    "A boy at the right of the screen throws rocks at a man walking toward the\n"
    "boy's dog: every hit pushes the man back, and driving him off the left edge\n"
    "wins. Played with the keyboard, the mouse or a game controller, full screen\n"
    "or in a window.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/vossik/vossik)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# CPack from the install rules: `cpack -G DEB` in a build directory makes a
# Debian package of what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME sextaro)
set(CPACK_PACKAGE_VENDOR "SEXTARO contributors")
set(CPACK_PACKAGE_CONTACT "SEXTARO contributors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Celestial navigation by the intercept method with the HO-214 tables")
set(CPACK_PACKAGE_DESCRIPTION
  "An 80x25 terminal calculator: HO-214 table pages, sight reduction to a line of position, star identification and worked examples.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The run-time dependencies (libncursesw6, libc6, ...) from the installed binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries load at run time, which no shared-library scan sees: the
# PDFs' monospaced font, found by fontconfig by its family name (without it
# another font takes its place and the table columns no longer line up).
if(SEXTARO_BUILD_CLI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
endif()
include(CPack)

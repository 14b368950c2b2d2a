# Installs the programs and, with the window program, the launcher, the icons and the
# software-centre description; CPack packs the same tree into a Debian package.
include(GNUInstallDirs)

set(HOLDEM_APP_ID org.example.holdem)
set(HOLDEM_DATA_DIR ${CMAKE_CURRENT_LIST_DIR}/../data)

install(TARGETS holdem-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The shared libraries, for the window and for a holdem-cli that does not link them in.
get_target_property(cli_links_core_in holdem-cli HOLDEM_STATIC_LINK)
get_property(shared_libraries GLOBAL PROPERTY HOLDEM_SHARED_LIBRARIES)
if(HOLDEM_BUILD_UI OR NOT cli_links_core_in)
  install(TARGETS ${shared_libraries} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/holdem)
endif()

if(HOLDEM_BUILD_UI)
  install(TARGETS holdem RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The modules holdem loads when first needed; src/CMakeLists.txt names this folder relative to
  # bin.
  install(TARGETS holdem_statistics holdem_sound
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/holdem)
  install(FILES ${HOLDEM_DATA_DIR}/${HOLDEM_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${HOLDEM_DATA_DIR}/${HOLDEM_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(icon_source ${HOLDEM_DATA_DIR}/${HOLDEM_APP_ID}.svg)
  set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${icon_source} DESTINATION ${icon_theme}/scalable/apps)

  # The fixed-size icons src/ui draws from the SVG; the hicolor theme looks them up by size.
  get_target_property(icon_dir holdem HOLDEM_ICON_DIR)
  get_target_property(icon_sizes holdem HOLDEM_ICON_SIZES)
  foreach(size ${icon_sizes})
    install(FILES ${icon_dir}/${size}x${size}/${HOLDEM_APP_ID}.png
            DESTINATION ${icon_theme}/${size}x${size}/apps)
  endforeach()
endif()

# Debian package: cpack -G DEB in the build directory (make package).
set(CPACK_PACKAGE_NAME holdem)
set(CPACK_PACKAGE_VENDOR "The holdem developers")
set(CPACK_PACKAGE_CONTACT "The holdem developers <holdem@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org/holdem)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian's long description: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop game of fixed-limit Texas hold'em: you play at a table of eight
against seven computer opponents at one of four levels of play. The initial
cash, the length of a match, the betting limits, the table background and the
card back can be chosen; the settings are kept in a small file between runs.
The package also holds holdem-cli, a driver without a window that plays
commands from a script and prints the table after each one.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from dpkg-shlibdeps; Qt loads its platform plugins at run time, so
# that package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(HOLDEM_BUILD_UI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
endif()
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

include(GNUInstallDirs)
install(TARGETS zumbrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zumbrix/resources OPTIONAL)
# The desktop's view of the app: its menu entry, its icon, and the type of world files.
install(FILES packaging/zumbrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/zumbrix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/zumbrix-world.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# `cpack` in the build folder makes a Debian package of the above. The libraries come from
# dpkg-shlibdeps; the fonts and the desktop's helpers are read at run time, so they are listed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zumbrix)
set(CPACK_PACKAGE_VENDOR "The Zumbrix developers")
set(CPACK_PACKAGE_CONTACT "${ZUMBRIX_SUPPORT_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sculpt voxel worlds by touch, give them behaviors, and play them")
set(CPACK_PACKAGE_DESCRIPTION
    "Zumbrix is a world builder made for touch: push and pull the faces of voxels, paint and bevel them, give things sensors and behaviors without code, play the world in first person and share it as one file.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zumbrix)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-roboto-unhinted, fonts-dejavu-core, fonts-materialdesignicons-webfont, libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity, xdg-utils")
include(CPack)

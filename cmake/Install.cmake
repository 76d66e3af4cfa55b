include(GNUInstallDirs)
install(TARGETS zumbrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zumbrix/resources OPTIONAL)
# The desktop's view of the app: its menu entry, its icon, and the type of world files.
install(FILES packaging/zumbrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/zumbrix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/zumbrix-world.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

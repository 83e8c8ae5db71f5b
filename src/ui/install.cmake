# What `cmake --install` puts beside the window program: its help document,
# its menu entry and its icon, where desktops look for them.
install(FILES ${PROJECT_SOURCE_DIR}/doc/zebconv.html DESTINATION ${CMAKE_INSTALL_DATADIR}/zebconv)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zebconv.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zebconv.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

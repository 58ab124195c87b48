# A copy that runs without the source tree or the bakers. The game looks for its assets in ../share/mox.
install(TARGETS mox DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/mox/assets)
install(FILES NOTICE.md DESTINATION share/doc/mox)
install(FILES packaging/mox.desktop DESTINATION share/applications)
install(FILES packaging/mox.svg DESTINATION share/icons/hicolor/scalable/apps)

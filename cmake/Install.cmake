# The programs find their content in share/tasselkin beside their bin/, wherever the prefix lies.
install(TARGETS tasselkin tasselkin-servers DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources ${PROJECT_BINARY_DIR}/cdn DESTINATION share/tasselkin)
install(FILES packaging/tasselkin.desktop DESTINATION share/applications)
install(FILES packaging/tasselkin.svg DESTINATION share/icons/hicolor/scalable/apps)

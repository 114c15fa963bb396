# The programs find their content in share/tasselkin beside their bin/, wherever the prefix lies.
install(TARGETS tasselkin tasselkin-servers DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources ${PROJECT_BINARY_DIR}/cdn DESTINATION share/tasselkin)
install(FILES packaging/org.tasselkin.Tasselkin.desktop DESTINATION share/applications)
install(FILES packaging/org.tasselkin.Tasselkin.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/tasselkin.svg DESTINATION share/icons/hicolor/scalable/apps)

# `cpack -G DEB` in a build folder makes a Debian package of the above. The libraries come from the programs' own
# links; the fonts and the desktop helpers are opened at run time, so they are named here.
set(CPACK_PACKAGE_NAME tasselkin)
set(CPACK_PACKAGE_VENDOR "The Tasselkin developers")
set(CPACK_PACKAGE_CONTACT "The Tasselkin developers <developers@tasselkin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Knit pixel pictures by drawing lines of yarn")
set(CPACK_PACKAGE_DESCRIPTION "A puzzle game in which you knit pixel pictures by drawing lines of yarn, with three \
worlds, battles, yarn characters, a trailer to decorate and stages of your own. It brings its own local servers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-noto-cjk, fonts-noto-color-emoji, libegl1, libgl1-mesa-dri, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity, xdg-utils")
include(CPack)

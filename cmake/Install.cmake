# As Debian's games are laid out: the programs in games/, their content in share/games/tasselkin, where they find it
# from wherever the prefix lies.
install(TARGETS tasselkin tasselkin-servers DESTINATION games)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources ${PROJECT_BINARY_DIR}/cdn DESTINATION share/games/tasselkin)
install(FILES packaging/org.tasselkin.Tasselkin.desktop DESTINATION share/applications)
install(FILES packaging/org.tasselkin.Tasselkin.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/tasselkin.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual pages and the changelog, compressed as Debian's are, and the licences of all that the programs hold.
configure_file(packaging/changelog.in changelog.build @ONLY)
set(documents ${PROJECT_BINARY_DIR}/documents)
set(compressed)
foreach(document packaging/man/tasselkin.6 packaging/man/tasselkin-servers.6 changelog)
    get_filename_component(name ${document} NAME)
    if(document STREQUAL changelog)
        set(sources ${PROJECT_BINARY_DIR}/changelog.build ${PROJECT_SOURCE_DIR}/packaging/changelog)
    else()
        set(sources ${PROJECT_SOURCE_DIR}/${document})
    endif()
    add_custom_command(OUTPUT ${documents}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${documents}
        COMMAND sh -c "cat \"$@\" | gzip -9n > ${documents}/${name}.gz" - ${sources}
        DEPENDS ${sources} VERBATIM)
    list(APPEND compressed ${documents}/${name}.gz)
endforeach()
add_custom_target(documents ALL DEPENDS ${compressed})
install(FILES ${documents}/tasselkin.6.gz ${documents}/tasselkin-servers.6.gz DESTINATION share/man/man6)
install(FILES ${documents}/changelog.gz packaging/copyright DESTINATION share/doc/tasselkin)
install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME tasselkin)

# `cpack -G DEB` in a build folder makes a Debian package of the above. The libraries come from the programs' own
# links; the fonts and the desktop helpers are opened at run time, so they are named here.
set(CPACK_PACKAGE_NAME tasselkin)
set(CPACK_PACKAGE_VERSION ${BUILD_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tasselkin developers")
set(CPACK_PACKAGE_CONTACT "The Tasselkin developers <developers@tasselkin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Knit pixel pictures by drawing lines of yarn")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A puzzle game in which you knit pixel pictures by drawing lines of yarn: a
line joins two cells that carry the same number and colour, and must be as
long as the number says. It has three worlds, battles, yarn characters to
collect, a trailer to decorate and an editor for stages of your own, and
brings its own local servers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-noto-cjk, fonts-noto-color-emoji, libegl1, libgl1-mesa-dri, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity, xdg-utils")
include(CPack)

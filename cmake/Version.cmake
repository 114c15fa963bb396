# The version of a build: the release, then the time of its commit and the commit (1.0.0+git20261231.153012.845d6e5),
# so that the package of a later commit orders after an earlier one's and `tasselkin --version` tells them apart. What
# the game tells its servers stays the release alone (APP_VERSION), as the deployment expects. Outside a clone of the
# repository it is the release.
set(BUILD_VERSION ${PROJECT_VERSION})
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                ${GIT_EXECUTABLE} log -1 --format=%cd.%h%n%H%n%cD --date=format-local:%Y%m%d.%H%M%S
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND commit)
        string(REPLACE "\n" ";" commit "${commit}")
        list(GET commit 0 when)
        list(GET commit 1 BUILD_COMMIT)
        list(GET commit 2 BUILD_DATE)  # for the package's changelog
        set(BUILD_VERSION ${PROJECT_VERSION}+git${when})
        # A new commit, or another one checked out, configures the build again.
        execute_process(
            COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE moves OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${moves}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${moves})
        endif()
    endif()
endif()

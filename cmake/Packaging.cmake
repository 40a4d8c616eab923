# The Debian package: `cpack -G DEB` in a build folder makes it from that build's install rules,
# into /usr, stripped, its library dependencies read from the binaries (dpkg-shlibdeps).

# Installs a text file compressed as Debian ships documentation: gzip -9n, so the archive holds
# no name and no time stamp and the same source always gives the same bytes.
function(rezuv_install_gzipped source destination)
    get_filename_component(name ${source} NAME)
    set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${gzipped}
        COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" gzip ${source} ${gzipped}
        DEPENDS ${source}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${gzipped})
    install(FILES ${gzipped} DESTINATION ${destination})
endfunction()

# A package without a version of its own for Debian (native) carries the program's changelog;
# its one entry is this release, of the date the AppStream metainfo gives it.
set(REZUV_RELEASE_DATE 2024-01-01)
set(REZUV_MAINTAINER "Brindlejack <packages@rez-uvelvane.example>")
execute_process(COMMAND date -u -R -d ${REZUV_RELEASE_DATE}
    OUTPUT_VARIABLE release_date_rfc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog CONTENT
"${PROJECT_NAME} (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${REZUV_MAINTAINER}  ${release_date_rfc}
")
rezuv_install_gzipped(${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR Brindlejack)
set(CPACK_PACKAGE_CONTACT ${REZUV_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "remote administration of Call of Duty dedicated servers")
# Lines as Debian shows them (at most 80 characters); one that starts with a blank is verbatim.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${REZUV_PROGRAM_NAME} runs dedicated servers of Call of Duty, United Offensive,"
    "Call of Duty 2 and Call of Duty 4 over the games' remote console (rcon). Pick a"
    "server profile, connect, and type commands or use the windows that wrap them:"
    " * server settings, map rotation and gametype rules, read back from the server"
    " * kick, ban and PunkBuster administration by client number"
    " * timed in-game messages, match set-ups and the server's config files"
    " * a chat monitor that warns, kicks or bans for bad words and advertising"
    " * a tray icon, global shortcut keys and a ping meter"
    # CPack strips the last line, a verbatim one too, unless an empty one follows it.
    "")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://rez-uvelvane.example)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The ping meter's ping, the Wayland platform, and the portal the global keys use on Wayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "iputils-ping, qt6-wayland, xdg-desktop-portal")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders as Debian's tools make them, whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

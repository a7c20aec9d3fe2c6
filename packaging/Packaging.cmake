# Installation into the usual places of a Linux desktop, and the Debian package.

include(GNUInstallDirs)

install(TARGETS selvarine-librarian selvarine-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(SELVARINE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
configure_file(${SELVARINE_PACKAGING_DIR}/org.selvarine.SoundLibrarian.metainfo.xml
    ${CMAKE_CURRENT_BINARY_DIR}/packaging/org.selvarine.SoundLibrarian.metainfo.xml @ONLY)
foreach(page selvarine-cli.1 selvarine-librarian.1)
    configure_file(${SELVARINE_PACKAGING_DIR}/man/${page} ${CMAKE_CURRENT_BINARY_DIR}/packaging/man/${page} @ONLY)
endforeach()

install(FILES ${SELVARINE_PACKAGING_DIR}/selvarine-librarian.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SELVARINE_PACKAGING_DIR}/selvarine-librarian.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/org.selvarine.SoundLibrarian.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/man/selvarine-cli.1
    ${CMAKE_CURRENT_BINARY_DIR}/packaging/man/selvarine-librarian.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${SELVARINE_PACKAGING_DIR}/completion/selvarine-cli
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
foreach(size 16 32 48 64 128 256 512)
    install(FILES ${SELVARINE_PACKAGING_DIR}/icons/selvarine-librarian-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME selvarine-librarian.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME selvarine-librarian)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "selvarine Sound Librarian project")
set(CPACK_PACKAGE_CONTACT "selvarine Sound Librarian project <librarian@selvarine.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sound librarian for the selvarine synthesizer")
set(CPACK_PACKAGE_DESCRIPTION
    "Backs up, organises and restores the memory of the selvarine synthesizer over USB-MIDI System Exclusive: "
    "its 200 programs, 6 user scales, 6 user octaves and 8 favorites. Includes selvarine-cli for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://selvarine.invalid/librarian")
# The libraries come from dpkg-shlibdeps; the Japanese interface needs a font it does not see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_STRIP_FILES ON)
include(CPack)

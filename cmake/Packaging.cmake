# Installation layout and the Debian package: the two programs, quendral-calc's modules,
# the desktop entry, the AppStream metadata, the design files' MIME type, the icon in the
# hicolor theme and the command line's man page.
foreach(program quendral quendral-calc)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()
# The writer modules of quendral-calc, which finds them from its own folder.
install(TARGETS quendral_calc_report quendral_calc_book LIBRARY DESTINATION ${QUENDRAL_MODULE_DIR})

set(QUENDRAL_DATA ${PROJECT_SOURCE_DIR}/data)

# The man page and the metadata carry the project's version and release date.
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$" date_ok
       "${QUENDRAL_RELEASE_DATE}")
if(NOT date_ok)
    message(FATAL_ERROR "QUENDRAL_RELEASE_DATE must read YYYY-MM-DD: ${QUENDRAL_RELEASE_DATE}")
endif()
math(EXPR month_index "${CMAKE_MATCH_2} - 1")
set(month_names January February March April May June July August September October November
    December)
list(GET month_names ${month_index} month_name)
set(QUENDRAL_RELEASE_MONTH "${month_name} ${CMAKE_MATCH_1}")
set(QUENDRAL_GENERATED_DATA ${PROJECT_BINARY_DIR}/data)
configure_file(${QUENDRAL_DATA}/quendral-calc.1.in ${QUENDRAL_GENERATED_DATA}/quendral-calc.1
               @ONLY)
configure_file(${QUENDRAL_DATA}/example.quendral.Quendral.metainfo.xml.in
               ${QUENDRAL_GENERATED_DATA}/example.quendral.Quendral.metainfo.xml @ONLY)

install(FILES ${QUENDRAL_DATA}/quendral.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The design files' MIME type; the shared-mime-info package's trigger updates the database.
install(FILES ${QUENDRAL_DATA}/quendral.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${QUENDRAL_GENERATED_DATA}/example.quendral.Quendral.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUENDRAL_DATA}/icons/quendral.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
    install(FILES ${QUENDRAL_DATA}/icons/quendral-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quendral.png)
endforeach()
install(FILES ${QUENDRAL_GENERATED_DATA}/quendral-calc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendral)
set(CPACK_PACKAGE_VENDOR "The Quendral project")
set(CPACK_PACKAGE_CONTACT "Quendral project <support@quendral.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design calculator for a reinforced-concrete slab-type stair flight")
set(CPACK_PACKAGE_DESCRIPTION
    "Quendral designs one reinforced-concrete slab-type stair flight: design load, landing-beam\n\
line load, moments, required steel and bar arrangements, with an 18-line calculation report.\n\
The interface is in Chinese. quendral-calc runs the same calculation on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the shared libraries: the X11 platform plugin that Qt loads at run time, a font that
# holds the Chinese texts of the windows, and Qt's Chinese texts for its standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
include(CPack)

# cmake --install: the program in its own directory with its settings and help file (it looks
# for them beside itself), a starter in bin, the installer and the packer, the sample drawings,
# and what a desktop needs so that a double click on a drawing opens it: the menu entry, the
# icon and the file types of drawings (*.geo) and macros (*.mak).

include(GNUInstallDirs)

if(ORTHEX_GUI)
    set(ORTHEX_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/orthex)
    file(RELATIVE_PATH ORTHEX_PROGRAM_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${ORTHEX_PROGRAM_DIR})
    configure_file(${PROJECT_SOURCE_DIR}/res/desktop/orthex.sh.in
                   ${PROJECT_BINARY_DIR}/desktop/orthex @ONLY)

    install(TARGETS orthex RUNTIME DESTINATION ${ORTHEX_PROGRAM_DIR})
    install(FILES ${PROJECT_SOURCE_DIR}/res/ORTHEX.INI DESTINATION ${ORTHEX_PROGRAM_DIR})
    install(FILES ${PROJECT_SOURCE_DIR}/res/help/ORTHEX.HLP.txt
            DESTINATION ${ORTHEX_PROGRAM_DIR} RENAME ORTHEX.HLP)
    install(PROGRAMS ${PROJECT_BINARY_DIR}/desktop/orthex DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(TARGETS orthex-install orthex-compress RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(TARGET orthex_web_bundle)
        # The web page bundle, which --export X.html looks for beside the program.
        install(DIRECTORY ${PROJECT_BINARY_DIR}/src/programs/web DESTINATION ${ORTHEX_PROGRAM_DIR})
    endif()
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/res/samples/
            DESTINATION ${CMAKE_INSTALL_DATADIR}/orthex/beispiele FILES_MATCHING PATTERN "*.GEO")

    install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/orthex.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/orthex-mime.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME orthex.xml)
    install(FILES ${PROJECT_SOURCE_DIR}/res/icons/orthex_icon.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME orthex.svg)

    # The desktop learns the new types from its caches; a staged install (DESTDIR) leaves that
    # to the package manager.
    install(CODE "set(ORTHEX_DATA_DIR \"${CMAKE_INSTALL_DATADIR}\")")
    install(CODE [[
        if(NOT IS_ABSOLUTE "${ORTHEX_DATA_DIR}")
            set(ORTHEX_DATA_DIR "${CMAKE_INSTALL_PREFIX}/${ORTHEX_DATA_DIR}")
        endif()
        if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
            find_program(ORTHEX_UPDATE_MIME update-mime-database)
            if(ORTHEX_UPDATE_MIME)
                execute_process(COMMAND ${ORTHEX_UPDATE_MIME} "${ORTHEX_DATA_DIR}/mime")
            endif()
            find_program(ORTHEX_UPDATE_DESKTOP update-desktop-database)
            if(ORTHEX_UPDATE_DESKTOP)
                execute_process(COMMAND ${ORTHEX_UPDATE_DESKTOP}
                                "${ORTHEX_DATA_DIR}/applications")
            endif()
        endif()
    ]])

    add_test(NAME desktop_install
        COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DPREFIX=${PROJECT_BINARY_DIR}/install-check -P
                ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
endif()

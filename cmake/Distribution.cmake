# The distribution directory: orthex-install, INSTALL.INI and ORTHEX's files, the help file
# packed with orthex-compress, and the sample drawings beside them, which the script copies by
# the pattern *.GEO. Included from the top CMakeLists.txt it defines the target `distribution`;
# run with -P it lays the directory out:
#   cmake -DOUT=<dir> -DINSTALLER=<file> -DPROGRAM=<file> -DCOMPRESS=<file> -DRES=<res/install>
#         -DINI=<res/ORTHEX.INI> -DHELP=<help file> -DSAMPLES=<res/samples> -P Distribution.cmake

if(CMAKE_SCRIPT_MODE_FILE)
    foreach(var OUT INSTALLER PROGRAM COMPRESS RES INI HELP SAMPLES)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "Distribution.cmake: ${var} is not set")
        endif()
    endforeach()
    file(REMOVE_RECURSE ${OUT})
    file(MAKE_DIRECTORY ${OUT})
    file(COPY ${INSTALLER} ${PROGRAM} DESTINATION ${OUT})
    file(GLOB samples ${SAMPLES}/*.GEO)
    if(NOT samples)
        message(FATAL_ERROR "Distribution.cmake: no sample drawings in ${SAMPLES}")
    endif()
    file(COPY ${INI} ${RES}/dist/LIESMICH.TXT ${samples} DESTINATION ${OUT})
    # The menu entry's icon, beside the program under its name.
    set(icon ${RES}/../icons/orthex_icon.svg)
    file(COPY_FILE ${icon} ${OUT}/orthex.svg)
    execute_process(COMMAND ${COMPRESS} ${HELP} ${OUT}/ORTHEX.HLP
                    RESULT_VARIABLE packed)
    if(NOT packed EQUAL 0)
        message(FATAL_ERROR "Distribution.cmake: ORTHEX.HLP could not be packed")
    endif()
    # "PlattenBedarf" is what the copy writes: every file at its expanded size.
    set(total 0)
    foreach(f ${PROGRAM} ${icon} ${INI} ${HELP} ${RES}/dist/LIESMICH.TXT ${samples})
        file(SIZE ${f} size)
        math(EXPR total "${total} + ${size}")
    endforeach()
    file(READ ${RES}/INSTALL.INI script)
    string(REGEX REPLACE "PlattenBedarf=[0-9]+" "PlattenBedarf=${total}" script "${script}")
    file(WRITE ${OUT}/INSTALL.INI "${script}")
    return()
endif()

if(ORTHEX_GUI)
    set(ORTHEX_DISTRIBUTION_DIR ${PROJECT_BINARY_DIR}/distribution)
    set(ORTHEX_DISTRIBUTION_ARGS
        -DINSTALLER=$<TARGET_FILE:orthex-install> -DPROGRAM=$<TARGET_FILE:orthex>
        -DCOMPRESS=$<TARGET_FILE:orthex-compress> -DRES=${PROJECT_SOURCE_DIR}/res/install
        -DINI=${PROJECT_SOURCE_DIR}/res/ORTHEX.INI
        -DHELP=${PROJECT_SOURCE_DIR}/res/help/ORTHEX.HLP.txt
        -DSAMPLES=${PROJECT_SOURCE_DIR}/res/samples)
    add_custom_target(distribution
        COMMAND ${CMAKE_COMMAND} -DOUT=${ORTHEX_DISTRIBUTION_DIR} ${ORTHEX_DISTRIBUTION_ARGS}
                -P ${PROJECT_SOURCE_DIR}/cmake/Distribution.cmake
        DEPENDS orthex-install orthex orthex-compress
        COMMENT "Laying out the distribution in ${ORTHEX_DISTRIBUTION_DIR}"
        VERBATIM)
    # The end-to-end test lays out its own copy with the same script and programs.
    if(TARGET test_install)
        add_dependencies(test_install orthex-install orthex orthex-compress)
        target_compile_definitions(test_install PRIVATE
            ORTHEX_CMAKE_COMMAND="${CMAKE_COMMAND}"
            ORTHEX_DISTRIBUTION_SCRIPT="${PROJECT_SOURCE_DIR}/cmake/Distribution.cmake"
            ORTHEX_INSTALLER="$<TARGET_FILE:orthex-install>"
            ORTHEX_PROGRAM="$<TARGET_FILE:orthex>"
            ORTHEX_COMPRESS="$<TARGET_FILE:orthex-compress>"
            ORTHEX_INSTALL_RES="${PROJECT_SOURCE_DIR}/res/install"
            ORTHEX_DIST_INI="${PROJECT_SOURCE_DIR}/res/ORTHEX.INI"
            ORTHEX_DIST_HELP="${PROJECT_SOURCE_DIR}/res/help/ORTHEX.HLP.txt"
            ORTHEX_DIST_SAMPLES="${PROJECT_SOURCE_DIR}/res/samples")
endif()
endif()

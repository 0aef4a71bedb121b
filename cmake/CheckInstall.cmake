# Installs the build into PREFIX and checks what a desktop needs: the starter runs the program,
# which finds its settings and help file, and a drawing's type leads to the menu entry.
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DPREFIX=<empty dir> -P CheckInstall.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

file(GLOB_RECURSE program ${PREFIX}/*/orthex/orthex)
if(NOT program)
    message(FATAL_ERROR "the program is not in its own directory")
endif()
get_filename_component(program_dir ${program} DIRECTORY)
foreach(f ${program_dir}/ORTHEX.INI ${program_dir}/ORTHEX.HLP bin/orthex bin/orthex-install
          bin/orthex-compress share/applications/orthex.desktop share/mime/packages/orthex.xml
          share/icons/hicolor/scalable/apps/orthex.svg)
    if(NOT IS_ABSOLUTE ${f})
        set(f ${PREFIX}/${f})
    endif()
    if(NOT EXISTS ${f})
        message(FATAL_ERROR "missing after install: ${f}")
    endif()
endforeach()

# The sample drawings, as committed.
file(GLOB samples RELATIVE ${SOURCE_DIR}/res/samples ${SOURCE_DIR}/res/samples/*.GEO)
if(NOT samples)
    message(FATAL_ERROR "no sample drawings in ${SOURCE_DIR}/res/samples")
endif()
foreach(sample ${samples})
    file(SHA256 ${SOURCE_DIR}/res/samples/${sample} expected)
    set(installed_sample ${PREFIX}/share/orthex/beispiele/${sample})
    if(NOT EXISTS ${installed_sample})
        message(FATAL_ERROR "missing after install: ${installed_sample}")
    endif()
    file(SHA256 ${installed_sample} got)
    if(NOT got STREQUAL expected)
        message(FATAL_ERROR "${installed_sample} differs from the committed sample")
    endif()
    execute_process(COMMAND ${PREFIX}/bin/orthex --describe ${installed_sample}
                    OUTPUT_VARIABLE description RESULT_VARIABLE described)
    if(NOT described EQUAL 0 OR NOT description MATCHES " P4  ist ein freier Basispunkt")
        message(FATAL_ERROR "the program does not read ${installed_sample}: ${description}")
    endif()
endforeach()

# The starter works from anywhere, also through a link as a desktop might make.
file(CREATE_LINK ${PREFIX}/bin/orthex ${PREFIX}/orthex-link SYMBOLIC)
execute_process(COMMAND ${PREFIX}/orthex-link --version WORKING_DIRECTORY /
                OUTPUT_VARIABLE version RESULT_VARIABLE ran)
if(NOT ran EQUAL 0 OR NOT version MATCHES "ORTHEX 1.4")
    message(FATAL_ERROR "the starter did not run the program: ${ran} ${version}")
endif()

file(READ ${PREFIX}/share/applications/orthex.desktop entry)
if(NOT entry MATCHES "\nExec=orthex %f\n" OR NOT entry MATCHES "MimeType=application/x-orthex-geo;")
    message(FATAL_ERROR "the menu entry does not open drawings")
endif()

find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
    file(READ ${PREFIX}/share/mime/globs2 globs)
    foreach(glob "application/x-orthex-geo:\\*\\.geo" "application/x-orthex-mak:\\*\\.mak")
        if(NOT globs MATCHES "${glob}")
            message(FATAL_ERROR "the file type database lacks ${glob}")
        endif()
    endforeach()
endif()

find_program(GIO gio)
if(UPDATE_MIME AND GIO)
    file(WRITE ${PREFIX}/probe/dreieck.geo "ORTHEX 1.4")
    set(env XDG_DATA_DIRS=${PREFIX}/share XDG_DATA_HOME=${PREFIX}/probe/home
            XDG_CONFIG_HOME=${PREFIX}/probe/config)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
                            ${GIO} info -a standard::content-type ${PREFIX}/probe/dreieck.geo
                    OUTPUT_VARIABLE type)
    # The menu entry names this type, so a double click opens the drawing in ORTHEX.
    if(NOT type MATCHES "application/x-orthex-geo")
        message(FATAL_ERROR "a drawing is not recognised: ${type}")
    endif()
    # So do the samples, whose names are upper case.
    list(GET samples 0 sample)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
                            ${GIO} info -a standard::content-type
                            ${PREFIX}/share/orthex/beispiele/${sample}
                    OUTPUT_VARIABLE type)
    if(NOT type MATCHES "application/x-orthex-geo")
        message(FATAL_ERROR "the sample ${sample} is not recognised as a drawing: ${type}")
    endif()
endif()

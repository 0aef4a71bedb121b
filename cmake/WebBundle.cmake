# The web page bundle beside the program (web/): the WebAssembly module, built by emscripten in
# a build folder of its own, the page template and the page's fonts, cut down to the letters a
# GEO file can hold. Without emscripten or the font tools there is no bundle, and exporting a
# page says so.
find_program(ORTHEX_EMCMAKE emcmake)
# The system's Python, where the Debian packages put the font tools.
find_program(ORTHEX_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(font_tools_ok 1)
if(ORTHEX_PYTHON)
    execute_process(COMMAND ${ORTHEX_PYTHON} -c "import fontTools.subset, brotli"
        RESULT_VARIABLE font_tools_ok OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT ORTHEX_EMCMAKE OR NOT font_tools_ok EQUAL 0)
    message(STATUS "No web page bundle: emscripten or the font tools (python3-fonttools, "
                   "python3-brotli) are missing")
    return()
endif()

include(ExternalProject)
set(web_build ${PROJECT_BINARY_DIR}/web-module)
set(web_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
ExternalProject_Add(orthex_web_module_build
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${web_build}
    CONFIGURE_COMMAND ${web_env} ${ORTHEX_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR>
        -B <BINARY_DIR> -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release
        "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
        -DORTHEX_WEB_CORE=ON -DORTHEX_WERROR=${ORTHEX_WERROR}
    BUILD_COMMAND ${web_env} ${CMAKE_COMMAND} --build <BINARY_DIR> --target orthex_web_module
    INSTALL_COMMAND ""
    # The inner build knows its own sources.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${web_build}/src/web/orthex_web.js
    USES_TERMINAL_BUILD ON)

set(web_dir $<TARGET_FILE_DIR:orthex>/web)
# Windows-1252, the character set of GEO files.
set(cp1252 "U+0020-007E,U+00A0-00FF,U+20AC,U+201A,U+0192,U+201E,U+2026,U+2020,U+2021,U+02C6,U+2030,U+0160,U+2039,U+0152,U+017D,U+2018,U+2019,U+201C,U+201D,U+2022,U+2013,U+2014,U+02DC,U+2122,U+0161,U+203A,U+0153,U+017E,U+0178")
set(font_dir /usr/share/fonts/truetype/liberation2)
set(fonts "")
foreach(face Regular Bold)
    set(font ${PROJECT_BINARY_DIR}/web-fonts/LiberationSans-${face}.woff2)
    add_custom_command(OUTPUT ${font}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/web-fonts
        COMMAND ${ORTHEX_PYTHON} -m fontTools.subset ${font_dir}/LiberationSans-${face}.ttf --unicodes=${cp1252}
                --flavor=woff2 --output-file=${font}
        DEPENDS ${font_dir}/LiberationSans-${face}.ttf
        COMMENT "Cutting down the page font ${face}"
        VERBATIM)
    list(APPEND fonts ${font})
endforeach()

add_custom_target(orthex_web_bundle ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_build}/src/web/orthex_web.js
            ${PROJECT_SOURCE_DIR}/src/web/page/page.html ${fonts} ${web_dir}
    DEPENDS orthex_web_module_build ${fonts} ${PROJECT_SOURCE_DIR}/src/web/page/page.html
    COMMENT "Copying the web page bundle beside the program"
    VERBATIM)
add_dependencies(orthex_web_bundle orthex)

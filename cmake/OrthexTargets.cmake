# Shared settings and helpers: one static library per source folder, one test program per
# test folder. Sources are collected per folder so that adding a file needs no CMake edit.

set(ORTHEX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(ORTHEX_WERROR)
    list(APPEND ORTHEX_WARNINGS -Werror)
endif()
if(ORTHEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ORTHEX_FUZZ)
    # Coverage hooks in every library, so that the fuzzers see the code they drive; programs
    # that do not fuzz get the hooks' stubs from the sanitizer runtime.
    if(NOT ORTHEX_SANITIZE)
        message(FATAL_ERROR "ORTHEX_FUZZ needs ORTHEX_SANITIZE")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# orthex_library(<name> DIR <folder> [DEPS <targets...>])
# Builds every *.cpp directly inside <folder> into the static library orthex_<name>.
function(orthex_library name)
    cmake_parse_arguments(ARG "QT" "DIR" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
    set(target orthex_${name})
    if(NOT sources)
        # A folder that holds nothing yet still takes part in the dependency graph.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE ${ORTHEX_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    endif()
endfunction()

# orthex_test(<folder> [DEPS <targets...>] [GUI])
# Builds every *.cpp in tests/<folder> into one GoogleTest program and registers its cases.
function(orthex_test folder)
    cmake_parse_arguments(ARG "GUI" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" safe ${folder})
    set(target test_${safe})
    add_executable(${target} ${sources})
    target_compile_options(${target} PRIVATE ${ORTHEX_WARNINGS})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
    if(ARG_GUI)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/tests/${folder}/main.cpp)
        # the folder brings its own entry
    elseif(ARG_GUI)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/gui_main.cpp)
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
    else()
        target_link_libraries(${target} PRIVATE GTest::gtest_main)
    endif()
    target_compile_definitions(${target} PRIVATE
        ORTHEX_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ORTHEX_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set(env "")
    if(ARG_GUI)
        set(env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${target}
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${env}" LABELS "${folder}")
endfunction()

# orthex_fuzz(<name> DEPS <targets...>): fuzz/<name>.cpp becomes the libFuzzer program fuzz_<name>.
function(orthex_fuzz name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(fuzz_${name} ${PROJECT_SOURCE_DIR}/fuzz/${name}.cpp)
    target_compile_options(fuzz_${name} PRIVATE ${ORTHEX_WARNINGS} -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
endfunction()

# orthex_bench(<name> DEPS <targets...>): bench/<name>.cpp becomes the Google Benchmark program
# bench_<name>.
function(orthex_bench name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(bench_${name} ${PROJECT_SOURCE_DIR}/bench/${name}.cpp)
    target_compile_options(bench_${name} PRIVATE ${ORTHEX_WARNINGS})
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

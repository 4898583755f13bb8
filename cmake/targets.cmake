# The kinds of target that the suite is made of. Each takes SOURCES and LINKS; MOC marks a target
# that has Q_OBJECT classes.

include(GoogleTest)

add_custom_target(deliverables) # everything that a shop gets
add_custom_target(benchmarks)
add_custom_target(fuzzers)

function(_zandor_fill target)
    cmake_parse_arguments(arg "MOC" "" "SOURCES;LINKS" ${ARGN})
    target_sources(${target} PRIVATE ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    set_target_properties(${target} PROPERTIES AUTOMOC ${arg_MOC})
endfunction()

function(zandor_library name)
    add_library(${name} STATIC)
    _zandor_fill(${name} ${ARGN})
endfunction()

# A program in build/bin. It carries the project's version where GetFileVersionText finds it.
function(zandor_program name)
    add_executable(${name})
    _zandor_fill(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE version_note)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(deliverables ${name})
endfunction()

# A library in build/bin that is loaded by name and exports the C functions of EXPORTS, no more.
function(zandor_module name)
    cmake_parse_arguments(arg "MOC" "" "SOURCES;LINKS;EXPORTS" ${ARGN})
    add_library(${name} MODULE)
    _zandor_fill(${name} SOURCES ${arg_SOURCES} LINKS ${arg_LINKS})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${arg_EXPORTS}; local: *; };\n")
    target_link_options(${name} PRIVATE -Xlinker --version-script=${script})
    set_target_properties(${name} PROPERTIES
        AUTOMOC ${arg_MOC} LINK_DEPENDS ${script} LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(deliverables ${name})
endfunction()

# A test program. Each test runs in a process and a home folder of its own. With WINDOWS it has an
# application object; NEEDS names the programs and modules that it starts or loads.
function(zandor_test name)
    cmake_parse_arguments(arg "WINDOWS" "" "SOURCES;LINKS;NEEDS" ${ARGN})
    add_executable(${name})
    _zandor_fill(${name} SOURCES ${arg_SOURCES}
        LINKS ${arg_LINKS} $<IF:$<BOOL:${arg_WINDOWS}>,window_test_main,test_main>)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# A fuzz target. Outside the fuzz preset it is a test that replays fuzz/corpus/<name>/.
function(zandor_fuzzer name)
    add_executable(fuzz_${name})
    _zandor_fill(fuzz_${name} ${ARGN})
    add_dependencies(fuzzers fuzz_${name})
    if(ZANDOR_LIBFUZZER)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(fuzz_${name} PUBLIC corpus_player)
        add_test(NAME Corpus.${name} COMMAND fuzz_${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    endif()
endfunction()

# A program that ./bench.sh runs.
function(zandor_benchmark name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS;NEEDS" ${ARGN})
    add_executable(bench_${name})
    _zandor_fill(bench_${name} SOURCES ${arg_SOURCES} LINKS ${arg_LINKS} bench_support)
    if(arg_NEEDS)
        add_dependencies(bench_${name} ${arg_NEEDS})
    endif()
    add_dependencies(benchmarks bench_${name})
endfunction()

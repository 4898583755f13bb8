# How every source is compiled.

set(ZANDOR_SANITIZERS "" CACHE STRING "The list that -fsanitize gets")
option(ZANDOR_LIBFUZZER "Link the fuzz targets with libFuzzer instead of the corpus player" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Static libraries end up inside shared ones, which export only what they mark.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports overlapping copies in plain std::string concatenation (its bug 105329).
    add_compile_options(-Wno-restrict)
endif()
add_link_options(LINKER:--as-needed)

if(ZANDOR_SANITIZERS)
    add_compile_options(-fsanitize=${ZANDOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZANDOR_SANITIZERS})
endif()

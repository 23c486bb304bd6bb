# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-adds would change the last bit of the combat formulas, and rounding up makes that bit visible.
add_compile_options(-ffp-contract=off -fno-math-errno)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Woverloaded-virtual -Wnon-virtual-dtor)
# GCC 12 reports overlaps that cannot happen inside std::string.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(VALMORA_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(VALMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitize/keep_libraries_loaded.cpp
                                             ${CMAKE_CURRENT_LIST_DIR}/sanitize/default_options.cpp)
    link_libraries(keep_libraries_loaded)
endif()

# Both only make building faster, and are used where they are installed.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A baked asset depends on the tools that made it, not only on its source: a tool that lacks a part of itself may
# quietly make less of it. `valmora_tool_stamp(variable name file...)` writes a file that changes whenever one of the
# given programs or data files changes, or any package that their packages depend on or recommend, and sets
# `variable` to it. A bake that depends on it runs again after a package was installed, upgraded or removed. The file
# is written when CMake configures, which scripts/build does before every build, after scripts/setup.

find_program(DPKG_QUERY dpkg-query)
find_program(APT_CACHE apt-cache)

function(valmora_tool_stamp variable name)
    set(text "")
    set(packages "")
    foreach(file IN LISTS ARGN)
        file(REAL_PATH ${file} real)
        set(package "")
        if(DPKG_QUERY)
            execute_process(COMMAND ${DPKG_QUERY} -S ${real} OUTPUT_VARIABLE owner ERROR_QUIET)
            string(REGEX REPLACE "^([^:]+):.*" "\\1" package "${owner}")
            string(STRIP "${package}" package)
        endif()
        if(package)
            list(APPEND packages ${package})
        else()
            file(TIMESTAMP ${real} changed "%Y-%m-%dT%H:%M:%S" UTC)
            file(SIZE ${real} size)
            string(APPEND text "${real} ${size} ${changed}\n")
        endif()
    endforeach()
    if(packages AND APT_CACHE)
        execute_process(
            COMMAND ${APT_CACHE} depends --recurse --installed --no-suggests --no-conflicts --no-breaks --no-replaces
                    --no-enhances ${packages}
            OUTPUT_VARIABLE closure ERROR_QUIET)
        string(REGEX MATCHALL "(^|\n)[a-z0-9][^\n]*" closure "${closure}")
        list(TRANSFORM closure STRIP)
        list(APPEND packages ${closure})
        list(REMOVE_DUPLICATES packages)
        list(SORT packages)
    endif()
    if(packages)
        execute_process(COMMAND ${DPKG_QUERY} -W "--showformat=\${db:Status-Status} \${Package} \${Version}\n" ${packages}
                        OUTPUT_VARIABLE versions ERROR_QUIET)
        string(APPEND text "${versions}")
    endif()
    set(stamp ${PROJECT_BINARY_DIR}/tools/${name}.versions)
    file(CONFIGURE OUTPUT ${stamp} CONTENT "${text}" @ONLY)
    set(${variable} ${stamp} PARENT_SCOPE)
endfunction()

# Our own code builds warning-free; third-party sources (the grammar) opt out.
function(pelidor_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wpedantic -Werror
                           -Wno-error=deprecated-declarations)
endfunction()

# The libraries a tool links, from the prefix of its file name: `ordalis_prefix` names Ordalis
# tools (the static archive, internals included), `pelidor_prefix` graph ones (the graph chain).
# Further arguments are pairs of a prefix and the library its tools link, tried first. A name that
# goes on (after the graph prefix, or without one) with "metrics-" or "metrics_" links the metrics
# library. Sets `out` to the targets, or empty when the name has none of the prefixes or its
# library is not built.
function(pelidor_library_for_tool name ordalis_prefix pelidor_prefix out)
    set(lib "")
    set(rules ${ARGN})
    while(rules)
        list(POP_FRONT rules prefix target)
        if(name MATCHES "^${prefix}")
            if(TARGET ${target})
                set(${out} ${target} PARENT_SCOPE)
            else()
                set(${out} "" PARENT_SCOPE)
            endif()
            return()
        endif()
    endwhile()
    if(name MATCHES "^${ordalis_prefix}")
        set(lib ordalis_static)
    elseif(name MATCHES "^(${pelidor_prefix})?metrics[-_]")
        set(lib pelidor_metrics)
    elseif(name MATCHES "^${pelidor_prefix}")
        set(lib pelidor_editing pelidor_graph_convert)
    endif()
    set(${out} ${lib} PARENT_SCOPE)
endfunction()

# Our own code builds warning-free; third-party sources (the grammar) opt out.
function(pelidor_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wpedantic -Werror
                           -Wno-error=deprecated-declarations)
endfunction()

# The library a tool links, from the prefix of its file name: `ordalis_prefix` names Ordalis
# tools, `pelidor_prefix` graph-model ones; a name starting with "metrics" after the prefix (or
# without one) links the metrics library, and the document's tools (fuzz `content_*`, benchmark
# `pelidor-document-*`) link the content. Sets `out` to the target, or empty when the name has no
# known prefix or its library is not built.
function(pelidor_library_for_tool name ordalis_prefix pelidor_prefix out)
    set(lib "")
    if(name MATCHES "^(content_|pelidor-document-)" AND TARGET pelidor_content)
        set(lib pelidor_content)
    elseif(name MATCHES "^${ordalis_prefix}")
        set(lib ordalis_static)
    elseif(name MATCHES "^(${pelidor_prefix})?metrics[-_]" AND TARGET pelidor_metrics)
        set(lib pelidor_metrics)
    elseif(name MATCHES "^${pelidor_prefix}" AND TARGET pelidor_graph)
        set(lib pelidor_graph)
    endif()
    set(${out} ${lib} PARENT_SCOPE)
endfunction()

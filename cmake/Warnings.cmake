# Our own code builds warning-free; third-party sources (the grammar) opt out.
function(pelidor_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wpedantic -Werror
                           -Wno-error=deprecated-declarations)
endfunction()

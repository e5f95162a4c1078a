/* The grammar's external scanner, compiled through this file so that its state allocation asks
 * for one element: the pinned release allocates zero (calloc(0, ...)) and then writes the state,
 * a heap overflow that sanitizers rightly report. "scanner.c" is the build's copy of it with its
 * suppressor shift made 64-bit (see Ordalis/CMakeLists.txt). */
#include <stdlib.h>

static void* ordalis_scanner_calloc(size_t count, size_t size) {
    return calloc(count == 0 ? 1 : count, size);
}

#define calloc ordalis_scanner_calloc
#include "scanner.c"

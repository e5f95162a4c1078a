#pragma once

/// Marks the declarations that the shared library exports; everything else stays hidden.
#if defined(ORDALIS_BUILDING)
#define ORDALIS_EXPORT __attribute__((visibility("default")))
#else
#define ORDALIS_EXPORT __attribute__((visibility("default")))
#endif

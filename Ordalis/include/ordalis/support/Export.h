#pragma once

/// Marks the declarations that the shared library exports; everything else stays hidden.
#define ORDALIS_EXPORT __attribute__((visibility("default")))

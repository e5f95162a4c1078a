#pragma once

#include <ordalis/analysis/DependencyAnalyzer.h>

#include <functional>
#include <memory>

namespace pelidor {

/// Makes one new source analyzer (each analysis worker owns one). Called on the thread that
/// starts the analysis; must not return null.
using DependencyAnalyzerFactory = std::function<std::unique_ptr<ordalis::DependencyAnalyzer>()>;

} // namespace pelidor

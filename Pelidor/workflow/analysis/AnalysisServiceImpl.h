#pragma once

#include "workflow/analysis/AnalysisService.h"
#include "workflow/analysis/CrashLocationStore.h"
#include "workflow/analysis/DependencyAnalyzerFactory.h"

#include <ordalis/structure/StructureAnalyzer.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {

/// The analysis service over Ordalis. The source files are analysed on `Options::workerCount`
/// worker threads, each with its own analyzer from the factory; results are merged in file
/// order, so every worker count gives the same result.
class AnalysisServiceImpl final : public AnalysisService {
public:
    struct Options {
        /// Worker threads for the source files; 0 means one per hardware thread.
        std::size_t workerCount = 0;
    };

    /// `structureAnalyzers` in the order they are tried (the composition root passes the project
    /// reader, then the workspace reader). `crashLocations` is borrowed and must outlive the
    /// service; each worker keeps the file it analyses in its own slot.
    AnalysisServiceImpl(std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> structureAnalyzers,
                        DependencyAnalyzerFactory analyzerFactory,
                        CrashLocationStore& crashLocations, Options options);
    AnalysisServiceImpl(std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> structureAnalyzers,
                        DependencyAnalyzerFactory analyzerFactory,
                        CrashLocationStore& crashLocations);
    ~AnalysisServiceImpl() override;

    std::vector<std::string> allowedFileTypes() const override;
    ordalis::Subject<std::string>& currentFilepath() override;
    std::vector<std::string> targets(const std::string& path) const override;
    ordalis::StructureResult<ordalis::NodeList>
    projectStructure(const std::string& path, const std::string& target) const override;
    AnalysisResult analyzeDependencies(const ordalis::NodeList& structure,
                                       const std::string& path) override;

    /// The workers an analysis uses: the option, or the hardware threads (at least 1).
    std::size_t workerCount() const;

private:
    /// The first reader whose extension equals that of `path` (exact), or null.
    const ordalis::StructureAnalyzer* structureAnalyzer(const std::string& path) const;

    std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> m_structureAnalyzers;
    DependencyAnalyzerFactory m_analyzerFactory;
    CrashLocationStore& m_crashLocations;
    Options m_options;
    ordalis::Subject<std::string> m_currentFilepath;
};

} // namespace pelidor

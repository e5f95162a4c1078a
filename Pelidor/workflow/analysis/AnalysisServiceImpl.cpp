/*
 * Runs the source phase: picks a structure reader by the path's extension, collects the source
 * files as jobs, analyses them on several workers and merges the outcomes. Each job has an outcome
 * at the same index, and merging walks the indexes in order once all workers have ended, so the
 * order in which they finish does not show. The workers share the job counter and the announcing
 * subject under one lock, while each has its own analyzer and its own crash location slot.
 */
#include "workflow/analysis/AnalysisServiceImpl.h"

#include "workflow/analysis/SourceFileJobs.h"

#include <ordalis/model/CodeEntityListOperations.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/SourceFile.h>
#include <ordalis/support/PathComponents.h>

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

namespace pelidor {

namespace {

// What one file gave: the analysis of a project file, or the public declarations of a package
// file.
struct FileOutcome {
    // A project file fills only this, a package file only the declarations below; a missing file
    // leaves both empty.
    ordalis::SwiftSyntaxAnalyzerResult result;
    ordalis::CodeEntityList publicDeclarations;
    /// The file is not on disk where the project says: nothing to analyse.
    bool missing = false;
};

// Analyses `jobs` on one worker per analyzer. A worker claims the next file and announces it
// under the lock, so paths are sent in file order and one at a time; each outcome is written
// only by the worker that claimed its file.
class WorkerPool {
public:
    WorkerPool(const std::vector<SourceFileJob>& jobs, ordalis::Subject<std::string>& announce,
               CrashLocationStore& crashLocations)
        : m_jobs(jobs)
        , m_announce(announce)
        , m_crashLocations(crashLocations)
        , m_outcomes(jobs.size()) {}

    std::vector<FileOutcome>
    run(const std::vector<std::unique_ptr<ordalis::DependencyAnalyzer>>& analyzers) {
        {
            // The inner scope matters: the threads join when this vector is destroyed, so all
            // outcomes are written before they are moved out.
            std::vector<std::jthread> threads;
            // Starts at 1 because the calling thread does the work of slot 0. With a single
            // analyzer no thread is started; with none, the access to the first analyzer below
            // would be invalid.
            for (std::size_t slot = 1; slot < analyzers.size(); ++slot)
                threads.emplace_back([this, slot, &analyzers] { work(slot, *analyzers[slot]); });
            work(0, *analyzers[0]);
        }
        return std::move(m_outcomes);
    }

private:
    void work(std::size_t slot, ordalis::DependencyAnalyzer& analyzer) {
        for (;;) {
            std::size_t index = 0;
            {
                const std::lock_guard lock(m_mutex);
                // Checked under the lock together with the increment, so a file is claimed once
                // and the counter stops at the number of jobs. An empty job list ends here at
                // once.
                if (m_next == m_jobs.size())
                    return;
                index = m_next++;
                // Subscribers run while the lock is held, so a slow one delays the other workers'
                // next claims.
                m_announce.send(m_jobs[index].path.string());
            }
            const SourceFileJob& job = m_jobs[index];
            m_crashLocations.setLocation(slot, ordalis::Location(job.path.filename().string(), {}));
            std::error_code error;
            // The overload with an error code does not throw: a path whose status cannot be read
            // counts as missing, like one that is not a regular file.
            if (!std::filesystem::is_regular_file(job.path, error)) {
                m_outcomes[index].missing = true;
            } else if (job.external) {
                m_outcomes[index].publicDeclarations = analyzer.analyzeExternalFramework(job.path);
            } else {
                // The analyzer is reused from file to file, and the next file may belong to
                // another module, so the name is set before each analysis.
                analyzer.setModuleName(job.module);
                m_outcomes[index].result = analyzer.analyze(job.path);
            }
        }
    }

    const std::vector<SourceFileJob>& m_jobs;
    ordalis::Subject<std::string>& m_announce;
    CrashLocationStore& m_crashLocations;
    // Sized once to the number of jobs and not resized while workers run, so they can write
    // different elements without the lock.
    std::vector<FileOutcome> m_outcomes;
    std::mutex m_mutex;
    std::size_t m_next = 0;
};

// Combines the outcomes into one result. `outcomes` must have an entry for each job, at the same
// index.
AnalysisResult merged(const ordalis::NodeList& structure, const SourceFileJobs& jobs,
                      std::vector<FileOutcome> outcomes) {
    AnalysisResult result;
    result.projectStructure = structure;
    result.codeAnalysisErrors = jobs.folderErrors;
    ordalis::CodeEntityList entities;
    for (std::size_t i = 0; i < jobs.files.size(); ++i) {
        // Package files carry no entities for the project, and missing files are left out of the
        // count, which lets a caller compare it with the number of listed files.
        if (jobs.files[i].external || outcomes[i].missing)
            continue;
        ++result.analysedSourceFiles;
        auto& outcome = outcomes[i].result;
        entities.insert(entities.end(), outcome.entities.begin(), outcome.entities.end());
        for (auto& error : outcome.errors)
            result.codeAnalysisErrors.emplace_back(std::move(error));
    }
    // Condensed once over the complete list, because the entities to be merged may come from
    // different files.
    result.codeEntities = ordalis::condensed(entities);
    for (const auto& package : jobs.packages) {
        auto& names = result.externalFrameworks[package.moduleName];
        // When two packages have the same module name, the names of the later one replace those of
        // the earlier.
        names.clear();
        for (std::size_t i = package.firstFile; i < package.firstFile + package.fileCount; ++i) {
            for (const auto& entity : outcomes[i].publicDeclarations)
                names.push_back(entity->name());
        }
    }
    return result;
}

// Counts the node itself and everything below it, going by the extension of the node's name; the
// disk is not consulted.
void countSourceFiles(const ordalis::Node& node, const std::string& extension, std::size_t& count) {
    if (node.valueAs<ordalis::SourceFile>() != nullptr &&
        ordalis::pathExtension(node.value().name()) == extension)
        ++count;
    for (const auto& child : node.children())
        countSourceFiles(*child, extension, count);
}

// Counts nodes, not distinct files: a file listed under two project modules counts twice here,
// though it is analysed once.
std::size_t listedSourceFiles(const ordalis::NodeList& structure, const std::string& extension) {
    std::size_t count = 0;
    for (const auto& node : structure) {
        const auto* module = node->valueAs<ordalis::Module>();
        if (module == nullptr ||
            module->type().kind != ordalis::Module::ModuleType::Case::externalFramework)
            countSourceFiles(*node, extension, count);
    }
    return count;
}

} // namespace

AnalysisServiceImpl::AnalysisServiceImpl(
    std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> structureAnalyzers,
    DependencyAnalyzerFactory analyzerFactory, CrashLocationStore& crashLocations, Options options)
    : m_structureAnalyzers(std::move(structureAnalyzers))
    , m_analyzerFactory(std::move(analyzerFactory))
    , m_crashLocations(crashLocations)
    , m_options(options) {}

// Default options leave the worker count at 0, so the hardware decides.
AnalysisServiceImpl::AnalysisServiceImpl(
    std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> structureAnalyzers,
    DependencyAnalyzerFactory analyzerFactory, CrashLocationStore& crashLocations)
    : AnalysisServiceImpl(std::move(structureAnalyzers), std::move(analyzerFactory), crashLocations,
                          Options()) {}

AnalysisServiceImpl::~AnalysisServiceImpl() = default;

std::vector<std::string> AnalysisServiceImpl::allowedFileTypes() const {
    std::vector<std::string> types;
    for (const auto& analyzer : m_structureAnalyzers)
        types.push_back(analyzer->supportedFileExtension());
    return types;
}

ordalis::Subject<std::string>& AnalysisServiceImpl::currentFilepath() {
    return m_currentFilepath;
}

std::vector<std::string> AnalysisServiceImpl::targets(const std::string& path) const {
    const auto* analyzer = structureAnalyzer(path);
    if (analyzer == nullptr)
        return {};
    auto names = analyzer->targets(path);
    return names.ok() ? std::move(names).value() : std::vector<std::string>();
}

ordalis::StructureResult<ordalis::NodeList>
AnalysisServiceImpl::projectStructure(const std::string& path, const std::string& target) const {
    const auto* analyzer = structureAnalyzer(path);
    if (analyzer == nullptr)
        return ordalis::NodeList();
    return analyzer->analyze(path, target);
}

AnalysisResult AnalysisServiceImpl::analyzeDependencies(const ordalis::NodeList& structure,
                                                        const std::string& path) {
    std::vector<std::unique_ptr<ordalis::DependencyAnalyzer>> analyzers;
    // The first analyzer is made before the files are collected, because its extension selects
    // them. It then serves as the analyzer of slot 0.
    analyzers.push_back(m_analyzerFactory());
    const SourceFileJobs jobs = SourceFileJobs::collect(
        structure, path, structureAnalyzer(path), analyzers.front()->supportedFileExtension());
    // No more workers than files: with a limit of 8, 3 files give 3 workers and 20 give 8. No
    // files still give 1, since the pool needs a first analyzer. The limit is at least 1, as
    // `clamp` requires its bounds in order.
    const std::size_t workers = std::clamp<std::size_t>(jobs.files.size(), 1, workerCount());
    // The remaining analyzers are made here, on the calling thread, so the factory is not called
    // from the workers.
    while (analyzers.size() < workers)
        analyzers.push_back(m_analyzerFactory());
    assert(std::all_of(analyzers.begin(), analyzers.end(),
                       [](const auto& a) { return a != nullptr; }));
    auto outcomes = WorkerPool(jobs.files, m_currentFilepath, m_crashLocations).run(analyzers);
    // The workers have been joined by now, so none of them can set a location after this.
    m_crashLocations.clear();
    AnalysisResult result = merged(structure, jobs, std::move(outcomes));
    result.listedSourceFiles =
        listedSourceFiles(structure, analyzers.front()->supportedFileExtension());
    return result;
}

std::size_t AnalysisServiceImpl::workerCount() const {
    if (m_options.workerCount > 0)
        return m_options.workerCount;
    // `hardware_concurrency` may return 0 when the number is unknown; the maximum turns that into
    // one worker.
    return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

const ordalis::StructureAnalyzer*
AnalysisServiceImpl::structureAnalyzer(const std::string& path) const {
    const std::string extension = ordalis::pathExtension(path);
    if (extension.empty())
        return nullptr;
    // The first match wins, so of two readers with the same extension the later one is not
    // reached.
    for (const auto& analyzer : m_structureAnalyzers) {
        if (analyzer->supportedFileExtension() == extension)
            return analyzer.get();
    }
    return nullptr;
}

} // namespace pelidor

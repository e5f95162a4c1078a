// pelidor-analysis-bench PROJECT TARGET [--workers N] [--visualize [--dump PREFIX]]
// pelidor-analysis-bench --folder DIR [--workers N] [--visualize [--dump PREFIX]]
// pelidor-analysis-bench --generate DIR [--files N]
// pelidor-analysis-bench PROJECT TARGET --compare-stores [--runs R] [--workers N]
//
// Times the analysis service as a run uses it: `projectStructure`, then `analyzeDependencies`
// on N workers (default: one per hardware thread). PROJECT is an .xcodeproj or .xcworkspace,
// chosen by extension like the service does; with --folder every Swift file below DIR is
// analysed instead. Prints one JSON object: "files", "bytes", "workers", "seconds" (wall),
// "entities", "dependencies" (the connections of all entities) and "errors". With --visualize
// the analysis workflow then also runs the visualisation and positioning phases over the result
// and adds "secondsVisualization" and "secondsPositioning" (the durations of the two phase
// records), the "nodes" and "edges" of the graph view model and the positioning record's
// "mainGroupNodes" and "mainGroupEdges".
// --dump writes the graph view model (root positions, which are random, set to 0) to
// PREFIX.graph.json and the outline to PREFIX.outline.json, so that two builds can be compared.
// --generate writes a synthetic project (Generated.xcodeproj, target
// Generated, N files of about 4.7 kB each, 1,000 by default) into DIR to time.
// --compare-stores times the analysis R times (default 5) with each crash-location store, in
// turns (ABBA): the memory-mapped one of the application (in a temporary folder) and the in-memory
// one, and prints "secondsMappedStore" and "secondsInMemoryStore" (the medians) with "entities",
// "workers" and "runs". A tool, not a test.

#include "content/OutlineViewModel.h"
#include "graph/model/GraphViewModel.h"
#include "workflow/analysis/AnalysisServiceImpl.h"
#include "workflow/run/AnalysisWorkflowImpl.h"
#include "workflow/analysis/InMemoryCrashLocationStore.h"
#include "workflow/analysis/MappedCrashLocationStore.h"
#include "usage/PositioningPhaseData.h"
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"
#include "usage/VisualizationPhaseData.h"

#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/model/Module.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>
#include <ordalis/support/AbsolutePath.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view folderExtension = "folder";

struct Options {
    std::string projectPath;
    std::string targetName;
    std::string folder;
    std::string generate;
    std::string dump;
    std::size_t workers = 0;
    std::size_t files = 1000;
    std::size_t runs = 5;
    bool visualize = false;
    bool compareStores = false;
};

// Keeps the durations of the visualisation and positioning records and the positioning's counts.
class PhaseDurations final : public pelidor::AnalysisWorkflowDelegate {
public:
    void trackEvent(const pelidor::TrackableEvent& event) override {
        if (event.name() == pelidor::VisualizationPhaseData::eventName) {
            visualization = event.eventDuration();
        } else if (const auto* record =
                       dynamic_cast<const pelidor::PositioningPhaseData*>(&event)) {
            positioning = event.eventDuration();
            mainGroupNodes = record->numberOfMainGroupNodes;
            mainGroupEdges = record->numberOfMainGroupEdges;
        }
    }

    double visualization = 0;
    double positioning = 0;
    std::int64_t mainGroupNodes = 0;
    std::int64_t mainGroupEdges = 0;
};

// Reads a plain folder as one module whose only folder is the folder itself.
class FolderReader final : public ordalis::StructureAnalyzer {
public:
    explicit FolderReader(std::string folder)
        : m_folder(std::move(folder)) {}

    std::string supportedFileExtension() const override { return std::string(folderExtension); }
    ordalis::StructureResult<std::vector<std::string>> targets(const std::string&) const override {
        return std::vector<std::string>{"Folder"};
    }
    ordalis::StructureResult<std::optional<std::string>>
    pathToGroup(const std::string&, const std::string&) const override {
        return std::optional<std::string>(m_folder);
    }
    ordalis::StructureResult<std::optional<std::vector<std::string>>>
    compiledSources(const std::string&, const std::string&) const override {
        return std::optional<std::vector<std::string>>();
    }
    ordalis::StructureResult<ordalis::NodeList> analyze(const std::string&,
                                                        const std::string&) const override {
        return ordalis::NodeList{
            ordalis::Node::module("Folder", ordalis::Module::ModuleType::analyzed(), "", {})};
    }

private:
    std::string m_folder;
};

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text << "\n";
    return static_cast<bool>(file);
}

// The root positions are drawn at random; everything else is reproducible.
bool dump(const std::string& prefix, const pelidor::GraphViewModel& graph,
          const pelidor::OutlineViewModel& outline) {
    for (const auto& node : graph.nodes)
        node->xPosition = node->yPosition = 0;
    const auto graphText = graph.toJsonText();
    const auto outlineText = outline.toJsonText();
    if (!graphText.ok() || !outlineText.ok() ||
        !writeText(prefix + ".graph.json", graphText.value()) ||
        !writeText(prefix + ".outline.json", outlineText.value())) {
        std::cerr << "cannot write " << prefix << "\n";
        return false;
    }
    return true;
}

bool parseCount(const char* text, std::size_t& count) {
    try {
        count = std::stoul(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool parseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--workers" && hasValue) {
            if (!parseCount(argv[++i], options.workers))
                return false;
        } else if (argument == "--files" && hasValue) {
            if (!parseCount(argv[++i], options.files))
                return false;
        } else if (argument == "--folder" && hasValue) {
            options.folder = ordalis::absoluteFromWorkingFolder(argv[++i]);
        } else if (argument == "--dump" && hasValue) {
            options.dump = argv[++i];
        } else if (argument == "--runs" && hasValue) {
            if (!parseCount(argv[++i], options.runs) || options.runs == 0)
                return false;
        } else if (argument == "--compare-stores") {
            options.compareStores = true;
        } else if (argument == "--visualize") {
            options.visualize = true;
        } else if (argument == "--generate" && hasValue) {
            options.generate = ordalis::absoluteFromWorkingFolder(argv[++i]);
        } else {
            positional.emplace_back(argument);
        }
    }
    if (!options.folder.empty() || !options.generate.empty())
        return positional.empty();
    if (positional.size() != 2)
        return false;
    // The readers build module folders from the project's folder as given.
    options.projectPath = ordalis::absoluteFromWorkingFolder(positional[0]);
    options.targetName = positional[1];
    return true;
}

// One file of the synthetic project: a protocol, a class with stored properties, generic and
// calling methods, and an extension, all pointing at neighbouring files' types.
std::string generatedFile(std::size_t index, std::size_t count) {
    const auto type = [&](std::size_t offset) {
        return "Model" + std::to_string((index + offset) % count);
    };
    const std::string self = type(0);
    std::string text = "import Foundation\n\nprotocol " + self + "Delegate: AnyObject {\n";
    for (int i = 0; i < 5; ++i)
        text += "    func " + self + "DidChange" + std::to_string(i) + "(_ value: " + type(i + 1) +
                ", at index: Int)\n";
    text += "}\n\nfinal class " + self + ": NSObject, " + type(1) + "Delegate {\n";
    for (int i = 0; i < 5; ++i)
        text += "    var item" + std::to_string(i) + ": " + type(i + 2) + "?\n";
    text += "    weak var delegate: " + self +
            "Delegate?\n    private var cache: [String: " + type(3) + "] = [:]\n\n";
    for (int i = 0; i < 12; ++i) {
        const std::string other = type(i % 7 + 1);
        text += "    func update" + std::to_string(i) + "<T: " + type(4) +
                "Delegate>(with value: " + other + ", observer: T) -> " + other + "? {\n" +
                "        let helper = " + type(5) +
                "()\n        helper.refresh(count: " + std::to_string(i) +
                ")\n        if let cached = cache[\"" + other + "\"] as? " + other +
                " {\n            return cached\n        }\n" + "        let result = " + other +
                ".make(from: value)\n        return result\n" + "    }\n\n";
    }
    text += "    func refresh(count: Int) {\n        for i in 0..<count {\n            print(i)\n"
            "        }\n    }\n}\n\nextension " +
            self + " {\n    static func make(from value: " + self + ") -> " + self +
            " {\n        return value\n    }\n}\n";
    return text;
}

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// An Xcode 16 project whose target compiles one synchronized folder with the generated files.
int generate(const Options& options) {
    const fs::path root = options.generate;
    std::error_code error;
    fs::create_directories(root / "Generated.xcodeproj", error);
    const std::size_t perFolder = 50;
    std::uintmax_t bytes = 0;
    for (std::size_t i = 0; i < options.files; ++i) {
        const fs::path folder = root / "Generated" / ("Batch" + std::to_string(i / perFolder));
        fs::create_directories(folder, error);
        const std::string text = generatedFile(i, options.files);
        bytes += text.size();
        if (!writeText(folder / ("Model" + std::to_string(i) + ".swift"), text)) {
            std::cerr << "cannot write below " << root << "\n";
            return 1;
        }
    }
    const std::string project = R"(// !$*UTF8*$!
{
	archiveVersion = 1;
	objectVersion = 77;
	objects = {
		5F0000000000000000000001 = {isa = PBXFileSystemSynchronizedRootGroup; path = Generated; sourceTree = "<group>"; };
		6F0000000000000000000001 = {isa = PBXGroup; children = (5F0000000000000000000001); sourceTree = "<group>"; };
		AA0000000000000000000001 = {isa = PBXNativeTarget; buildPhases = (); dependencies = (); fileSystemSynchronizedGroups = (5F0000000000000000000001); name = Generated; productType = "com.apple.product-type.application"; };
		0A0000000000000000000001 = {isa = PBXProject; mainGroup = 6F0000000000000000000001; projectDirPath = ""; targets = (AA0000000000000000000001); };
	};
	rootObject = 0A0000000000000000000001;
}
)";
    if (!writeText(root / "Generated.xcodeproj" / "project.pbxproj", project)) {
        std::cerr << "cannot write below " << root << "\n";
        return 1;
    }
    std::cout << nlohmann::json{{"project", (root / "Generated.xcodeproj").string()},
                                {"target", "Generated"},
                                {"files", options.files},
                                {"bytes", bytes}}
                     .dump()
              << "\n";
    return 0;
}

// The service over the options' readers; `projectPath` and `targetName` are what to ask it.
std::unique_ptr<pelidor::AnalysisServiceImpl>
makeService(const Options& options, pelidor::CrashLocationStore& crashLocations,
            std::string& projectPath, std::string& targetName) {
    std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers;
    projectPath = options.projectPath;
    targetName = options.targetName;
    if (!options.folder.empty()) {
        readers.push_back(std::make_unique<FolderReader>(options.folder));
        projectPath = options.folder + "." + std::string(folderExtension);
        targetName = "Folder";
    } else {
        readers.push_back(std::make_unique<ordalis::XcodeProjectAnalyzer>());
        readers.push_back(std::make_unique<ordalis::XcodeWorkspaceAnalyzer>());
    }
    return std::make_unique<pelidor::AnalysisServiceImpl>(
        std::move(readers), [] { return std::make_unique<ordalis::SwiftSyntaxAnalyzer>(); },
        crashLocations, pelidor::AnalysisServiceImpl::Options{options.workers});
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The analysis with each store in turns, so that both meet the same load of the machine.
int compareStores(const Options& options) {
    std::string folder = (fs::temp_directory_path() / "pelidor-analysis-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }
    std::string error;
    auto mapped = pelidor::MappedCrashLocationStore::open(folder + "/crash-location", &error);
    if (!mapped) {
        std::cerr << error << "\n";
        return 1;
    }
    pelidor::InMemoryCrashLocationStore inMemory;
    std::vector<double> mappedSeconds;
    std::vector<double> inMemorySeconds;
    std::size_t entities = 0;
    std::size_t workers = 0;
    for (std::size_t run = 0; run < 2 * options.runs; ++run) {
        // In the order mapped, in-memory, in-memory, mapped, ...: neither always goes first.
        const bool useMapped = (run % 4 == 0) || (run % 4 == 3);
        std::string projectPath;
        std::string targetName;
        auto service = makeService(
            options, useMapped ? static_cast<pelidor::CrashLocationStore&>(*mapped) : inMemory,
            projectPath, targetName);
        const auto start = std::chrono::steady_clock::now();
        auto structure = service->projectStructure(projectPath, targetName);
        if (!structure.ok()) {
            std::cerr << "cannot read " << projectPath << "\n";
            return 1;
        }
        const auto result = service->analyzeDependencies(structure.value(), projectPath);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        (useMapped ? mappedSeconds : inMemorySeconds).push_back(seconds);
        entities = result.codeEntities.size();
        workers = service->workerCount();
    }
    mapped.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::cout << nlohmann::json{{"entities", entities},
                                {"workers", workers},
                                {"runs", options.runs},
                                {"secondsMappedStore", median(mappedSeconds)},
                                {"secondsInMemoryStore", median(inMemorySeconds)}}
                     .dump()
              << "\n";
    return 0;
}

int run(const Options& options) {
    if (options.compareStores)
        return compareStores(options);
    pelidor::InMemoryCrashLocationStore crashLocations;
    std::string projectPath;
    std::string targetName;
    auto ownedService = makeService(options, crashLocations, projectPath, targetName);
    pelidor::AnalysisServiceImpl& service = *ownedService;

    std::size_t files = 0;
    std::uintmax_t bytes = 0;
    auto subscription = service.currentFilepath().sink([&](const std::string& path) {
        std::error_code error;
        const auto size = fs::file_size(path, error);
        ++files;
        bytes += error ? 0 : size;
    });

    const auto start = std::chrono::steady_clock::now();
    auto structure = service.projectStructure(projectPath, targetName);
    if (!structure.ok()) {
        std::cerr << "cannot read " << projectPath << "\n";
        return 1;
    }
    const auto result = service.analyzeDependencies(structure.value(), projectPath);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::size_t dependencies = 0;
    for (const auto& entity : result.codeEntities)
        dependencies += entity->dependencies().size();
    nlohmann::json report{{"files", files},
                          {"bytes", bytes},
                          {"workers", service.workerCount()},
                          {"seconds", seconds},
                          {"entities", result.codeEntities.size()},
                          {"dependencies", dependencies},
                          {"errors", result.codeAnalysisErrors.size()}};
    if (options.visualize) {
        subscription.cancel();
        pelidor::AnalysisWorkflowImpl workflow(
            std::move(ownedService), std::make_unique<pelidor::ProjectHierarchyConverterImpl>(),
            std::make_unique<pelidor::TrackingDataConverterImpl>());
        PhaseDurations durations;
        workflow.setDelegate(&durations);
        const auto [outline, graph] = workflow.runVisualization(result, QUuid::createUuid());
        report["secondsVisualization"] = durations.visualization;
        report["secondsPositioning"] = durations.positioning;
        report["nodes"] = graph.nodesAsList.size();
        report["edges"] = graph.edges.size();
        report["mainGroupNodes"] = durations.mainGroupNodes;
        report["mainGroupEdges"] = durations.mainGroupEdges;
        if (!options.dump.empty() && !dump(options.dump, graph, *outline))
            return 1;
    }
    std::cout << report.dump() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: pelidor-analysis-bench PROJECT TARGET [--workers N] [--visualize "
                     "[--dump PREFIX]]\n"
                     "       pelidor-analysis-bench --folder DIR [--workers N] [--visualize "
                     "[--dump PREFIX]]\n"
                     "       pelidor-analysis-bench --generate DIR [--files N]\n"
                     "       pelidor-analysis-bench PROJECT TARGET --compare-stores [--runs R] "
                     "[--workers N]\n";
        return 2;
    }
    try {
        return options.generate.empty() ? run(options) : generate(options);
    } catch (const std::bad_alloc&) {
        std::cerr << "pelidor-analysis-bench: out of memory\n";
        return 1;
    }
}

// ordalis-bench PROJECT TARGET [--entities]
//
// Measures the source analysis of one target the way the application runs it: reads the
// project's structure, lists each module's folder, analyses every Swift file with one analyzer
// and merges all entities. Standard output gets one JSON object of counts and timings (after
// the entities' text forms with --entities); standard error gets the memory figures and
// whatever the library prints while it works. "peakBytesPerSourceByte" is the peak heap while
// the largest file is analysed (parse, tree, visit), above what was in use before, over its
// size. A target the project does not have, an unreadable project or memory running out exit
// with 1 and one line on standard error. A tool, not a test: an internal one, which also times
// the parser and the visitor through Ordalis's internal headers.

#include "analysis/DependencyVisitor.h"
#include "syntax/parser/SwiftParser.h"

#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/CodeEntityListOperations.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/Node.h>
#include <ordalis/model/SourceFile.h>
#include <ordalis/structure/ModuleSourceFiles.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/support/AbsolutePath.h>
#include <ordalis/support/FileManager.h>
#include <ordalis/support/PathComponents.h>

#include <nlohmann/json.hpp>
#include <tree_sitter/api.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// Heap bytes in use, counted over every C++ allocation and every allocation of tree-sitter.
// The tool is single-threaded.
struct HeapMeter {
    static inline std::size_t live = 0;
    static inline std::size_t peak = 0;

    static void* counted(void* block) {
        if (block) {
            live += malloc_usable_size(block);
            peak = std::max(peak, live);
        }
        return block;
    }
    static void release(void* block) {
        if (block)
            live -= malloc_usable_size(block);
        std::free(block);
    }
    static void* allocate(std::size_t size) { return counted(std::malloc(size)); }
    static void* allocateZeroed(std::size_t count, std::size_t size) {
        return counted(std::calloc(count, size));
    }
    static void* reallocate(void* block, std::size_t size) {
        if (block)
            live -= malloc_usable_size(block);
        return counted(std::realloc(block, size));
    }
    /// Forgets the peak so far: the next peak is measured from what is in use now.
    static void restart() { peak = live; }
    /// Puts back a peak that a nested measurement forgot, unless the heap went higher since.
    struct PeakRestorer {
        std::size_t saved;
        explicit PeakRestorer(std::size_t peakBefore)
            : saved(peakBefore) {}
        PeakRestorer(const PeakRestorer&) = delete;
        PeakRestorer& operator=(const PeakRestorer&) = delete;
        ~PeakRestorer() { peak = std::max(peak, saved); }
    };
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Options {
    std::string projectPath;
    std::string targetName;
    bool printEntities = false;
};

struct SwiftFile {
    std::filesystem::path path;
    bool external = false; ///< of an external package: only its public declarations count
    std::string module;    ///< the name of the module it belongs to
};

struct Measurement {
    std::size_t modules = 0;
    std::size_t groups = 0;
    std::size_t sourceFiles = 0;
    std::vector<SwiftFile> files;
    std::uintmax_t bytes = 0;
    std::uintmax_t largestFile = 0;
    std::size_t filesWithSyntaxErrors = 0;
    std::size_t errors = 0;
    std::size_t methodCalls = 0;
    ordalis::CodeEntityList entities; ///< of all files, as each file's analysis gave them
    ordalis::CodeEntityList merged;
    double secondsProject = 0;
    double secondsParse = 0;
    double secondsAnalyze = 0;
    double secondsMerge = 0;
    std::size_t peakHeapParse = 0;
    std::size_t peakHeapAnalyze = 0;
    double peakBytesPerSourceByte = 0; ///< of the largest file, above the heap in use before it
};

bool parseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--entities")
            options.printEntities = true;
        else
            positional.emplace_back(argument);
    }
    if (positional.size() != 2)
        return false;
    options.projectPath = ordalis::absoluteFromWorkingFolder(positional[0]);
    options.targetName = positional[1];
    return true;
}

void countNodes(const ordalis::Node& node, Measurement& measurement) {
    if (node.valueAs<ordalis::Module>())
        ++measurement.modules;
    else if (node.valueAs<ordalis::SourceFile>())
        ++measurement.sourceFiles;
    else
        ++measurement.groups;
    for (const auto& child : node.children())
        countNodes(*child, measurement);
}

bool isExternal(const ordalis::Node& module) {
    const auto* value = module.valueAs<ordalis::Module>();
    return value && value->type().kind == ordalis::Module::ModuleType::Case::externalFramework;
}

std::string joinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// The hierarchy of the target and, for each module, the Swift files below its folder; false
// (with the reason on standard error) when the project cannot be read or lacks the target.
bool readProject(const Options& options, Measurement& measurement) {
    const ordalis::XcodeProjectAnalyzer reader;
    auto targets = reader.targets(options.projectPath);
    if (!targets) {
        std::cerr << "ordalis-bench: cannot read the project " << options.projectPath << "\n";
        return false;
    }
    if (std::find(targets->begin(), targets->end(), options.targetName) == targets->end()) {
        std::cerr << "ordalis-bench: the project has no target " << options.targetName
                  << "; its targets: " << joinedNames(targets.value()) << "\n";
        return false;
    }
    auto modules = reader.analyze(options.projectPath, options.targetName);
    if (!modules)
        return false;
    std::unordered_set<std::string> seen;
    for (const auto& module : modules.value()) {
        countNodes(*module, measurement);
        const bool external = isExternal(*module);
        auto files = ordalis::moduleSourceFiles(*module, options.projectPath, reader);
        if (!files && !external) {
            std::cerr << "ordalis-bench: cannot read the project " << options.projectPath << "\n";
            return false;
        }
        // Like the analysis service: a project file once over all modules, a package file once
        // within its package.
        std::unordered_set<std::string> packageSeen;
        auto& once = external ? packageSeen : seen;
        for (const auto& path : files ? files.value() : std::vector<std::filesystem::path>()) {
            if (ordalis::pathExtension(path.native()) == "swift" &&
                once.insert(path.lexically_normal().native()).second)
                measurement.files.push_back({path, external, module->value().name()});
        }
    }
    return true;
}

// Builds only the syntax trees, with the analyzer's parser, to set the analysis against.
void parseAll(Measurement& measurement) {
    ordalis::syntax::SwiftParser parser;
    for (const SwiftFile& file : measurement.files) {
        auto tree = parser.parseFile(file.path);
        if (!tree)
            continue;
        const std::uintmax_t size = tree->source().size();
        measurement.bytes += size;
        measurement.largestFile = std::max(measurement.largestFile, size);
        if (tree->hasSyntaxErrors())
            ++measurement.filesWithSyntaxErrors;
    }
}

// The method calls the last file's visitor recorded (one entity may stand in its list twice).
std::size_t recordedMethodCalls(const ordalis::SwiftSyntaxAnalyzer& analyzer) {
    const ordalis::DependencyVisitor* visitor = analyzer.dependencyVisitor();
    if (!visitor)
        return 0;
    std::unordered_set<const ordalis::CodeEntity*> seen;
    std::size_t calls = 0;
    for (const auto& entity : visitor->result()) {
        if (seen.insert(entity.get()).second)
            calls += entity->methodCalls().size();
    }
    return calls;
}

std::uintmax_t fileSize(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

void analyzeAll(Measurement& measurement) {
    ordalis::SwiftSyntaxAnalyzer analyzer;
    ordalis::CodeEntityList& entities = measurement.entities;
    std::uintmax_t largest = 0;
    for (const SwiftFile& file : measurement.files) {
        // The peak of the largest file alone, without losing the peak of the whole phase.
        const std::uintmax_t size = fileSize(file.path);
        const bool isLargest = size > largest;
        const HeapMeter::PeakRestorer restorer(HeapMeter::peak);
        const std::size_t before = HeapMeter::live;
        if (isLargest)
            HeapMeter::restart();
        if (file.external) {
            const ordalis::CodeEntityList found = analyzer.analyzeExternalFramework(file.path);
            entities.insert(entities.end(), found.begin(), found.end());
        } else {
            analyzer.setModuleName(file.module);
            const ordalis::SwiftSyntaxAnalyzerResult result = analyzer.analyze(file.path);
            entities.insert(entities.end(), result.entities.begin(), result.entities.end());
            measurement.errors += result.errors.size();
            measurement.methodCalls += recordedMethodCalls(analyzer);
        }
        if (isLargest) {
            largest = size;
            measurement.peakBytesPerSourceByte = double(HeapMeter::peak - before) / double(size);
        }
    }
}

// Runs the four phases, timing each; false when the project cannot be read.
bool measure(const Options& options, Measurement& measurement) {
    Clock::time_point start = Clock::now();
    if (!readProject(options, measurement))
        return false;
    measurement.secondsProject = secondsSince(start);

    HeapMeter::restart();
    start = Clock::now();
    parseAll(measurement);
    measurement.secondsParse = secondsSince(start);
    measurement.peakHeapParse = HeapMeter::peak;

    HeapMeter::restart();
    start = Clock::now();
    analyzeAll(measurement);
    measurement.secondsAnalyze = secondsSince(start);

    start = Clock::now();
    measurement.merged = ordalis::condensed(measurement.entities);
    measurement.secondsMerge = secondsSince(start);
    measurement.peakHeapAnalyze = HeapMeter::peak;
    return true;
}

nlohmann::ordered_json report(const Measurement& measurement) {
    std::size_t dependencies = 0;
    for (const auto& entity : measurement.merged)
        dependencies += entity->dependencies().size();
    nlohmann::ordered_json json;
    json["modules"] = measurement.modules;
    json["groups"] = measurement.groups;
    json["sourceFiles"] = measurement.sourceFiles;
    json["swiftFiles"] = measurement.files.size();
    json["bytes"] = measurement.bytes;
    json["entities"] = measurement.merged.size();
    json["dependencies"] = dependencies;
    json["methodCalls"] = measurement.methodCalls;
    json["errors"] = measurement.errors;
    json["filesWithSyntaxErrors"] = measurement.filesWithSyntaxErrors;
    json["secondsProject"] = measurement.secondsProject;
    json["secondsParse"] = measurement.secondsParse;
    json["secondsAnalyze"] = measurement.secondsAnalyze;
    json["secondsMerge"] = measurement.secondsMerge;
    json["peakBytesPerSourceByte"] = measurement.peakBytesPerSourceByte;
    return json;
}

void printMemory(const Measurement& measurement) {
    std::cerr << "largest file: " << measurement.largestFile << " bytes; peak heap: parsing "
              << measurement.peakHeapParse / 1024 << " KiB, analysing and merging "
              << measurement.peakHeapAnalyze / 1024
              << " KiB; held at the end: " << HeapMeter::live / 1024 << " KiB\n";
}

} // namespace

// Every plain form of the global allocation functions goes through the meter (the aligned
// forms keep their own pair).
void* operator new(std::size_t size) {
    if (void* block = HeapMeter::allocate(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return HeapMeter::allocate(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return HeapMeter::allocate(size ? size : 1);
}
void operator delete(void* block) noexcept {
    HeapMeter::release(block);
}
void operator delete[](void* block) noexcept {
    HeapMeter::release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    HeapMeter::release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    HeapMeter::release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    HeapMeter::release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    HeapMeter::release(block);
}

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: ordalis-bench PROJECT TARGET [--entities]\n";
        return 2;
    }
    ts_set_allocator(HeapMeter::allocate, HeapMeter::allocateZeroed, HeapMeter::reallocate,
                     HeapMeter::release);
    // What the library prints while it works (lines about files it cannot read) goes to
    // standard error, so that standard output holds the report alone.
    std::cout.flush();
    const int output = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    Measurement measurement;
    bool measured = false;
    try {
        measured = measure(options, measurement);
    } catch (const std::bad_alloc&) {
        std::cerr << "ordalis-bench: out of memory\n";
    }
    std::cout.flush();
    dup2(output, STDOUT_FILENO);
    close(output);
    if (!measured)
        return 1;
    if (options.printEntities) {
        for (const auto& entity : measurement.merged)
            std::cout << entity->description() << "\n";
    }
    std::cout << report(measurement).dump(2) << std::endl;
    printMemory(measurement);
    return 0;
}

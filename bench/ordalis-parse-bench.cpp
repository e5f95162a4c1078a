// Parses every Swift file below a folder and prints one JSON object: how many files and bytes,
// how many files have a syntax error, the seconds of the tree-sitter parse alone and of parse
// plus building our tree (CPU seconds of the parsing thread, the best of N runs, so that other
// load on the machine matters little), the parse's work steps (tree-sitter's progress reports)
// in all and per byte at most, against the work limit's steps per byte; with --list-errors also
// the files that have errors, so that two runtimes can be compared file by file.
// Usage: ordalis-parse-bench DIR [--no-prepare] [--repeat N] [--list-errors]
// An internal tool: it drives Ordalis's internal parser directly.
#include "syntax/WorkBudget.h"
#include "syntax/parser/SwiftParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ordalis::syntax::SwiftParser;

struct Options {
    std::filesystem::path folder;
    bool prepare = true;
    bool listErrors = false;
    int repeat = 3;
};

// Each real file once, at the first of its paths in name order: a link to a file of the
// folder is that file again.
std::vector<std::filesystem::path> swiftFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".swift")
            paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    std::set<std::filesystem::path> real;
    std::erase_if(paths, [&real](const std::filesystem::path& path) {
        std::error_code failure;
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, failure);
        return !real.insert(failure ? path : canonical).second;
    });
    return paths;
}

std::vector<std::string> readFiles(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> files;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        files.push_back(std::move(content).str());
    }
    return files;
}

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

bool parseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--no-prepare")
            options.prepare = false;
        else if (argument == "--list-errors")
            options.listErrors = true;
        else if (argument == "--repeat" && i + 1 < argc)
            options.repeat = std::max(1, std::atoi(argv[++i]));
        else if (options.folder.empty())
            options.folder = argument;
        else
            return false;
    }
    return !options.folder.empty();
}

} // namespace

int measure(const Options& options);

int main(int argc, char** argv) {
    Options options;
    if (!parseArguments(argc, argv, options)) {
        std::fprintf(stderr, "usage: ordalis-parse-bench DIR [--no-prepare] [--repeat N] "
                             "[--list-errors]\n");
        return 2;
    }
    try {
        return measure(options);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "ordalis-parse-bench: out of memory\n");
        return 1;
    }
}

int measure(const Options& options) {
    std::vector<std::filesystem::path> paths = swiftFiles(options.folder);
    std::vector<std::string> files = readFiles(paths);
    std::vector<std::string> prepared;
    std::size_t bytes = 0;
    for (const auto& file : files) {
        bytes += file.size();
        prepared.push_back(options.prepare ? SwiftParser::prepareSource(file) : file);
    }
    SwiftParser parser(SwiftParser::Options{options.prepare});
    double treeSitter = 1e30;
    double tree = 1e30;
    int withErrors = 0;
    std::vector<std::string> errorFiles;
    std::uint64_t steps = 0;
    double mostStepsPerByte = 0;
    std::string mostStepsFile;
    // Each file is parsed both ways in turn, so that both measures see the same conditions.
    for (int run = 0; run < options.repeat; ++run) {
        double rawSeconds = 0;
        double treeSeconds = 0;
        withErrors = 0;
        errorFiles.clear();
        for (std::size_t i = 0; i < files.size(); ++i) {
            double start = cpuSeconds();
            (void)parser.parseRaw(prepared[i]);
            double middle = cpuSeconds();
            auto result = parser.parse(files[i]);
            double end = cpuSeconds();
            if (run == 0) {
                steps += parser.lastParseSteps();
                const double perByte = double(parser.lastParseSteps()) /
                                       double(std::max<std::size_t>(1, files[i].size()));
                if (perByte > mostStepsPerByte) {
                    mostStepsPerByte = perByte;
                    mostStepsFile = std::filesystem::relative(paths[i], options.folder).string();
                }
            }
            rawSeconds += middle - start;
            treeSeconds += end - middle;
            if (!result.ok() || result->hasSyntaxErrors()) {
                ++withErrors;
                errorFiles.push_back(std::filesystem::relative(paths[i], options.folder).string());
            }
        }
        treeSitter = std::min(treeSitter, rawSeconds);
        tree = std::min(tree, treeSeconds);
    }
    nlohmann::json report = {
        {"files", files.size()},
        {"bytes", bytes},
        {"filesWithSyntaxErrors", withErrors},
        {"secondsTreeSitter", treeSitter},
        {"secondsTree", tree},
        {"parseSteps", steps},
        {"mostParseStepsPerByte", mostStepsPerByte},
        {"mostParseStepsFile", mostStepsFile},
        {"limitParseStepsPerByte", ordalis::syntax::WorkBudget::parseStepsPerByte}};
    if (options.listErrors)
        report["filesWithErrors"] = errorFiles;
    std::cout << report.dump() << "\n";
    return 0;
}

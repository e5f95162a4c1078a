// Parses every Swift file below a folder and prints one JSON object: how many files and bytes,
// how many files have a syntax error, the seconds of the tree-sitter parse alone and of parse
// plus building our tree. Usage: ordalis-parse-bench DIR [--no-prepare] [--repeat N]
#include "syntax/SwiftParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using ordalis::syntax::SwiftParser;

struct Options {
    std::filesystem::path folder;
    bool prepare = true;
    int repeat = 3;
};

std::vector<std::string> readSwiftFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".swift")
            paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> files;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        files.push_back(std::move(content).str());
    }
    return files;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool parseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--no-prepare")
            options.prepare = false;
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

int main(int argc, char** argv) {
    Options options;
    if (!parseArguments(argc, argv, options)) {
        std::fprintf(stderr, "usage: ordalis-parse-bench DIR [--no-prepare] [--repeat N]\n");
        return 2;
    }
    std::vector<std::string> files = readSwiftFiles(options.folder);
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
    for (int run = 0; run < options.repeat; ++run) {
        auto start = Clock::now();
        for (const auto& text : prepared)
            (void)parser.parseRaw(text);
        treeSitter = std::min(treeSitter, secondsSince(start));
        withErrors = 0;
        start = Clock::now();
        for (const auto& file : files) {
            auto result = parser.parse(file);
            withErrors += !result.ok() || result->hasSyntaxErrors() ? 1 : 0;
        }
        tree = std::min(tree, secondsSince(start));
    }
    nlohmann::json report = {{"files", files.size()},
                             {"bytes", bytes},
                             {"filesWithSyntaxErrors", withErrors},
                             {"secondsTreeSitter", treeSitter},
                             {"secondsTree", tree}};
    std::cout << report.dump() << "\n";
    return 0;
}

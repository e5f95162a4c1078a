// Measures how fast the property-list parser reads a large project file, in bytes per second.
// The file is generated in memory in the layout Xcode writes: sections of build files, file
// references and groups with trailing comments, quoted paths and build settings. An internal
// tool: the parser is internal to Ordalis.
#include "xcode/PlistParser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Makes an id of 24 hex digits, 8 for the kind and 16 for the product; with the closing null they
// just fill the 25 bytes. The same kind and index give the same id again, so one section can refer
// to another without a table. The odd factor keeps ids of one kind distinct and spreads their
// digits: kind 2, index 1 gives 00000002000000009E3779B1.
std::string objectId(std::size_t kind, std::size_t index) {
    char text[25];
    std::snprintf(text, sizeof text, "%08zX%016zX", kind, index * 2654435761u);
    return text;
}

// Each build file points at the reference of the same index, which the second loop defines later
// in the text.
void appendFileObjects(std::string& out, std::size_t files) {
    out += "\n/* Begin PBXBuildFile section */\n";
    for (std::size_t i = 0; i < files; ++i) {
        const std::string name = "Source" + std::to_string(i) + "+Extension.swift";
        out += "\t\t" + objectId(1, i) + " /* " + name + " in Sources */ = {isa = PBXBuildFile; " +
               "fileRef = " + objectId(2, i) + " /* " + name + " */; };\n";
    }
    out += "/* End PBXBuildFile section */\n\n/* Begin PBXFileReference section */\n";
    for (std::size_t i = 0; i < files; ++i) {
        const std::string name = "Source" + std::to_string(i) + "+Extension.swift";
        out += "\t\t" + objectId(2, i) + " /* " + name + " */ = {isa = PBXFileReference; " +
               "fileEncoding = 4; lastKnownFileType = sourcecode.swift; path = \"" + name +
               "\"; sourceTree = \"<group>\"; };\n";
    }
    out += "/* End PBXFileReference section */\n";
}

// Rounds the number of groups up, the last one taking the remainder: 100 files at 40 per group
// make groups of 40, 40 and 20. `perGroup` must be above zero, or the loop would not end.
void appendGroups(std::string& out, std::size_t files, std::size_t perGroup) {
    out += "\n/* Begin PBXGroup section */\n";
    for (std::size_t group = 0; group * perGroup < files; ++group) {
        out += "\t\t" + objectId(3, group) + " /* Folder" + std::to_string(group) +
               " */ = {\n\t\t\tisa = PBXGroup;\n\t\t\tchildren = (\n";
        for (std::size_t i = group * perGroup; i < files && i < (group + 1) * perGroup; ++i)
            out += "\t\t\t\t" + objectId(2, i) + " /* Source" + std::to_string(i) + " */,\n";
        out += "\t\t\t);\n\t\t\tpath = Folder" + std::to_string(group) +
               ";\n\t\t\tsourceTree = \"<group>\";\n\t\t};\n";
    }
    out += "/* End PBXGroup section */\n";
}

// The settings add nested dictionaries, a list with a trailing comma and a string with escaped
// quotes to what the parser has to read.
void appendConfigurations(std::string& out, std::size_t count) {
    out += "\n/* Begin XCBuildConfiguration section */\n";
    for (std::size_t i = 0; i < count; ++i) {
        out += "\t\t" + objectId(4, i) + " /* Debug */ = {\n\t\t\tisa = XCBuildConfiguration;\n" +
               "\t\t\tbuildSettings = {\n\t\t\t\tCODE_SIGN_STYLE = Automatic;\n" +
               "\t\t\t\tINFOPLIST_FILE = \"App/Info \\\"quoted\\\".plist\";\n" +
               "\t\t\t\tLD_RUNPATH_SEARCH_PATHS = (\n\t\t\t\t\t\"$(inherited)\",\n" +
               "\t\t\t\t\t\"@executable_path/Frameworks\",\n\t\t\t\t);\n" +
               "\t\t\t\tPRODUCT_NAME = \"$(TARGET_NAME)\";\n\t\t\t\tSWIFT_VERSION = 5.0;\n" +
               "\t\t\t};\n\t\t\tname = Debug;\n\t\t};\n";
    }
    out += "/* End XCBuildConfiguration section */\n";
}

// A project file of about `files` * 420 bytes.
std::string generateProjectFile(std::size_t files) {
    // Leaves the root dictionary and `objects` open; the sections must be appended before the last
    // piece closes both.
    std::string out = "// !$*UTF8*$!\n{\n\tarchiveVersion = 1;\n\tclasses = {\n\t};\n"
                      "\tobjectVersion = 56;\n\tobjects = {\n";
    appendFileObjects(out, files);
    appendGroups(out, files, 40);
    appendConfigurations(out, files / 20);
    out += "\t};\n\trootObject = " + objectId(9, 0) + " /* Project object */;\n}\n";
    return out;
}

void parseLargeProjectFile(benchmark::State& state) {
    // Built before the loop, so generating the text is not timed.
    const std::string text = generateProjectFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto result = ordalis::xcode::parsePlist(text);
        if (!result.ok()) {
            // The loop must be left after an error is reported, here before the figures are set.
            state.SkipWithError(result.error().description().c_str());
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    // The total over all iterations, known only after the loop.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

} // namespace

// About 4.2 MB and 50 MB of text; comparing their rates shows whether the time grows in step with
// the size.
BENCHMARK(parseLargeProjectFile)->Arg(10000)->Arg(120000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

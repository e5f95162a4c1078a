// A small tour of the analysis records: a few entities as one file's analysis would leave
// them, finished and merged, and a tiny project hierarchy, printed as text and JSON.
#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/CodeEntityListOperations.h>
#include <ordalis/model/Node.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

using namespace ordalis;

namespace {

// The list holds a call on a type it does not declare and two records named Track, so both steps
// in main() have something to do.
CodeEntityList rawEntities() {
    auto player = CodeEntity::make(
        "Player", CodeEntityType::class_, "Player.swift",
        {DependencyConnection("Player", "Media", StructuralDependencyType::inheritance(),
                              Location("Player.swift", 3)),
         DependencyConnection("Player", "Track", StructuralDependencyType::aggregation("current"),
                              Location("Player.swift", 4))});
    // No entity here is named Cache, so finalize() records a use of it on Player and adds an
    // unsure placeholder.
    player->methodCalls().emplace_back("Cache.shared.store", "func play()",
                                       Location("Player.swift", 9));
    auto track = CodeEntity::make("Track", CodeEntityType::struct_, "Track.swift");
    // Shares its name with the struct above; merging keeps the first known type and its filename,
    // giving one struct Track from Track.swift.
    auto placeholder = CodeEntity::make("Track", CodeEntityType::unknown, "Player.swift");
    return {player, track, placeholder};
}

std::shared_ptr<Node> hierarchy() {
    return Node::module("Jukebox", Module::ModuleType::analyzed(), "T1",
                        {Node::group("Sources", "G1",
                                     {Node::sourceFile("Player.swift", "F1"),
                                      Node::sourceFile("Track.swift", "F2")})});
}

} // namespace

int main() {
    // finalize() must run first because condensed() drops method calls, and the Cache dependency
    // would be lost with them.
    const CodeEntityList entities = condensed(finalize(rawEntities()));
    std::puts("== Entities after finalize() and condensed()");
    // An explicit array prints as [] when there are no entities; a default json value would print
    // null.
    nlohmann::json json = nlohmann::json::array();
    for (const auto& entity : entities) {
        std::printf("%s\n", entity->description().c_str());
        json.push_back(entity->toJson());
    }
    std::puts("\n== Their JSON");
    // With the replace handler, invalid UTF-8 in a name becomes U+FFFD; the default handler would
    // throw.
    std::printf("%s\n", json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());

    const auto root = hierarchy();
    std::puts("\n== Project hierarchy");
    std::printf("%s", root->description().c_str());
    // The result of find() is dereferenced unchecked, so this name must match a file in
    // hierarchy().
    std::printf("\nPath of the first file: %s\n",
                root->find("Player.swift")->hierarchyPath().c_str());
    std::puts("\n== As factory calls");
    std::printf("%s\n", root->testDescription(0).c_str());
    return 0;
}

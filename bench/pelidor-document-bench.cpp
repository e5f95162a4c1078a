// Writes and reads the document of a generated content (outline of 5,000 elements 6 deep, graph
// of 50,000 nodes and 100,000 edges, 10,000 history entries, 100 tags, 10 frameworks) and of the
// same content doubled. Prints one JSON array with an object per size: "bytes", "secondsWrite",
// "secondsRead": the best of a few runs, in CPU seconds of the calling thread, so that other
// work on a shared machine weighs less.
#include "content/AnalysisContent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pelidor;

// Measures how long the whole analysis document takes to become JSON text and to be read back, at
// two sizes. For each scale, measure builds the content, writes it once untimed to get the text
// that the reads parse, and then has bestSeconds time the writes and the reads. The content
// consists of numbered names and numbers from an engine with a fixed seed, so repeated starts
// measure the same input. A failed write or read ends the process through fail before the report,
// which is printed last, reaches standard output.
constexpr int runs = 5;

OutlineElementPtr addElement(const OutlineElementPtr& parent, std::string name,
                             ProjectStructureType type) {
    auto element = OutlineElement::create(std::move(name), type);
    OutlineElement::addChild(parent, element);
    return element;
}

// `scale` * 8 modules of 4 x 4 x 4 nested groups with one file each, filled with entities up to
// `scale` * 5,000 elements; every 50th entity is taken into one of 10 frameworks.
std::shared_ptr<OutlineViewModel> makeOutline(int scale) {
    std::vector<OutlineElementPtr> roots, files;
    for (int m = 0; m < 8 * scale; ++m) {
        auto module =
            OutlineElement::create("Module" + std::to_string(m), ProjectStructureType::module);
        roots.push_back(module);
        for (int a = 0; a < 4; ++a) {
            auto ga = addElement(module, "G" + std::to_string(a), ProjectStructureType::group);
            for (int b = 0; b < 4; ++b) {
                auto gb = addElement(ga, "H" + std::to_string(b), ProjectStructureType::group);
                for (int c = 0; c < 4; ++c) {
                    auto gc = addElement(gb, "K" + std::to_string(c), ProjectStructureType::group);
                    files.push_back(addElement(gc, "File.swift", ProjectStructureType::sourcefile));
                }
            }
        }
    }
    // Elements made so far: per module 1 module, 4 + 16 + 64 groups and 64 files, 149 together. At
    // scale 1 that is 8 * 149 = 1,192, which leaves 3,808 entities to reach 5,000. A change to the
    // loops above must be repeated in this sum.
    const std::size_t structure = roots.size() * (1 + 4 + 16 + 64 + 64);
    std::vector<OutlineElementPtr> entities;
    // The files take entities in turn: with the 512 files of scale 1 each gets seven or eight, and
    // Entity512 lands beside Entity0.
    for (std::size_t e = 0; structure + e < 5000u * static_cast<std::size_t>(scale); ++e)
        entities.push_back(addElement(files[e % files.size()], "Entity" + std::to_string(e),
                                      ProjectStructureType::entity));
    auto outline = std::make_shared<OutlineViewModel>(std::move(roots));
    for (std::size_t e = 0; e < entities.size(); e += 50) {
        auto parent = entities[e]->parent.lock();
        // Without this the entity would stand both under its file and in the framework map.
        std::erase(parent->children, entities[e]);
        outline->elementsMovedToFramework["Framework" + std::to_string(e % 10)].push_back(
            entities[e]);
    }
    return outline;
}

// The id is the parent's full path plus the name, so equal names under different parents stay
// distinct, as in Module0/Group1 and Module1/Group1.
NodeViewModelPtr addNode(const NodeViewModelPtr& parent, const std::string& name, NodeType type) {
    auto node = NodeViewModel::create(NodeIdentifier{parent->id.fullPath + "/" + name}, 10.5, 20.25,
                                      1, 2, 100.0, 100.0, name, type, parent->hierarchyLevel + 1);
    parent->addSubNode(node);
    return node;
}

// `scale` * 10 modules of 20 groups of 10 files, filled with entities up to `scale` * 50,000
// nodes, and two edges per node between random entities.
GraphViewModel makeGraph(int scale, std::mt19937& random) {
    std::vector<NodeViewModelPtr> roots, files, entities;
    std::size_t count = 0;
    // Each of the three loops raises count once per node: 10 * (1 + 20 + 200) = 2,210 at scale 1,
    // so 47,790 entities follow.
    for (int m = 0; m < 10 * scale; ++m, ++count) {
        const std::string name = "Module" + std::to_string(m);
        auto module = NodeViewModel::create(NodeIdentifier{name}, 480.25, 512.5, 0, 0, 100.0, 100.0,
                                            name, NodeType::module, 1);
        roots.push_back(module);
        for (int g = 0; g < 20; ++g, ++count) {
            auto group = addNode(module, "Group" + std::to_string(g), NodeType::group);
            for (int f = 0; f < 10; ++f, ++count)
                files.push_back(
                    addNode(group, "File" + std::to_string(f) + ".swift", NodeType::sourceFile));
        }
    }
    const std::size_t nodeCount = 50000u * static_cast<std::size_t>(scale);
    for (std::size_t e = 0; count < nodeCount; ++e, ++count)
        entities.push_back(
            addNode(files[e % files.size()], "Entity" + std::to_string(e), NodeType::entity));
    std::vector<EdgeViewModel> edges;
    // Both ends are drawn independently, so an edge can join an entity to itself or repeat an
    // earlier edge. Separate statements for the two draws fix the order in which the engine's
    // numbers are used.
    for (std::size_t i = 0; i < 2 * nodeCount; ++i) {
        const auto& from = entities[random() % entities.size()]->id;
        const auto& to = entities[random() % entities.size()]->id;
        edges.push_back(EdgeViewModel{from, to, from, to});
    }
    return GraphViewModel(std::move(roots), std::move(edges));
}

// One action of each kind in turn.
ActionType makeAction(std::size_t i) {
    // 97 and 6 have no common factor, so names and kinds meet in all combinations before the
    // pattern repeats after 582 entries. Entry 9,999 has 9,999 % 6 = 3 and 9,999 % 97 = 8, which
    // gives a TaggedElementsAdded with Name8 and Name8A.
    const std::string name = "Name" + std::to_string(i % 97);
    const NodeIdentifier id{"Module0/Group1/File2.swift/Entity" + std::to_string(i)};
    switch (i % 6) {
    case 0:
        return ActionType::Moved{{id, id}, QPointF(12.5, -3.25)};
    case 1:
        return ActionType::Opened{id};
    case 2:
        return ActionType::TagShown{name, static_cast<std::int64_t>(i)};
    case 3:
        return ActionType::TaggedElementsAdded{{name, name + "A"}, "Tag1"};
    case 4:
        return ActionType::TaggedElementRenamed{name, name + "B", "Tag2"};
    default:
        return ActionType::FrameworkEntityRenamed{name, name + "C", "Framework1"};
    }
}

std::shared_ptr<AnalysisContent> makeContent(int scale) {
    std::mt19937 random(7);
    auto content = std::make_shared<AnalysisContent>("/Projects/App/App.xcodeproj", "App");
    content->projectStructureViewModel = makeOutline(scale);
    content->graphViewModel = makeGraph(scale, random);
    for (int t = 0; t < 100 * scale; ++t) {
        auto tag = std::make_shared<Tag>("Tag" + std::to_string(t),
                                         t % 10 == 0 ? TagOptions::frameworkCompanion()
                                                     : TagOptions::user());
        // Tag t takes ten consecutive names, so no name falls under two tags: tag 3 holds Entity30
        // to Entity39.
        for (int e = 0; e < 10; ++e)
            tag->taggedElements.push_back("Entity" + std::to_string(t * 10 + e));
        content->tags.push_back(tag);
    }
    // The number of frameworks does not follow the scale; it is 10 at both sizes.
    for (int f = 0; f < 10; ++f) {
        auto framework = std::make_shared<Framework>("Framework" + std::to_string(f));
        framework->entityNames = {"Entity" + std::to_string(f)};
        content->frameworks.push_back(framework);
    }
    // Steps of 0.125 are exact in a double at this magnitude, so no two entries get the same date.
    // As 7 and 6 have no common factor, the flag falls on all six kinds of action.
    for (std::size_t h = 0; h < 10000u * static_cast<std::size_t>(scale); ++h)
        content->history.push_back(std::make_shared<ActionModel>(
            makeAction(h), Date{787000000.0 + static_cast<double>(h) * 0.125}, h % 7 == 0));
    return content;
}

// Only the difference of two readings on the same thread is meaningful. Work handed to another
// thread would be missing from it.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The start value is larger than any real run, so the first run replaces it. The work is repeated
// on the same input and must therefore leave that input unchanged.
template <typename Work> double bestSeconds(Work&& work) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const double start = threadSeconds();
        work();
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

[[noreturn]] void fail(const ordalis::JsonError& error) {
    std::fprintf(stderr, "%s\n", error.description().c_str());
    std::exit(1);
}

nlohmann::json measure(int scale) {
    const auto content = makeContent(scale);
    // Not timed: this text supplies the byte count and is the input of the timed reads.
    auto text = content->toJsonText();
    if (!text.ok())
        fail(text.error());
    // The result is destroyed inside the lambda, so freeing it counts towards the time, here and
    // in the read below.
    const double secondsWrite = bestSeconds([&] {
        auto written = content->toJsonText();
        if (!written.ok())
            fail(written.error());
    });
    const double secondsRead = bestSeconds([&] {
        auto read = AnalysisContent::fromJsonText(text.value());
        if (!read.ok())
            fail(read.error());
    });
    // Each inner pair starts with a string, which makes the JSON library build an object here and
    // not an array of arrays.
    return {{"bytes", text.value().size()},
            {"secondsWrite", secondsWrite},
            {"secondsRead", secondsRead}};
}

} // namespace

int main() {
    nlohmann::json report = nlohmann::json::array();
    for (const int scale : {1, 2})
        report.push_back(measure(scale));
    std::cout << report.dump() << '\n';
    return 0;
}

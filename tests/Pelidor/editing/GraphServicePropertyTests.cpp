// Random sequences of the user's graph edits on generated projects, checked after every step.
#include "editing/GraphServiceImpl.h"

#include "editing/GraphUserActions.h"

#include "Pelidor/editing/GraphServiceTestGraphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// Seven names serve all entities, so a title can turn up in several files and one edit by name can
// reach many nodes.
const std::vector<std::string> entityNames = {"E0", "E1", "E2", "E3", "E4", "E5", "E6"};

// One generator, started from the seed, drives both the building of the project and the later
// edits, so an extra draw anywhere changes everything after it. The standard leaves the algorithm
// of uniform_int_distribution open, so a seed repeats its run with the same standard library but
// not necessarily with another.
class RandomProject {
public:
    explicit RandomProject(unsigned seed)
        : m_random(seed) {}

    // Gives 0 to bound - 1; bound must be at least 1, as an empty range is undefined behaviour.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    GraphViewModel make() {
        std::vector<NodeViewModelPtr> roots;
        for (int m = 0; m < 2; ++m) {
            roots.push_back(makeNode("M" + std::to_string(m), NodeType::module));
            roots.back()->xPosition = 400 + below(200);
            roots.back()->yPosition = 400 + below(200);
            fill(roots.back(), 1);
        }
        std::vector<EdgeViewModel> edges;
        for (int i = 0; i < 12 && m_entities.size() > 1; ++i)
            addEdges(edges, pick(m_entities), pick(m_entities));
        return GraphViewModel(roots, edges);
    }

    // The vector must not be empty. The result refers into it, so a caller that goes on to change
    // the vector needs a copy.
    template <typename T> const T& pick(const std::vector<T>& values) {
        return values[std::size_t(below(int(values.size())))];
    }

private:
    // Children in random layers, numbered by column within each layer, as the layout does.
    void fill(const NodeViewModelPtr& container, int depth) {
        const bool file = container->type == NodeType::sourceFile;
        const int count = 1 + below(file ? 4 : 3);
        // Holds the next free column of each layer. Columns therefore run without gaps, while a
        // layer may stay empty.
        std::vector<std::int64_t> columns(3, 0);
        for (int i = 0; i < count; ++i) {
            const std::int64_t layer = below(3);
            if (file) {
                const std::string name = pick(entityNames);
                // The index keeps two entities of the same name in one file apart by path, while
                // the title keeps the plain name that the edits draw from.
                const NodeViewModelPtr entity = addChild(container, name + "_" + std::to_string(i),
                                                         NodeType::entity, columns[layer]++, layer);
                entity->title = name;
                m_entities.push_back(entity);
                continue;
            }
            const bool group = depth < 3 && below(2) == 0;
            const NodeViewModelPtr child =
                addChild(container, (group ? "G" : "F") + std::to_string(i),
                         group ? NodeType::group : NodeType::sourceFile, columns[layer]++, layer);
            fill(child, depth + 1);
        }
    }

    // Lists the node first and its root last; the walk ends where the weak parent pointer yields
    // null.
    static std::vector<std::string> ancestorsOrSelf(const NodeViewModelPtr& node) {
        std::vector<std::string> paths;
        for (NodeViewModelPtr n = node; n; n = n->parentViewModel.lock())
            paths.push_back(n->id.fullPath);
        return paths;
    }

    // Connects each level of the source with each level of the destination, all carrying the same
    // pair of entity paths. Two entities directly in files of modules have three levels each and
    // give 3 * 3 = 9 edges.
    static void addEdges(std::vector<EdgeViewModel>& edges, const NodeViewModelPtr& source,
                         const NodeViewModelPtr& destination) {
        for (const std::string& s : ancestorsOrSelf(source)) {
            for (const std::string& d : ancestorsOrSelf(destination))
                edges.push_back(makeEdge(s, d, source->id.fullPath, destination->id.fullPath));
        }
    }

    std::mt19937 m_random;
    std::vector<NodeViewModelPtr> m_entities;
};

// The fit is recomputed here with sums that may round differently from those of the service, so
// exact equality would be too strict.
bool near(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

// Empty when the graph keeps its invariants, otherwise what is broken.
std::string violations(const GraphViewModel& graph) {
    std::string broken;
    // Nodes are compared by address, so this finds the same object listed twice.
    std::unordered_set<const NodeViewModel*> shown;
    for (const NodeViewModelPtr& node : graph.nodes) {
        if (!shown.insert(node.get()).second)
            broken += "duplicate in nodes: " + node->id.fullPath + "\n";
        const NodeViewModelPtr parent = node->parentViewModel.lock();
        if (parent && !parent->opened)
            broken += "in nodes inside a closed parent: " + node->id.fullPath + "\n";
    }
    for (const NodeViewModelPtr& node : graph.nodesAsList) {
        if (!node->opened) {
            if (node->width != 100 || node->height != 100)
                broken += "closed but not 100 by 100: " + node->id.fullPath + "\n";
            continue;
        }
        for (const NodeViewModelPtr& subNode : node->subNodes) {
            if (shown.count(subNode.get()) == 0)
                broken +=
                    "sub-node of an opened node missing from nodes: " + subNode->id.fullPath + "\n";
        }
        // A hidden container is not held to the fit, though its sub-nodes must still be listed.
        if (!node->isVisible())
            continue;
        // The start values are reversed, so left stays greater than right when no sub-node is
        // visible; an open container must then be 100 by 100. Otherwise sub-nodes spanning x 70 to
        // 340 require x 0 and width 270 + 140 = 410.
        double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
        for (const NodeViewModelPtr& s : node->subNodes) {
            if (!s->isVisible())
                continue;
            left = std::min(left, s->xPosition);
            bottom = std::min(bottom, s->yPosition);
            right = std::max(right, s->xPosition + s->width);
            top = std::max(top, s->yPosition + s->height);
        }
        const bool fitted = left > right ? node->width == 100 && node->height == 100
                                         : near(node->xPosition, left - 70) &&
                                               near(node->yPosition, bottom - 70) &&
                                               near(node->width, right - left + 140) &&
                                               near(node->height, top - bottom + 140);
        if (!fitted)
            broken += "not fitted: " + node->id.fullPath + " " + frameText(*node) + "\n";
    }
    return broken;
}

// The list can contain hidden nodes, which a user could not click or drag, so they are left out as
// targets.
std::vector<NodeViewModelPtr> visibleShown(const GraphViewModel& graph) {
    std::vector<NodeViewModelPtr> nodes;
    for (const NodeViewModelPtr& node : graph.nodes) {
        if (node->isVisible())
            nodes.push_back(node);
    }
    return nodes;
}

// Toggles in three cases of five and otherwise moves one to three picks by -60 to 60 on each axis.
// The picks may repeat or include a node together with its container, which moveNodes has to cope
// with.
std::string toggleOrMove(RandomProject& r, GraphServiceImpl& service, GraphViewModel& graph) {
    const std::vector<NodeViewModelPtr> candidates = visibleShown(graph);
    if (candidates.empty())
        return "nothing shown";
    if (r.below(5) < 3) {
        const NodeViewModelPtr node = r.pick(candidates);
        toggleNode(service, *node);
        return "toggle " + node->id.fullPath;
    }
    std::vector<NodeViewModelPtr> selection;
    std::string text = "move";
    for (int i = 1 + r.below(3); i > 0; --i) {
        selection.push_back(r.pick(candidates));
        text += " " + selection.back()->id.fullPath;
    }
    const QPointF offset(r.below(121) - 60, r.below(121) - 60);
    service.moveNodes(selection, offset);
    return text + " by " + std::to_string(int(offset.x())) + "," + std::to_string(int(offset.y()));
}

// Mirrors the framework names the service should currently know. The counter does not go back, so
// a removed or replaced name is not handed out again.
struct Frameworks {
    std::vector<std::string> names;
    int next = 0;

    std::string make() { return "F" + std::to_string(next++); }
};

std::string frameworkEdit(RandomProject& r, GraphServiceImpl& service, Frameworks& frameworks) {
    const std::string entity = r.pick(entityNames);
    if (frameworks.names.empty() || r.below(5) == 0) {
        frameworks.names.push_back(frameworks.make());
        service.addFrameworkNode(frameworks.names.back());
        return "add framework " + frameworks.names.back();
    }
    // Taken as a copy, because the rename and remove cases change the vector that pick refers
    // into.
    const std::string framework = r.pick(frameworks.names);
    switch (r.below(5)) {
    case 0:
    case 1:
        service.addEntities(entity, framework);
        return "add " + entity + " to " + framework;
    case 2:
        service.restoreNodes(entity, framework);
        service.removeFrameworkEntityEdges(entity, framework);
        return "take " + entity + " from " + framework;
    case 3: {
        const std::string renamed = frameworks.make();
        service.renameFrameworkNode(framework, renamed);
        // Without this, later edits would pick a name that the graph no longer has.
        std::replace(frameworks.names.begin(), frameworks.names.end(), framework, renamed);
        return "rename " + framework + " to " + renamed;
    }
    default:
        service.removeFrameworkNode(framework);
        std::erase(frameworks.names, framework);
        return "remove framework " + framework;
    }
}

// One random edit; returns its description.
std::string randomEdit(RandomProject& r, GraphServiceImpl& service, GraphViewModel& graph,
                       Frameworks& frameworks) {
    // Of ten values, five toggle or move, one hides or shows a name, and four edit frameworks.
    const int kind = r.below(10);
    if (kind < 5)
        return toggleOrMove(r, service, graph);
    if (kind < 6) {
        const std::string entity = r.pick(entityNames);
        const bool visible = r.below(2) == 0;
        applyHidingPatterns(service, {entity}, visible);
        return (visible ? "show " : "hide ") + entity;
    }
    return frameworkEdit(r, service, frameworks);
}

// Makes 150 * 60 = 9000 edits, with a fresh service and project for each seed. Checking after each
// step makes the last line of the log the edit that broke a rule, and the assertion then ends the
// whole test.
TEST(GraphServicePropertyTest, EditsKeepNodesUniqueAndContainersFitted) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        RandomProject random(seed);
        ServiceFixture fixture;
        fixture.service.setGraphViewModel(random.make());
        Frameworks frameworks;
        std::string log;
        for (int step = 0; step < 60; ++step) {
            log += randomEdit(random, fixture.service, fixture.graph(), frameworks) + "\n";
            const std::string broken = violations(fixture.graph());
            ASSERT_EQ(broken, "") << "seed " << seed << " after:\n" << log;
        }
    }
}

} // namespace

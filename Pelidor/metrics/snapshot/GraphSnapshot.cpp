/*
 * Copies a view model graph into tables that refer to nodes and paths by index. capture copies the
 * raw edges, then walks the nodes with SnapshotBuilder, which gives each distinct node object one
 * index. The private constructor afterwards turns the captured edges into path numbers, using an
 * EdgeField per edge end and one shared PathInterner, and no longer reads the graph. descendants
 * answers from the finished tables.
 */
#include "metrics/snapshot/GraphSnapshot.h"

#include <algorithm>
#include <memory>
#include <span>
#include <system_error>
#include <thread>
#include <type_traits>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace pelidor {

namespace {

class SnapshotBuilder {
public:
    explicit SnapshotBuilder(std::vector<GraphSnapshot::Node>& nodes)
        : m_nodes(nodes) {}

    // Returns the node's index, adding the node and its subtree on the first meeting; null gives
    // nothing. Nodes are told apart by address, so an object reached through two parents is stored
    // once and both list the same index.
    std::optional<std::size_t> indexOf(const NodeViewModelPtr& node) {
        if (!node)
            return std::nullopt;
        if (auto known = m_index.find(node.get()); known != m_index.end())
            return known->second;
        // The index is fixed before the children are visited. The recursive calls may grow m_nodes
        // and move its elements, so the children are collected in a local and stored through the
        // index afterwards, not through a reference.
        const std::size_t index = m_nodes.size();
        m_index.emplace(node.get(), index);
        m_nodes.push_back({node->id, node->type, node->isMovedToFramework, {}});
        m_onPath.push_back(node.get());
        std::vector<std::size_t> children;
        children.reserve(node->subNodes.size());
        for (const auto& child : node->subNodes) {
            // A child that is also an ancestor is left out: if A holds B and B holds A, a walk
            // starting at A stores B without children. This keeps subNodes free of cycles, which
            // descendants needs in order to end.
            if (child && std::find(m_onPath.begin(), m_onPath.end(), child.get()) != m_onPath.end())
                continue;
            if (const auto childIndex = indexOf(child))
                children.push_back(*childIndex);
        }
        m_onPath.pop_back();
        m_nodes[index].subNodes = std::move(children);
        return index;
    }

private:
    std::vector<GraphSnapshot::Node>& m_nodes;
    std::unordered_map<const NodeViewModel*, std::size_t> m_index;
    std::vector<const NodeViewModel*> m_onPath;
};

// Numbers the distinct paths of the edges. Ids are interned, so a path is found by its handle's
// identity without reading its text.
class PathInterner {
public:
    explicit PathInterner(std::vector<std::string>& paths)
        : m_paths(paths) {}

    std::size_t indexOf(const IdentifierPath& path) {
        // The edges of one dependency repeat a few paths: a small table of the paths met last,
        // which stays in the processor's cache, answers most lookups.
        auto& recent = m_recent[(reinterpret_cast<std::uintptr_t>(path.identity()) >> 4) &
                                (m_recent.size() - 1)];
        // The mask in the lookup works because the table size, 1 << 14 = 16384, is a power of two.
        // Identities 0x12340 and 0x52340 both land on entry 0x1234; the later one then overwrites
        // the earlier, and m_index still knows both.
        if (recent.first == path.identity())
            return recent.second;
        // m_paths.size() is the position push_back will give a new path. try_emplace leaves a
        // known entry alone, so a repeated path keeps its first number.
        const auto [found, added] = m_index.try_emplace(path.identity(), m_paths.size());
        if (added)
            m_paths.push_back(path.str());
        recent = {path.identity(), found->second};
        return found->second;
    }

private:
    std::vector<std::string>& m_paths;
    std::unordered_map<const void*, std::size_t> m_index;
    std::vector<std::pair<const void*, std::size_t>> m_recent =
        std::vector<std::pair<const void*, std::size_t>>(std::size_t{1} << 14);
};

// The edges of one dependency come together and repeat their ids, so each field first compares
// with the path it had on the previous edge.
class EdgeField {
public:
    std::size_t indexOf(const NodeIdentifier& id, PathInterner& interner) {
        // Without m_seen, a first path equal to a default-constructed IdentifierPath would match
        // m_last and return 0 without having been interned.
        if (!m_seen || m_last != id.fullPath) {
            m_seen = true;
            m_last = id.fullPath;
            m_index = interner.indexOf(id.fullPath);
        }
        return m_index;
    }

private:
    bool m_seen = false;
    IdentifierPath m_last;
    std::size_t m_index = 0;
};

// Edges are handles only, so a copy is a copy of bytes; what a large one costs is the first touch
// of its fresh pages, which several threads share out.
static_assert(std::is_trivially_copyable_v<EdgeViewModel> &&
              std::is_trivially_destructible_v<EdgeViewModel>);

// The target must be raw memory for edges.size() elements. The edges must not be empty, since
// parts would then be 0 and copyPart divides by it; capture tests this before calling.
void copyEdges(const std::vector<EdgeViewModel>& edges, EdgeViewModel* into) {
    constexpr std::size_t edgesPerThread = 500'000;
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    // One part per started half million edges, capped at six and at the hardware thread count:
    // 1,200,000 edges on eight threads give min(6, 8, 3) = 3 parts of 400,000. copyPart uses one
    // formula for both bounds, so a part ends exactly where the next begins.
    const std::size_t parts = std::min<std::size_t>(
        {std::size_t{6}, hardware, (edges.size() + edgesPerThread - 1) / edgesPerThread});
    const auto copyPart = [&](std::size_t part) {
        const std::size_t begin = edges.size() * part / parts;
        const std::size_t end = edges.size() * (part + 1) / parts;
        std::uninitialized_copy(edges.begin() + std::ptrdiff_t(begin),
                                edges.begin() + std::ptrdiff_t(end), into + begin);
    };
    std::vector<std::thread> helpers;
    // Helpers take the parts from 1 up, so helpers.size() + 1 is the first part not started: if
    // the thread for part 3 fails, two helpers exist and the fallback resumes at 3.
    try {
        for (std::size_t part = 1; part < parts; ++part)
            helpers.emplace_back(copyPart, part);
    } catch (const std::system_error&) {
        // No thread to be had: the parts not started are copied here.
        for (std::size_t part = helpers.size() + 1; part < parts; ++part)
            copyPart(part);
    }
    // The calling thread copies part 0 itself. The joins must come before the return, because the
    // helpers use this function's locals by reference.
    copyPart(0);
    for (auto& helper : helpers)
        helper.join();
}

} // namespace

GraphSnapshot::GraphSnapshot(const GraphViewModel& graph, Contents contents)
    : GraphSnapshot(capture(graph, contents)) {}

GraphSnapshot::Capture GraphSnapshot::capture(const GraphViewModel& graph, Contents contents) {
    Capture captured;
    if (contents == Contents::nodesAndEdges && !graph.edges.empty()) {
        captured.edgeCount = graph.edges.size();
        // Allocates without constructing, so copyEdges creates the elements in place and the pages
        // are first touched by the copying threads.
        captured.edges.reset(static_cast<EdgeViewModel*>(
            ::operator new(captured.edgeCount * sizeof(EdgeViewModel))));
        copyEdges(graph.edges, captured.edges.get());
    }
    GraphSnapshot& snapshot = captured.nodes;
    SnapshotBuilder builder(snapshot.m_nodes);
    snapshot.m_nodes.reserve(graph.nodesAsList.size());
    snapshot.m_nodesAsList.reserve(graph.nodesAsList.size());
    // Null entries are dropped and a node listed twice yields its index twice, so positions may
    // differ from the graph's list. The root loop below shares the builder, so nodes already met
    // keep their indexes.
    for (const auto& node : graph.nodesAsList) {
        if (const auto index = builder.indexOf(node))
            snapshot.m_nodesAsList.push_back(*index);
    }
    for (const auto& node : graph.nodes) {
        if (const auto index = builder.indexOf(node))
            snapshot.m_rootNodes.push_back(*index);
    }
    return captured;
}

// Delegating first puts m_edgePaths in place before the interner binds to it.
GraphSnapshot::GraphSnapshot(Capture capture)
    : GraphSnapshot(std::move(capture.nodes)) {
    PathInterner interner(m_edgePaths);
    // Each edge end has its own EdgeField because repeats occur within the same field of
    // successive edges. The shared interner gives a path the same number in all four fields.
    EdgeField source, destination, originalSource, originalDestination;
    m_edges.reserve(capture.edgeCount);
    for (const auto& edge : std::span(capture.edges.get(), capture.edgeCount)) {
        m_edges.push_back({source.indexOf(edge.sourceNodeID, interner),
                           destination.indexOf(edge.destinationNodeID, interner),
                           originalSource.indexOf(edge.originalSourceNodeID, interner),
                           originalDestination.indexOf(edge.originalDestinationNodeID, interner)});
    }
}

// Lists the nodes below the given one, parents before their children, without the node itself.
// Children are pushed in reverse so that the first is popped first: children [b, c] with d under b
// give b, d, c. A node reachable by two routes appears once per route.
std::vector<std::size_t> GraphSnapshot::descendants(std::size_t index) const {
    std::vector<std::size_t> found;
    std::vector<std::size_t> stack(m_nodes[index].subNodes.rbegin(),
                                   m_nodes[index].subNodes.rend());
    while (!stack.empty()) {
        const std::size_t next = stack.back();
        stack.pop_back();
        found.push_back(next);
        const auto& children = m_nodes[next].subNodes;
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return found;
}

} // namespace pelidor

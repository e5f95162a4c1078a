// The hierarchy entities, the placing and the edges against plain reference versions (direct
// searches, one thread) on random projects, large ones included so that the work is shared
// between threads.

#include "graph/convert/CodeEntityConverterImpl.h"
#include "graph/convert/CodeEntityToSupernodeConverterImpl.h"
#include "graph/convert/GroupedByOptionalKey.h"
#include "graph/convert/ProjectHierarchyToCodeEntityConverterImpl.h"
#include "graph/convert/SupernodeToGraphViewModelConverterImpl.h"
#include "graph/layout/DFSCycleRemovingStrategy.h"
#include "graph/layout/GraphConverterImpl.h"
#include "graph/layout/SimplePlacingStrategy.h"

#include "Pelidor/graph/convert/HierarchyTestSupport.h"

#include <ordalis/model/SourceFile.h>
#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/PathComponents.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>

using namespace pelidor;
using namespace pelidor::testing;
using ordalis::CodeEntity;
using ordalis::CodeEntityList;
using ordalis::DependencyConnection;
using ordalis::Node;
using ordalis::NodeList;

namespace {

// The hierarchy entities the simple way: each container sums up its files' dependencies, then
// every connection to an analysed entity is looked up again for each container.
class ReferenceHierarchyConverter {
public:
    CodeEntityList convertHierarchy(const NodeList& hierarchy, const CodeEntityList& entities) {
        m_dictionary = groupedByOptionalKey(entities);
        CodeEntityList result = convert(hierarchy);
        if (result.empty() || entities.empty())
            return result;
        std::unordered_map<std::string, std::shared_ptr<CodeEntity>, ordalis::CanonicalHash,
                           ordalis::CanonicalEqual>
            targets;
        // emplace keeps the first entity of a name, so of two entities named T only the earlier
        // one decides the target file. Names that are equal in canonical form share one entry.
        for (const auto& entity : entities)
            targets.emplace(entity->name(), entity);
        std::optional<std::unordered_map<std::string, std::shared_ptr<Node>, ordalis::CanonicalHash,
                                         ordalis::CanonicalEqual>>
            files;
        for (const auto& entity : result) {
            // A copy, because the loop appends to the entity's own list. Iterating over that list
            // directly would run on into the connections just added, and a push_back may move its
            // elements.
            const std::vector<DependencyConnection> dependencies = entity->dependencies();
            for (const auto& dependency : dependencies) {
                const auto target = targets.find(dependency.dependency);
                if (target == targets.end())
                    continue;
                if (!files) {
                    files.emplace();
                    for (const auto& root : hierarchy) {
                        // The first file of a name wins. External modules are searched too, so a
                        // dependency on an entity in one of their files still leads to its
                        // containers.
                        for (const auto& file : sourceFiles(root))
                            files->emplace(file->value().name(), file);
                    }
                }
                const auto& filename = target->second->filename();
                const auto file = filename ? files->find(*filename) : files->end();
                if (file == files->end())
                    continue;
                // One connection for each node from the root module down to the file. If Foo
                // depends on Bar in App/Sources/Models/B.swift, these are App, Sources, Models and
                // B.swift, each with Bar as the original destination.
                for (const auto& node : file->second->hierarchyNodes()) {
                    DependencyConnection connection(dependency.origin, node->value().name(),
                                                    dependency.type, dependency.location);
                    connection.originalDestination = dependency.dependency;
                    entity->dependencies().push_back(std::move(connection));
                }
            }
        }
        return result;
    }

private:
    static bool isExternal(const Node& node) {
        const auto* module = node.valueAs<ordalis::Module>();
        return module &&
               module->type().kind == ordalis::Module::ModuleType::Case::externalFramework;
    }

    // Lists the entity of a node, then those of everything below it. The order matters because
    // sameEntities() compares by index.
    CodeEntityList convert(const NodeList& nodes) {
        CodeEntityList result;
        for (const auto& node : nodes) {
            if (isExternal(*node))
                continue;
            std::vector<DependencyConnection> dependencies;
            // Files are matched by name alone: two files named Same.swift below one container each
            // find all the entities of that name, so their dependencies are summed up twice.
            for (const auto& file : sourceFiles(node)) {
                const auto found = m_dictionary.find(file->value().name());
                if (found == m_dictionary.end())
                    continue;
                for (const auto& entity : found->second) {
                    for (const auto& d : entity->dependencies())
                        dependencies.emplace_back(node->value().name(), d.dependency, d.type,
                                                  d.location);
                }
            }
            result.push_back(CodeEntity::make(node->value().name(),
                                              ordalis::CodeEntityType::unknown,
                                              node->hierarchyPath(), std::move(dependencies)));
            const CodeEntityList below = convert(node->children());
            result.insert(result.end(), below.begin(), below.end());
        }
        return result;
    }

    // Collects the files below a node in tree order; a file yields just itself. Equal nodes, such
    // as the Shared groups of RandomProject, share one cache entry and so get the file objects of
    // the one asked first. The cache type is the converter's own, so both treat the same nodes as
    // equal.
    NodeList sourceFiles(const std::shared_ptr<Node>& node) {
        if (const auto cached = m_cache.find(node); cached != m_cache.end())
            return cached->second;
        if (node->valueAs<ordalis::SourceFile>())
            return {node};
        NodeList files;
        for (const auto& child : node->children()) {
            const NodeList below = sourceFiles(child);
            files.insert(files.end(), below.begin(), below.end());
        }
        m_cache.emplace(node, files);
        return files;
    }

    EntitiesByFilename m_dictionary;
    // Filled by sourceFiles() and kept as long as the object lives, whereas convertHierarchy()
    // replaces m_dictionary each time.
    ProjectHierarchyToCodeEntityConverterImpl::SourcefilesCache m_cache;
};

// Visits a supernode before those below it, which referenceIds() needs to find the parent's id and
// referenceEdges() to find the first holder. The visitor is copied at each level, so whatever it
// collects has to be held by reference.
template <typename Visit> void preOrder(const std::vector<SupernodePtr>& roots, Visit visit) {
    for (const auto& root : roots) {
        visit(*root);
        preOrder(root->childSupernodes, visit);
    }
}

// Every supernode placed on its own, in pre-order, with the default graph and placing.
void referencePlace(const std::vector<SupernodePtr>& roots) {
    GraphConverterImpl graphs;
    SimplePlacingStrategy placing(std::make_unique<DFSCycleRemovingStrategy>());
    preOrder(roots, [&](Supernode& supernode) {
        CodeEntityList children = supernode.childEntities;
        // A source file is placed from its entities, the other types from the entities of their
        // child supernodes. A container's child entities would not do: they can include one
        // without a supernode, or lack a child that has the container's own name, such as a group
        // App in a module App.
        if (supernode.type != SupernodeType::sourcefile) {
            children.clear();
            for (const auto& child : supernode.childSupernodes)
                children.push_back(child->codeEntity);
        }
        auto graph = graphs.convert(children);
        supernode.childPositioning = placing.positions(placing.levelize(graph));
    });
}

// The edges by search: every dependency of a leaf's entities, the first holder in pre-order,
// each (source, destination) pair once (in canonical form), and all the pairs of their
// ancestors.
// Node ids the plain way: a supernode's path, unless a supernode earlier in pre-order took it;
// then more slashes before its name, one at a time, until it is free. Children extend the id.
std::unordered_map<const Supernode*, std::string>
referenceIds(const std::vector<SupernodePtr>& roots) {
    // Holds canonical forms, so ids that differ only in their Unicode form count as the same.
    std::unordered_set<std::string> taken;
    std::unordered_map<const Supernode*, std::string> ids;
    preOrder(roots, [&](const Supernode& supernode) {
        const auto parent = supernode.parentSupernode.lock();
        const std::string base = parent ? ids.at(parent.get()) : "";
        // The parent's path is cut off by length, not at the last slash, because a name may itself
        // contain "/".
        const std::string name =
            parent ? supernode.path.substr(parent->path.size() + 1) : supernode.path;
        // Three groups named Models in Core get the ids Core/Models, Core//Models and
        // Core///Models. A root starts without a slash. Each round makes the id longer, so a free
        // one is found in the end.
        for (std::string slashes = parent ? "/" : "";; slashes += "/") {
            if (taken.insert(ordalis::canonicalForm(base + slashes + name)).second) {
                ids[&supernode] = base + slashes + name;
                break;
            }
        }
    });
    return ids;
}

// Without the last non-empty part and the slashes before it.
std::string referenceParent(std::string path) {
    // Without this first loop, a path that ends in a slash would lose only its slashes and keep
    // its last part. Core//Models/T1 becomes Core//Models, then Core, then the empty string, at
    // which referenceEdges() stops.
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    while (!path.empty() && path.back() != '/')
        path.pop_back();
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

std::vector<EdgeViewModel> referenceEdges(const std::vector<SupernodePtr>& roots) {
    const auto ids = referenceIds(roots);
    std::unordered_map<std::string, const Supernode*, ordalis::CanonicalHash,
                       ordalis::CanonicalEqual>
        holders;
    preOrder(roots, [&](const Supernode& supernode) {
        // try_emplace keeps the first supernode in pre-order, so a name listed in several places
        // gets edges to one of them only, and a container wins over the files below it.
        for (const auto& entity : supernode.childEntities)
            holders.try_emplace(entity->name(), &supernode);
    });
    std::unordered_set<std::string> seen;
    std::vector<EdgeViewModel> edges;
    preOrder(roots, [&](const Supernode& supernode) {
        // Besides files, leaves can be groups without children, which hold entities when they
        // share the path of a full group. Inner supernodes add no dependencies here; their edges
        // come from the ancestor pairs below.
        if (!supernode.childSupernodes.empty())
            return;
        for (const auto& entity : supernode.childEntities) {
            for (const auto& connection : entity->dependencies()) {
                const auto holder = holders.find(connection.dependency);
                if (holder == holders.end())
                    continue;
                const std::string source = ids.at(&supernode) + "/" + entity->name();
                const std::string destination =
                    ids.at(holder->second) + "/" + connection.dependency;
                // A pair seen before is dropped together with all its ancestor pairs. The newline
                // marks where the source ends, so that the same characters split differently do
                // not make the same key.
                if (!seen.insert(ordalis::canonicalForm(source) + '\n' +
                                 ordalis::canonicalForm(destination))
                         .second)
                    continue;
                // Each path is walked up to its root, starting with itself. App/Sources/A.swift/T1
                // and Core/Views/B.swift/T2 have four steps each and so give 16 edges, all with
                // the two full paths as originals.
                for (auto s = source; !s.empty(); s = referenceParent(s)) {
                    for (auto d = destination; !d.empty(); d = referenceParent(d))
                        edges.push_back({NodeIdentifier{s}, NodeIdentifier{d},
                                         NodeIdentifier{source}, NodeIdentifier{destination}});
                }
            }
        }
    });
    return edges;
}

// Whether the two lists have the same entities with the same connections, every field of them
// byte for byte, in the same order.
::testing::AssertionResult sameEntities(const CodeEntityList& actual,
                                        const CodeEntityList& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " entities, not " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const auto &a = *actual[i], &e = *expected[i];
        if (a.name() != e.name() || a.filename() != e.filename() || a.type() != e.type() ||
            a.dependencies().size() != e.dependencies().size())
            return ::testing::AssertionFailure() << "entity " << i << " " << e.name();
        for (std::size_t j = 0; j < a.dependencies().size(); ++j) {
            const auto &x = a.dependencies()[j], &y = e.dependencies()[j];
            if (x.origin != y.origin || x.dependency != y.dependency ||
                x.originalDestination != y.originalDestination || !(x.type == y.type) ||
                x.location.filename != y.location.filename || x.location.line != y.location.line)
                return ::testing::AssertionFailure()
                       << "entity " << e.name() << " connection " << j << ": " << x.toJson().dump()
                       << " instead of " << y.toJson().dump();
        }
    }
    return ::testing::AssertionSuccess();
}

// Copies of `entities` that keep only the first connection of each dependency name.
CodeEntityList firstOfEachName(const CodeEntityList& entities) {
    CodeEntityList result;
    for (const auto& entity : entities) {
        // Compares bytes, so the two Unicode forms of one name are both kept. New entities are
        // made because the caller still needs the full lists.
        std::unordered_set<std::string> seen;
        std::vector<DependencyConnection> kept;
        for (const auto& connection : entity->dependencies()) {
            if (seen.insert(connection.dependency).second)
                kept.push_back(connection);
        }
        result.push_back(
            CodeEntity::make(entity->name(), entity->type(), entity->filename(), std::move(kept)));
    }
    return result;
}

// Each supernode's path and `childEntityConnections`, or with `full` the connections its child
// entities have.
std::string dumpConnectionCounts(const std::vector<SupernodePtr>& roots, bool full = false) {
    std::string text;
    preOrder(roots, [&](const Supernode& supernode) {
        std::size_t count = supernode.childEntityConnections;
        if (full) {
            count = 0;
            for (const auto& entity : supernode.childEntities)
                count += entity->dependencies().size();
        }
        text += supernode.path + " " + std::to_string(count) + "\n";
    });
    return text;
}

std::string dump(const std::vector<EdgeViewModel>& edges) {
    std::string text;
    for (const auto& edge : edges)
        text += edge.sourceNodeID.fullPath + " " + edge.destinationNodeID.fullPath + " " +
                edge.originalSourceNodeID.fullPath + " " + edge.originalDestinationNodeID.fullPath +
                "\n";
    return text;
}

std::string dumpPlacing(const std::vector<SupernodePtr>& roots) {
    std::string text;
    preOrder(roots, [&](const Supernode& supernode) {
        text += supernode.path + ":";
        if (supernode.childPositioning) {
            std::vector<std::string> points;
            for (const auto& [name, point] : *supernode.childPositioning)
                points.push_back(" " + name + "@" + std::to_string(point.x()) + "," +
                                 std::to_string(point.y()));
            // Sorted so that the text does not depend on the order in which the positioning yields
            // its entries. std::to_string prints six decimals, so smaller differences do not show.
            std::sort(points.begin(), points.end());
            for (const auto& point : points)
                text += point;
        }
        text += "\n";
    });
    return text;
}

// A random project: modules (one external) of nested groups and files, file names that repeat,
// empty groups with the path of a full one (leaves holding its entities), an entity or group
// named like a module, a name in two Unicode forms, placeholders and
// entities without a file; dependencies on entities, containers and unknown names.
struct RandomProject {
    NodeList hierarchy;
    CodeEntityList entities;

    RandomProject(unsigned seed, int files, int dependenciesPerEntity) {
        std::mt19937 random(seed);
        // Needs n greater than zero. The standard fixes the sequence of mt19937 for a seed but not
        // the results of its distributions, hence the plain remainder.
        const auto below = [&](int n) { return static_cast<int>(random() % unsigned(n)); };
        std::vector<std::string> fileNames,
            names = {"Int", "Missing", "Caf\u00e9", "Cafe\u0301", "Core", "Views"};
        // 12 files draw from 12 * 3 / 4 + 1 = 10 names, F0.swift to F9.swift, so at least two
        // names repeat. The + 1 keeps the range from being empty for a single file.
        for (int i = 0; i < files; ++i)
            fileNames.push_back("F" + std::to_string(below(files * 3 / 4 + 1)) + ".swift");
        std::vector<NodeList> groups(6);
        for (const auto& name : fileNames)
            groups[std::size_t(below(6))].push_back(file(name));
        // The three Shared groups have equal names and contents but different parents, which
        // exercises the shared cache entries and the rule that the first file of a name wins.
        const auto shared = group("Shared", {file("S.swift")});
        hierarchy = {
            module("Core", {group("Views", std::move(groups[0])), group("Empty", {}),
                            group("Models", {group("Deep", std::move(groups[1])),
                                             group("Shared", {file("S.swift")})}),
                            group("Caf\u00e9", std::move(groups[2])), group("Models", {}),
                            group("Models", {})}),
            externalModule("Pkg", {group("Shared", {file("S.swift")}), file("F1.swift")}),
            module("App", {shared, group("Sources", std::move(groups[3])), file("F2.swift")},
                   ordalis::Module::ModuleType::dependent()),
            module("Tests",
                   {group("Sources", std::move(groups[4])), group("More", std::move(groups[5]))})};
        struct Planned {
            std::string name;
            std::optional<std::string> filename;
            ordalis::CodeEntityType type;
        };
        std::vector<Planned> planned;
        // Without files this loop does not run, so below(files) is not called with zero.
        for (int i = 0; i < files * 2; ++i) {
            // Of the 20 kinds, 0 and 1 take the name of a module or group, 2 has no file, 3 goes
            // into S.swift, which occurs three times, and 4 is a placeholder; the other 15 are
            // ordinary. The numbers after T are drawn at random, so these names can repeat as
            // well.
            const int kind = below(20);
            std::string name = kind == 0   ? "Core"
                               : kind == 1 ? "Caf\u00e9"
                                           : "T" + std::to_string(below(files * 2));
            std::optional<std::string> filename;
            if (kind != 2)
                filename = kind == 3 ? "S.swift" : fileNames[std::size_t(below(files))];
            planned.push_back(
                {name, filename,
                 kind == 4 ? ordalis::CodeEntityType::unknown : ordalis::CodeEntityType::class_});
            names.push_back(name);
        }
        // A second pass, so that a dependency can name any entity, including a later one or the
        // entity itself.
        for (auto& [name, filename, type] : planned) {
            std::vector<DependencyConnection> dependencies;
            // Gives between zero and twice dependenciesPerEntity connections: 0 to 10 for a value
            // of 5.
            for (int d = below(dependenciesPerEntity * 2 + 1); d > 0; --d) {
                const auto kind = below(4);
                const auto dependencyType =
                    kind == 0   ? ordalis::StructuralDependencyType::inheritance()
                    : kind == 1 ? ordalis::StructuralDependencyType::aggregation("a")
                    : kind == 2 ? ordalis::StructuralDependencyType::use(
                                      ordalis::StructuralDependencyUseCase::methodCall, "m")
                                : ordalis::StructuralDependencyType::unknown();
                dependencies.emplace_back(name, names[std::size_t(below(int(names.size())))],
                                          dependencyType, ordalis::Location(filename, below(90)));
            }
            entities.push_back(CodeEntity::make(name, type, filename, std::move(dependencies)));
        }
    }
};

} // namespace

TEST(ConversionReference, RandomProjectsConvertAndPlaceAsByPlainSearch) {
    struct Case {
        unsigned seed;
        int files;
        int dependencies;
    };
    // The last is large enough for the work to be shared between threads.
    const Case cases[] = {{1, 0, 2}, {2, 3, 1}, {3, 12, 3}, {4, 40, 4}, {5, 80, 6}, {6, 700, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const RandomProject project(c.seed, c.files, c.dependencies);
        const CodeEntityList filtered =
            CodeEntityConverterImpl::removingPlaceholderDuplicates(project.entities);

        ProjectHierarchyToCodeEntityConverterImpl converter;
        HierarchyEntities hierarchy = converter.convertHierarchy(project.hierarchy, filtered);
        CodeEntityList& converted = hierarchy.entities;
        // The full lists: the placing, the edges and the counts below are those of these.
        CodeEntityList expected =
            ReferenceHierarchyConverter().convertHierarchy(project.hierarchy, filtered);
        // The converter keeps the first connection of each name while the reference lists them
        // all, so the reference is cut down for this comparison. A failure ends the test, so the
        // indexing below can rely on lists of equal length.
        ASSERT_TRUE(sameEntities(converted, firstOfEachName(expected)));
        std::unordered_map<const CodeEntity*, std::size_t> counts;
        // connectionCounts goes by position and covers the hierarchy entities only, so it is read
        // before the analysed ones are appended. The map's keys are addresses, valid as long as
        // converted holds the entities.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(hierarchy.connectionCounts.at(i), expected[i]->dependencies().size());
            counts.emplace(converted[i].get(), hierarchy.connectionCounts[i]);
        }

        converted.insert(converted.end(), filtered.begin(), filtered.end());
        expected.insert(expected.end(), filtered.begin(), filtered.end());
        CodeEntityToSupernodeConverterImpl supernodes;
        const auto roots = supernodes.convert(project.hierarchy, converted, nullptr);
        const auto expectedRoots = supernodes.convert(project.hierarchy, expected, nullptr);
        // Has to come before the dump, which reads the counts stored in the supernodes. The
        // converted entities have shortened lists, so their full numbers come from the map, while
        // the reference side adds up its full lists.
        CodeEntityConverterImpl::countChildEntityConnections(roots, counts);
        EXPECT_EQ(dumpConnectionCounts(roots), dumpConnectionCounts(expectedRoots, true));

        CodeEntityConverterImpl placing;
        for (const auto& root : roots)
            placing.placeRecursively(*root);
        referencePlace(expectedRoots);
        EXPECT_EQ(dumpPlacing(roots), dumpPlacing(expectedRoots));

        // The shortened lists have to give the same edges as the full ones, since a repeated name
        // only leads to a pair that is already there.
        EXPECT_EQ(dump(SupernodeToGraphViewModelConverterImpl().makeEdges(roots)),
                  dump(referenceEdges(expectedRoots)));
    }
}

#pragma once

#include "content/OutlineElement.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelidor {

/// The outline of a document: modules at the root, then groups, source files and the entities
/// declared in them. A shared object (held by `std::shared_ptr` in the content), edited in place.
/// Not synchronised: one thread at a time.
class OutlineViewModel final {
public:
    /// Outlines whose elements nest deeper than this are refused on reading and writing.
    static constexpr std::size_t maxNestingDepth = 256;
    /// The JSON nesting of an outline's text at its deepest: an element is an object holding a
    /// "children" array, two levels per element, below the outline's object and the list (or the
    /// framework map and its arrays) around the roots. One element more than allowed still
    /// parses, so that the decoder can name the element that nests too deep.
    static constexpr std::size_t maxJsonTextDepth = 2 * (maxNestingDepth + 1) + 3;

    /// Stores `elements`; `elementsAsList` becomes `elements` followed by `flatten(elements)`;
    /// nothing is moved to a framework. `OutlineViewModel({})` is the empty outline.
    explicit OutlineViewModel(std::vector<OutlineElementPtr> elements);
    OutlineViewModel(const OutlineViewModel&) = delete;
    OutlineViewModel& operator=(const OutlineViewModel&) = delete;

    /// The root elements, in order.
    std::vector<OutlineElementPtr> elements;
    /// Every element of the tree once, each after its parent. Elements moved to a framework
    /// stay here.
    std::vector<OutlineElementPtr> elementsAsList;
    /// Per framework name, the entity elements taken out of the tree, in the order moved.
    std::map<std::string, std::vector<OutlineElementPtr>> elementsMovedToFramework;

    /// For each element in order: its children, then `flatten` of them. For roots A(a1(x), a2)
    /// and B(b1) this is a1, a2, x, b1.
    static std::vector<OutlineElementPtr> flatten(const std::vector<OutlineElementPtr>& elements);

    /// The descriptions of the root elements joined by a line feed.
    std::string description() const;

    /// {"elements", "elementsAsList", "elementsMovedToFramework"}: the tree under "elements" and
    /// the moved entries, each element written once with its children; "elementsAsList" is
    /// empty, as the reader rebuilds the list. "highlighted" is always false. Only an entry of a
    /// list carries "parent" {"fullPath": the parent's path} (or, without a link, its
    /// `parentNodeIdentifier`): a child's parent is where it stands. Linear in the outline's
    /// size. Fails (nothing partial) on elements nested deeper than `maxNestingDepth`, at the
    /// element the reader would refuse.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    /// `toJson` as compact JSON text.
    ordalis::Result<std::string, ordalis::JsonError> toJsonText() const;

    /// Reads the form above: children are linked to their parents, `elementsAsList` is rebuilt as
    /// `elements` followed by `flatten(elements)` and then the moved entries in framework order,
    /// and each moved entry is linked to the first element of the tree whose path its "parent"
    /// names (none when no element has it; `parentNodeIdentifier` keeps the path). Forms whose
    /// "elementsAsList" holds every entry in full, as earlier versions wrote them, are read
    /// too: the entries are checked and dropped. Linear in the size of the text.
    /// Untrusted input: a missing key, a wrong JSON type, an unknown "type" and elements nested
    /// deeper than `maxNestingDepth` are errors naming the key. `codingPath` is where `json`
    /// stands in an enclosing document; it leads the path of an error. Never throws.
    static ordalis::Result<std::shared_ptr<OutlineViewModel>, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});
    /// Parses `text` and decodes it; text nested too deep to hold a valid outline is refused
    /// before it is parsed.
    static ordalis::Result<std::shared_ptr<OutlineViewModel>, ordalis::JsonError>
    fromJsonText(std::string_view text);
};

} // namespace pelidor

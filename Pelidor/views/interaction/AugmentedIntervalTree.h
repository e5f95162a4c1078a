#pragma once

#include "views/interaction/QueryInterval.h"
#include "views/interaction/TreeInterval.h"

#include <ostream>
#include <memory>
#include <vector>

namespace pelidor {

/// A binary search tree of closed intervals keyed by `start`, each element knowing the largest
/// `end` below it, so that overlap queries skip left subtrees that end too low. Never
/// rebalanced: the insertion order decides the shape. Every walk is iterative, so a degenerate
/// tree (inserted in ascending order) costs time, not stack. Move-only.
template <typename T, typename V> class AugmentedIntervalTree final {
public:
    using Element = TreeInterval<T, V>;

    AugmentedIntervalTree() = default;
    AugmentedIntervalTree(AugmentedIntervalTree&&) noexcept = default;
    AugmentedIntervalTree& operator=(AugmentedIntervalTree&&) noexcept = default;

    /// The first element; null for an empty tree.
    std::unique_ptr<Element> root;

    /// Adds `element` (which must have no children): walking down, every element on the way
    /// raises its `max` to the new `end`; a smaller `start` goes right, an equal or larger one
    /// left.
    void insert(std::unique_ptr<Element> element) {
        std::unique_ptr<Element>* slot = &root;
        while (*slot) {
            Element& here = **slot;
            if (here.max < element->end)
                here.max = element->end;
            slot = here.start < element->start ? &here.right : &here.left;
        }
        *slot = std::move(element);
    }

    /// The elements overlapping `query` (touching ends count), in pre-order: an element, then
    /// those of its left subtree, then those of its right subtree.
    std::vector<const Element*> overlapping(const QueryInterval<T>& query) const {
        std::vector<const Element*> found;
        std::vector<const Element*> pending;
        if (root)
            pending.push_back(root.get());
        while (!pending.empty()) {
            const Element* element = pending.back();
            pending.pop_back();
            if (!(query.end < element->start) && !(element->end < query.start))
                found.push_back(element);
            // Right first, so that the left subtree comes out first.
            if (element->right)
                pending.push_back(element->right.get());
            if (element->left && !(element->left->max < query.start))
                pending.push_back(element->left.get());
        }
        return found;
    }

    /// Writes the elements to `out` one per line in ascending `start` (in order), or "The tree
    /// is empty!".
    void printTree(std::ostream& out) const {
        if (!root) {
            out << "The tree is empty!\n";
            return;
        }
        std::vector<const Element*> pending;
        const Element* element = root.get();
        while (element || !pending.empty()) {
            for (; element; element = element->left.get())
                pending.push_back(element);
            element = pending.back();
            pending.pop_back();
            out << *element << "\n";
            element = element->right.get();
        }
    }
};

} // namespace pelidor

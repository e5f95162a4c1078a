#pragma once

#include "syntax/SyntaxNode.h"

#include <ordalis/model/CodeEntity.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ordalis {

/// One declaration around the node being visited, as `DependencyVisitor` keeps them on a stack
/// during the walk: pushed by the declaration's visit, popped when the walk leaves it. Each entry
/// knows the innermost type and function at or below it, so that every lookup is O(1).
struct DeclarationScope {
    enum class Kind {
        type,      ///< class, struct, enum, actor or protocol declaration
        extension, ///< extension declaration
        function,  ///< `func` declaration
        other,     ///< initializer, subscript or typealias: generic parameters only
    };
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    syntax::SyntaxNode declaration;
    Kind kind = Kind::other;
    /// Of a type or extension: the entity that receives the records of its members.
    std::shared_ptr<CodeEntity> entity;
    /// Of a type or extension: the dotted path of the type ("JSON.Error").
    std::string path;
    /// Of a function: its signature text, which every use inside it is named by.
    std::string signature;
    /// The generic parameters (and a protocol's associated types) it puts in scope.
    std::vector<std::string> genericNames;
    /// Index on the stack of the innermost type or extension scope at or below this one.
    std::size_t typeScope = none;
    /// Index on the stack of the innermost function scope at or below this one.
    std::size_t functionScope = none;
};

} // namespace ordalis

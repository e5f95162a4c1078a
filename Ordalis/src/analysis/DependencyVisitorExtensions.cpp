/*
 * Turns extension headers, generic clauses and function signatures into names for the dependency
 * walk. An extension is reduced to the name of its extended type, tied to an entity, and pushed as
 * a scope with the generic names valid inside it. The const helpers record nothing: they return
 * text or name lists, which the function, initializer, type and typealias visitors turn into
 * dependencies. Two kinds of list must stay apart: scopeNames gives only names that are generic
 * inside a declaration, while the Names helpers give types that a signature or clause mentions.
 */
#include "analysis/DependencyVisitor.h"

#include "analysis/TextTrimming.h"
#include "syntax/CommentFreeText.h"
#include "syntax/views/clauses/FunctionSignature.h"
#include "syntax/views/clauses/GenericParameterSyntax.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/clauses/ReturnClause.h"
#include "syntax/views/decls/ClassDecl.h"
#include "syntax/views/decls/EnumDecl.h"
#include "syntax/views/decls/ProtocolDecl.h"
#include "syntax/views/decls/StructDecl.h"
#include "syntax/views/types/CompositionType.h"
#include "syntax/views/types/MemberType.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace ordalis {

namespace {

// The generic parameters and associated types of common standard-library types, which their
// extensions name without declaring.
const std::unordered_map<std::string_view, std::vector<std::string>>& standardGenericNames() {
    // Built once, on the first call. The keys view string literals, which live as long as the
    // program, so no view can dangle.
    static const std::unordered_map<std::string_view, std::vector<std::string>> names{
        {"Array", {"Element"}},
        {"ArraySlice", {"Element"}},
        {"ContiguousArray", {"Element"}},
        {"Set", {"Element"}},
        {"Dictionary", {"Key", "Value"}},
        {"Optional", {"Wrapped"}},
        {"Result", {"Success", "Failure"}},
        {"Sequence", {"Element", "Iterator"}},
        {"Collection", {"Element", "Index", "Indices", "SubSequence"}},
        {"AsyncSequence", {"Element", "AsyncIterator"}},
    };
    return names;
}

} // namespace

// When the extended type has no entity yet, a placeholder stands in for it; the extension's
// members record on the entity that bears its name either way. The extended type's generic
// parameters are in scope: those of a declaration seen before in this file, of a common
// standard type, and those the `where` clause constrains.
syntax::VisitAction DependencyVisitor::visitExtensionDecl(const syntax::ExtensionDecl& node) {
    if (nestsTooDeep(node))
        return syntax::VisitAction::SkipChildren;
    publishLocation(node);
    std::string name = extendedTypeName(node);
    // A form without a name gets neither entity nor scope, but its children are still visited.
    if (name.empty())
        return syntax::VisitAction::VisitChildren;
    EntityPtr entity = entityNamed(name);
    if (!entity)
        entity = appendEntity(name, CodeEntityType::unknown);
    // The empty first clause means that only the `where` clause counts here. Duplicates are kept:
    // `extension Array where Element == Int` ends up with Element twice, once from the clause and
    // once from the standard table.
    std::vector<std::string> generics = scopeNames({}, node.genericWhereClause());
    const auto add = [&generics](const std::vector<std::string>& more) {
        generics.insert(generics.end(), more.begin(), more.end());
    };
    // The key is the dotted path that visitTypeDeclaration stored, so `extension Outer.Inner`
    // finds the names of the nested type. Both lookups run, and a type declared under a standard
    // name gets both sets.
    if (const auto found = m_genericNamesOfType.find(name); found != m_genericNamesOfType.end())
        add(found->second);
    if (const auto found = standardGenericNames().find(name); found != standardGenericNames().end())
        add(found->second);
    // Entity and name are moved into the scope here, so every lookup by name has to come before
    // this call.
    pushScope(node, DeclarationScope::Kind::extension, std::move(entity), std::move(name),
              std::move(generics));
    return syntax::VisitAction::VisitChildren;
}

// The left-hand side of `where T: P`, `where T.Element == U` and `where Element == Int` is a
// generic parameter or an associated type.
std::vector<std::string>
DependencyVisitor::scopeNames(const syntax::GenericParameterClause& clause,
                              const syntax::GenericWhereClause& where) const {
    std::vector<std::string> names;
    for (const auto& parameter : clause.parameters()) {
        std::string name = trimmed(parameter.name().text());
        if (!name.empty())
            names.push_back(std::move(name));
    }
    // The left type is either a direct child of the requirement or one level further down, inside
    // the node that the requirement wraps. The first one found is kept.
    for (const syntax::SyntaxNode requirement : where.requirements()) {
        syntax::SyntaxNode left = requirement.childWithRole(syntax::ChildRole::LeftType);
        for (const syntax::SyntaxNode part : requirement.nodeChildren()) {
            if (left.isNull())
                left = part.childWithRole(syntax::ChildRole::LeftType);
        }
        // Only the part before the first dot counts: `T.Element` gives T, and `Element` has no dot
        // and stays whole. `Self` is the type itself rather than a parameter, so it is left out.
        const std::string leftText = trimmed(syntax::commentFreeText(left));
        std::string first = leftText.substr(0, leftText.find('.'));
        if (!first.empty() && first != "Self")
            names.push_back(std::move(first));
    }
    return names;
}

// Builds the one-line text that visitFunctionDecl attaches to the dependencies of a function:
// name, generic parameter clause, then parameters and return type. The `where` clause is not read,
// so functions that differ only there get the same text.
std::string DependencyVisitor::functionSignatureText(const syntax::FunctionDecl& function) const {
    std::string joined;
    const std::string signature = syntax::commentFreeText(function.signature());
    for (const std::string_view line : splitLines(signature)) {
        const std::string piece = trimmed(line);
        if (piece.empty())
            continue;
        // Trimming takes away the indentation of a continued line, and a space is put back only
        // after a comma. The lines `(a: Int,`, `b: String)` and `-> Bool` become `(a: Int, b:
        // String)-> Bool`.
        if (!joined.empty() && joined.back() == ',')
            joined.push_back(' ');
        joined += piece;
    }
    return trimmed(function.name().text()) +
           trimmed(syntax::commentFreeText(function.genericParameterClause())) + joined;
}

// The sugared forms (`extension [Int]`, `extension Int?`) extend the generic type they stand for;
// a form that names no type gives no name.
std::string DependencyVisitor::extendedTypeName(const syntax::ExtensionDecl& extension) const {
    const syntax::TypeSyntax type = extension.extendedType();
    switch (type.kind()) {
    // Only the name is taken, without generic arguments, so `Array<Int>` and `Array` lead to the
    // same entity and the same generic names.
    case syntax::SyntaxKind::IdentifierType:
        return trimmed(type.as<syntax::IdentifierType>().name().text());
    // A leading module name is dropped so that the rest matches the entity's own name:
    // `Swift.Array` becomes `Array`, while `Outer.Inner` stays whole unless Outer is a module.
    // Only the first part is tested. A path that could not be read is empty, has no dot and is
    // returned empty.
    case syntax::SyntaxKind::MemberType: {
        const std::string path = memberTypePath(type.as<syntax::MemberType>());
        const std::size_t dot = path.find('.');
        return dot != std::string::npos && isModuleName(path.substr(0, dot)) ? path.substr(dot + 1)
                                                                             : path;
    }
    case syntax::SyntaxKind::ArrayType:
        return "Array";
    case syntax::SyntaxKind::DictionaryType:
        return "Dictionary";
    case syntax::SyntaxKind::OptionalType:
    case syntax::SyntaxKind::ImplicitlyUnwrappedOptionalType:
        return "Optional";
    default:
        return {};
    }
}

// Gives each parameter followed by the types that constrain it: `<T: P & Q, U>` gives T, P, Q, U.
// The order matters, because visitTypeDeclaration labels every use with the first name. The
// constraints make this list unfit for a scope, where P would pass for a generic parameter.
DependencyVisitor::Names
DependencyVisitor::genericParameterNames(const syntax::GenericParameterClause& clause) const {
    Names names;
    for (const auto& parameter : clause.parameters()) {
        const std::string name = trimmed(parameter.name().text());
        if (!name.empty())
            names.push_back(name);
        // A composition is taken apart here because appendTypeNames gives nothing for one.
        // Children of an element that are not types, such as the `&`, convert to a null view,
        // which appendTypeNames ignores.
        const syntax::TypeSyntax constraint = parameter.inheritedType();
        if (const auto composition = constraint.as<syntax::CompositionType>()) {
            for (const syntax::SyntaxNode element : composition.elementList().children()) {
                for (const syntax::SyntaxNode part : element.children())
                    appendTypeNames(part.as<syntax::TypeSyntax>(), names, 1);
            }
        } else {
            appendTypeNames(constraint, names, 1);
        }
    }
    return names;
}

// Parameter types come first, then the return type; a function without a return clause adds
// nothing for it. Repeated names and generic parameters are still in the list, and
// visitFunctionDecl excludes the function's own names afterwards.
DependencyVisitor::Names
DependencyVisitor::signatureTypeNames(const syntax::FunctionDecl& function) const {
    const syntax::FunctionSignature signature = function.signature();
    Names names = parameterTypeNames(signature.parameterClause().parameterList());
    appendTypeNames(signature.returnClause().type(), names, 0);
    return names;
}

// For `-> Result<User, AppError>` this gives User and AppError. visitFunctionDecl records them as
// generic parameters and keeps them out of the method-parameter uses, which leaves Result there.
DependencyVisitor::Names
DependencyVisitor::returnTypeGenericArgumentNames(const syntax::FunctionDecl& function) const {
    Names names;
    appendSpecialisedArgumentNames(function.signature().returnClause().type(), names, 0);
    return names;
}

// The generic argument names of each specialised type within `node`, outermost first; the
// arguments themselves are not searched again.
void DependencyVisitor::appendSpecialisedArgumentNames(const syntax::SyntaxNode& node, Names& names,
                                                       unsigned depth) const {
    if (node.isNull() || node.isToken() || depth > maximumTypeDepth)
        return;
    const auto append = [&names](const Names& more) {
        names.insert(names.end(), more.begin(), more.end());
    };
    // Returning here prevents duplicates, since genericArgumentNames already descends into nested
    // arguments: `A<B<C>>` gives B and C once each.
    if (const auto identifier = node.as<syntax::IdentifierType>())
        return append(genericArgumentNames(identifier.genericArgumentClause()));
    // The base goes first, so `Outer<A>.Inner<B>` gives A before B.
    if (const auto member = node.as<syntax::MemberType>()) {
        appendSpecialisedArgumentNames(member.baseType(), names, depth + 1);
        return append(genericArgumentNames(member.genericArgumentClause()));
    }
    // Any other form is searched through all its children, so `[Box<Int>]?` gives Int, and so do
    // forms such as `some` that appendTypeNames passes over. The depth grows with each syntax node
    // here, not with each type.
    for (const syntax::SyntaxNode child : node.children())
        appendSpecialisedArgumentNames(child, names, depth + 1);
}

// Records the base type as a dependency of the given kind, then each argument name as a generic
// parameter: an alias of `Dictionary<String, User>` gives Dictionary, then String and User. The
// first failure ends the work and is returned, and nothing here undoes what was added before it.
// All of them carry the location of the argument clause, not that of the whole type.
DependencyVisitor::AddStatus DependencyVisitor::addGenericTypeDependencies(
    const syntax::GenericArgumentClause& clause, const syntax::IdentifierType& typeIdentifier,
    const StructuralDependencyType& type, const EntityPtr& owner) {
    if (!owner)
        return DependencyVisitorError::missingBaseEntity;
    const Location clauseLocation = location(clause);
    const std::string base = trimmed(typeIdentifier.name().text());
    if (!base.empty()) {
        if (auto added = addDependency(base, type, owner, clauseLocation); !added)
            return added;
    }
    for (const std::string& name : genericArgumentNames(clause)) {
        if (auto added = addGenericParameter(name, type, clauseLocation, owner); !added)
            return added;
    }
    return Success{};
}

} // namespace ordalis

#include "analysis/DependencyVisitor.h"

#include "analysis/NameFiltering.h"
#include "analysis/TextTrimming.h"
#include "syntax/views/decls/VariableDecl.h"
#include "syntax/views/exprs/IdentifierPattern.h"
#include "syntax/views/types/TupleTypeElement.h"

#include <optional>

// Variable declarations: the types of a property become aggregations of the type that holds
// it, the types of a local variable in a function uses of that type; property wrappers are
// aggregations.

namespace ordalis {

namespace {

using Names = DependencyVisitor::Names;

// The names of an annotated type: those of the whole type, then again those of each of its
// direct parts (a function type's argument list counts among them).
Names annotationTypeNames(const DependencyVisitor& visitor, const syntax::TypeSyntax& type) {
    Names names = visitor.typeNames(type);
    const auto append = [&names](const Names& more) {
        names.insert(names.end(), more.begin(), more.end());
    };
    for (const syntax::SyntaxNode part : type.nodeChildren()) {
        if (const auto partType = part.as<syntax::TypeSyntax>()) {
            append(visitor.typeNames(partType));
        } else if (part.kind() == syntax::SyntaxKind::TupleTypeElementList) {
            for (const auto& element : part.childrenAs<syntax::TupleTypeElement>())
                append(visitor.typeNames(element.type()));
        }
    }
    return names;
}

// Records one binding's annotation on `owner`: the generic arguments of a specialised simple
// type as generic parameters, every other name that is no generic parameter of the owner as a
// dependency of `kind`.
DependencyVisitor::AddStatus
addAnnotation(DependencyVisitor& visitor, const syntax::TypeAnnotation& annotation,
              const StructuralDependencyType& kind, const std::string& variableName,
              const DependencyVisitor::EntityPtr& owner, const Location& location) {
    const syntax::TypeSyntax type = annotation.type();
    if (type.isNull())
        return Success{};
    Names arguments;
    if (const auto identifier = type.as<syntax::IdentifierType>())
        arguments = visitor.genericArgumentNames(identifier.genericArgumentClause());
    const auto parameterKind =
        StructuralDependencyType::use(StructuralDependencyUseCase::genericParameter, variableName);
    for (const std::string& argument : arguments) {
        if (auto added = visitor.addGenericParameter(argument, parameterKind, location, owner);
            !added)
            return added;
    }
    const auto excluded = visitor.currentGenericParameterNames(owner);
    if (!excluded)
        return excluded.error();
    for (const std::string& name :
         namesExcept(annotationTypeNames(visitor, type), arguments, excluded.value())) {
        if (auto added = visitor.addDependency(name, kind, owner, location); !added)
            return added;
    }
    return Success{};
}

} // namespace

syntax::VisitAction DependencyVisitor::visitVariableDecl(const syntax::VariableDecl& node) {
    const Location nodeLocation = publishLocation(node);
    if (!insideType())
        return syntax::VisitAction::VisitChildren; // top level, or inside a top-level function
    const EntityPtr owner = recordOwner();
    const bool local = !enclosingFunctionDecl().isNull();
    std::string variableName;
    std::optional<StructuralDependencyType> kind;
    for (const auto& binding : node.bindings()) {
        // A tuple pattern names nothing: its types go under the name of the binding before.
        if (const auto pattern = binding.pattern().as<syntax::IdentifierPattern>()) {
            variableName = trimmed(pattern.identifier().text());
            if (local)
                kind = StructuralDependencyType::use(StructuralDependencyUseCase::localVariable,
                                                     variableName);
        }
        const auto bindingKind = kind.value_or(StructuralDependencyType::aggregation(variableName));
        if (!addAnnotation(*this, binding.typeAnnotation(), bindingKind, variableName, owner,
                           nodeLocation))
            return reportFailure(node);
    }
    // A property wrapper (`@Published`) is held by the type, also around a local variable.
    const auto wrapperKind = StructuralDependencyType::aggregation(variableName);
    for (const auto& attribute : node.attributes().attributes()) {
        for (const auto& wrapper : attribute.childrenAs<syntax::IdentifierType>()) {
            for (const std::string& name : typeNames(wrapper.as<syntax::TypeSyntax>())) {
                if (!addDependency(name, wrapperKind, owner, nodeLocation))
                    return reportFailure(node);
            }
        }
    }
    return syntax::VisitAction::VisitChildren;
}

} // namespace ordalis

/*
 * Turns the type declarations of one Swift file into a flat list of entities, keeping those that
 * code outside the module can reach. The visit overrides differ only in the entity kind they pass
 * on; visitDeclaration decides, appends to m_result through addEntity and steers the walk.
 * Extensions have no override here: they yield no entity and are consulted upwards, from a member
 * to its parents.
 */
#include "analysis/ExternalFrameworkVisitor.h"

#include "analysis/TextTrimming.h"
#include "syntax/views/clauses/DeclModifier.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/decls/ClassDecl.h"
#include "syntax/views/decls/EnumDecl.h"
#include "syntax/views/decls/ExtensionDecl.h"
#include "syntax/views/decls/ProtocolDecl.h"
#include "syntax/views/decls/StructDecl.h"
#include "syntax/views/decls/TypealiasDecl.h"

#include <utility>

namespace ordalis {

ExternalFrameworkVisitor::ExternalFrameworkVisitor(std::optional<std::filesystem::path> fileURL)
    : m_fileURL(std::move(fileURL)) {
    // Reads the member, as the parameter has been moved from by now. Without a URL m_filename
    // stays unset and entities carry no file name.
    if (m_fileURL)
        m_filename = m_fileURL->filename().string();
}

namespace {

// Separates "no level written" from "a lower level written": in a public extension `struct A` is
// offered, `internal struct A` is not. Other modifiers, such as `final`, do not count as a level.
bool hasAccessLevel(const syntax::ModifierList& modifiers) {
    for (const auto& modifier : modifiers.modifiers()) {
        const std::string_view name = modifier.name().text();
        if (name == "public" || name == "open" || name == "package" || name == "internal" ||
            name == "fileprivate" || name == "private")
            return true;
    }
    return false;
}

// A member written without an access level takes that of the extension it is declared in.
bool inPublicExtension(const syntax::SyntaxNode& declaration) {
    // Only the directly enclosing block counts. A type inside a struct that is itself in a public
    // extension gets nothing from that extension, since its block's parent is the struct.
    const syntax::SyntaxNode block = declaration.parent();
    if (block.kind() != syntax::SyntaxKind::MemberBlock)
        return false;
    const auto extension = block.parent().as<syntax::ExtensionDecl>();
    return !extension.isNull() && ExternalFrameworkVisitor::isPublic(extension.modifiers());
}

} // namespace

bool ExternalFrameworkVisitor::isPublic(const syntax::ModifierList& modifiers) {
    for (const auto& modifier : modifiers.modifiers()) {
        const std::string_view name = modifier.name().text();
        if (name == "public" || name == "open")
            return true;
    }
    return false;
}

void ExternalFrameworkVisitor::addEntity(const std::string& name, CodeEntityType type) {
    m_result.push_back(CodeEntity::make(name, type, m_filename));
}

syntax::VisitAction
ExternalFrameworkVisitor::visitDeclaration(const syntax::ModifierList& modifiers,
                                           const syntax::SyntaxNode& identifier,
                                           CodeEntityType type) {
    const bool offered = isPublic(modifiers) ||
                         (!hasAccessLevel(modifiers) && inPublicExtension(identifier.parent()));
    // Skipping the children keeps a public type nested in a hidden one out of the list.
    if (!offered)
        return syntax::VisitAction::SkipChildren;
    // A declaration whose name is blank gives no entity, yet its members are still walked.
    const std::string name = trimmed(identifier.text());
    if (!name.empty())
        addEntity(name, type);
    return syntax::VisitAction::VisitChildren;
}

syntax::VisitAction ExternalFrameworkVisitor::visitProtocolDecl(const syntax::ProtocolDecl& node) {
    return visitDeclaration(node.modifiers(), node.name(), CodeEntityType::protocol);
}

syntax::VisitAction ExternalFrameworkVisitor::visitEnumDecl(const syntax::EnumDecl& node) {
    return visitDeclaration(node.modifiers(), node.name(), CodeEntityType::enum_);
}

syntax::VisitAction ExternalFrameworkVisitor::visitStructDecl(const syntax::StructDecl& node) {
    return visitDeclaration(node.modifiers(), node.name(), CodeEntityType::struct_);
}

syntax::VisitAction ExternalFrameworkVisitor::visitClassDecl(const syntax::ClassDecl& node) {
    return visitDeclaration(node.modifiers(), node.name(), CodeEntityType::class_);
}

syntax::VisitAction
ExternalFrameworkVisitor::visitTypealiasDecl(const syntax::TypealiasDecl& node) {
    return visitDeclaration(node.modifiers(), node.name(), CodeEntityType::typealias);
}

} // namespace ordalis

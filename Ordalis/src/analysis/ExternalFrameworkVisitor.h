#pragma once

#include "syntax/SyntaxVisitor.h"

#include <ordalis/model/CodeEntity.h>

#include <filesystem>
#include <optional>
#include <string>

namespace ordalis {

/// Collects the types a file of an external package offers its users: every class, protocol,
/// struct, typealias and enum declaration that is public or open (also through a public
/// extension it is a member of without an access level of its own), and whose enclosing type
/// declarations are too (a non-public one is not walked into). Records names and kinds only,
/// no dependencies, calls, generic parameters or locations, and reports nothing. One visitor
/// serves one file and one walk, on one thread.
class ExternalFrameworkVisitor : public syntax::SyntaxVisitor {
public:
    /// A visitor for the file at `fileURL`; its entities carry its last path component.
    explicit ExternalFrameworkVisitor(std::optional<std::filesystem::path> fileURL);

    /// The declarations found so far, in walk order.
    const CodeEntityList& result() const { return m_result; }
    const std::optional<std::filesystem::path>& fileURL() const { return m_fileURL; }

    /// Records the declaration when `isPublic(modifiers)`, or when it has no access level of its
    /// own and is a member of a public extension, and answers whether to walk into it.
    /// `identifier` is the declaration's name token.
    syntax::VisitAction visitDeclaration(const syntax::ModifierList& modifiers,
                                         const syntax::SyntaxNode& identifier, CodeEntityType type);
    /// Whether the modifiers hold `public` or `open` (an open declaration is more visible than
    /// a public one). A null list gives false.
    static bool isPublic(const syntax::ModifierList& modifiers);
    /// Appends an entity of `name` and `type` with this file's name and nothing else.
    void addEntity(const std::string& name, CodeEntityType type);

protected:
    syntax::VisitAction visitProtocolDecl(const syntax::ProtocolDecl& node) override;
    syntax::VisitAction visitEnumDecl(const syntax::EnumDecl& node) override;
    syntax::VisitAction visitStructDecl(const syntax::StructDecl& node) override;
    syntax::VisitAction visitClassDecl(const syntax::ClassDecl& node) override;
    syntax::VisitAction visitTypealiasDecl(const syntax::TypealiasDecl& node) override;

private:
    CodeEntityList m_result;
    std::optional<std::filesystem::path> m_fileURL;
    std::optional<std::string> m_filename;
};

} // namespace ordalis

#pragma once

/// The Swift syntax layer of Ordalis (internal; public headers never include it).
///
/// - `SwiftParser` (SwiftParser.h): `parse(text)` / `parseFile(path)` give a
///   `Result<SyntaxTree, ParseError>`; one parser per analyzer, nothing global. Before parsing,
///   `#if`/`#elseif`/`#else`/`#endif` lines and Void arguments `f(())` are blanked so that every
///   branch parses; offsets and lines stay those of the source.
/// - `SyntaxTree` (SyntaxTree.h): owns the source, nodes and tokens; `root()` is the
///   `SourceFile`; `dump()` gives an S-expression for tests; `hasSyntaxErrors()`.
/// - `SyntaxNode` (SyntaxNode.h): a nullable handle with `kind()`, `parent()`, `children()`
///   (tokens included, source order), `text()`, `fullText()` (with the outer trivia),
///   `trimmedText()`, `leadingTrivia()`, `trailingTrivia()`, `line()` (1-based, LF/CRLF/CR),
///   `as<View>()` and `is<View>()`. `SyntaxKind` names every construct, `ChildRole` the part a
///   child plays, `TokenKind` what a token is.
/// - Typed views, one per construct, each with accessors for its parts (null when absent):
///   declarations `ClassDecl`, `StructDecl`, `EnumDecl`, `ActorDecl`, `ProtocolDecl` (shared
///   accessors in `DeclGroupSyntax`), `ExtensionDecl`, `TypealiasDecl`, `AssociatedtypeDecl`,
///   `InitializerDecl`, `DeinitializerDecl`, `FunctionDecl`, `VariableDecl`, `SubscriptDecl`,
///   `EnumCaseDecl`; their parts `AttributeList`, `Attribute`, `ModifierList`, `DeclModifier`,
///   `InheritanceClause`, `InheritedType`, `GenericParameterClause`, `GenericParameter`,
///   `GenericWhereClause`, `GenericArgumentClause`, `GenericArgument`, `FunctionSignature`,
///   `ParameterClause`, `FunctionParameter`, `ReturnClause`, `PatternBinding`,
///   `IdentifierPattern`, `TypeAnnotation`, `InitializerClause`, `TypeInitializerClause`,
///   `EnumCaseElement`, `EnumCaseParameterClause`, `EnumCaseParameter`, `MemberBlock`,
///   `CodeBlock`; types `TypeSyntax` (any type), `IdentifierType`, `MemberType`, `ArrayType`,
///   `DictionaryType`, `OptionalType`, `ImplicitlyUnwrappedOptionalType`, `TupleType`,
///   `TupleTypeElement`, `AttributedType`, `FunctionType`, `CompositionType`, `MetatypeType`,
///   `SomeOrAnyType`; expressions `IdentifierExpr`, `FunctionCallExpr`, `SpecializeExpr`,
///   `MemberAccessExpr`, `AsExpr`, `InOutExpr`, `ClosureExpr`, `ClosureSignature`. Kinds
///   without a view of their own (lists, `OptionalChainingExpr`, `ClassRestrictionType`, ...)
///   are read through `SyntaxNode`; constructs without a shape here are `Unknown` nodes that
///   keep the grammar's children (`grammarType()` names them), recovered text is `Error`.
/// - `SyntaxVisitor` (SyntaxVisitor.h): `walk(node)` visits pre-order in source order with an
///   explicit stack; override `visitClassDecl(const ClassDecl&)` and the like, answering
///   `VisitAction::VisitChildren` or `VisitAction::SkipChildren`.

#include "syntax/ChildRole.h"
#include "syntax/ParseError.h"
#include "syntax/parser/SwiftParser.h"
#include "syntax/SyntaxKind.h"
#include "syntax/SyntaxNode.h"
#include "syntax/SyntaxTree.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/TokenKind.h"
#include "syntax/views/clauses/Attribute.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/ClosureSignature.h"
#include "syntax/views/clauses/DeclModifier.h"
#include "syntax/views/clauses/EnumCaseElement.h"
#include "syntax/views/clauses/EnumCaseParameter.h"
#include "syntax/views/clauses/EnumCaseParameterClause.h"
#include "syntax/views/clauses/FunctionParameter.h"
#include "syntax/views/clauses/FunctionSignature.h"
#include "syntax/views/clauses/GenericArgument.h"
#include "syntax/views/clauses/GenericArgumentClause.h"
#include "syntax/views/clauses/GenericParameterClause.h"
#include "syntax/views/clauses/GenericParameterSyntax.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/InheritanceClause.h"
#include "syntax/views/clauses/InheritedType.h"
#include "syntax/views/clauses/InitializerClause.h"
#include "syntax/views/clauses/MemberBlock.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/clauses/ReturnClause.h"
#include "syntax/views/clauses/TypeAnnotation.h"
#include "syntax/views/clauses/TypeInitializerClause.h"
#include "syntax/views/decls/ActorDecl.h"
#include "syntax/views/decls/AssociatedtypeDecl.h"
#include "syntax/views/decls/ClassDecl.h"
#include "syntax/views/decls/DeclGroupSyntax.h"
#include "syntax/views/decls/DeinitializerDecl.h"
#include "syntax/views/decls/EnumCaseDecl.h"
#include "syntax/views/decls/EnumDecl.h"
#include "syntax/views/decls/ExtensionDecl.h"
#include "syntax/views/decls/FunctionDecl.h"
#include "syntax/views/decls/InitializerDecl.h"
#include "syntax/views/decls/ProtocolDecl.h"
#include "syntax/views/decls/SourceFileSyntax.h"
#include "syntax/views/decls/StructDecl.h"
#include "syntax/views/decls/SubscriptDecl.h"
#include "syntax/views/decls/TypealiasDecl.h"
#include "syntax/views/decls/VariableDecl.h"
#include "syntax/views/exprs/AsExpr.h"
#include "syntax/views/exprs/ClosureExpr.h"
#include "syntax/views/exprs/CodeBlock.h"
#include "syntax/views/exprs/FunctionCallExpr.h"
#include "syntax/views/exprs/IdentifierExpr.h"
#include "syntax/views/exprs/IdentifierPattern.h"
#include "syntax/views/exprs/InOutExpr.h"
#include "syntax/views/exprs/MemberAccessExpr.h"
#include "syntax/views/exprs/PatternBinding.h"
#include "syntax/views/exprs/SpecializeExpr.h"
#include "syntax/views/types/ArrayType.h"
#include "syntax/views/types/AttributedType.h"
#include "syntax/views/types/CompositionType.h"
#include "syntax/views/types/DictionaryType.h"
#include "syntax/views/types/FunctionType.h"
#include "syntax/views/types/IdentifierType.h"
#include "syntax/views/types/ImplicitlyUnwrappedOptionalType.h"
#include "syntax/views/types/MemberType.h"
#include "syntax/views/types/MetatypeType.h"
#include "syntax/views/types/OptionalType.h"
#include "syntax/views/types/SomeOrAnyType.h"
#include "syntax/views/types/TupleType.h"
#include "syntax/views/types/TupleTypeElement.h"
#include "syntax/views/types/TypeSyntax.h"

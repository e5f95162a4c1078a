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

#include "syntax/ActorDecl.h"
#include "syntax/ArrayType.h"
#include "syntax/AsExpr.h"
#include "syntax/AssociatedtypeDecl.h"
#include "syntax/Attribute.h"
#include "syntax/AttributeList.h"
#include "syntax/AttributedType.h"
#include "syntax/ChildRole.h"
#include "syntax/ClassDecl.h"
#include "syntax/ClosureExpr.h"
#include "syntax/ClosureSignature.h"
#include "syntax/CodeBlock.h"
#include "syntax/CompositionType.h"
#include "syntax/DeclGroupSyntax.h"
#include "syntax/DeclModifier.h"
#include "syntax/DeinitializerDecl.h"
#include "syntax/DictionaryType.h"
#include "syntax/EnumCaseDecl.h"
#include "syntax/EnumCaseElement.h"
#include "syntax/EnumCaseParameter.h"
#include "syntax/EnumCaseParameterClause.h"
#include "syntax/EnumDecl.h"
#include "syntax/ExtensionDecl.h"
#include "syntax/FunctionCallExpr.h"
#include "syntax/FunctionDecl.h"
#include "syntax/FunctionParameter.h"
#include "syntax/FunctionSignature.h"
#include "syntax/FunctionType.h"
#include "syntax/GenericArgument.h"
#include "syntax/GenericArgumentClause.h"
#include "syntax/GenericParameter.h"
#include "syntax/GenericParameterClause.h"
#include "syntax/GenericWhereClause.h"
#include "syntax/IdentifierExpr.h"
#include "syntax/IdentifierPattern.h"
#include "syntax/IdentifierType.h"
#include "syntax/ImplicitlyUnwrappedOptionalType.h"
#include "syntax/InOutExpr.h"
#include "syntax/InheritanceClause.h"
#include "syntax/InheritedType.h"
#include "syntax/InitializerClause.h"
#include "syntax/InitializerDecl.h"
#include "syntax/MemberAccessExpr.h"
#include "syntax/MemberBlock.h"
#include "syntax/MemberType.h"
#include "syntax/MetatypeType.h"
#include "syntax/ModifierList.h"
#include "syntax/OptionalType.h"
#include "syntax/ParameterClause.h"
#include "syntax/ParseError.h"
#include "syntax/PatternBinding.h"
#include "syntax/ProtocolDecl.h"
#include "syntax/ReturnClause.h"
#include "syntax/SomeOrAnyType.h"
#include "syntax/SourceFile.h"
#include "syntax/SpecializeExpr.h"
#include "syntax/StructDecl.h"
#include "syntax/SubscriptDecl.h"
#include "syntax/SwiftParser.h"
#include "syntax/SyntaxKind.h"
#include "syntax/SyntaxNode.h"
#include "syntax/SyntaxTree.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/TokenKind.h"
#include "syntax/TupleType.h"
#include "syntax/TupleTypeElement.h"
#include "syntax/TypeAnnotation.h"
#include "syntax/TypeInitializerClause.h"
#include "syntax/TypeSyntax.h"
#include "syntax/TypealiasDecl.h"
#include "syntax/VariableDecl.h"

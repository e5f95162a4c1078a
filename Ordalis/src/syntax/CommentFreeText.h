#pragma once

#include "syntax/SyntaxNode.h"

#include <string>

namespace ordalis::syntax {

/// The text of `node` from its first token's start to its last token's end with every comment
/// (and anything else between tokens that is not white space) left out: the tokens as written,
/// separated by the white space between them, where a gap that held a comment keeps its line
/// breaks and at most one blank per line. `a /* b */ c` gives `a c`; `(x: A, // note` followed
/// by a line `y: B)` gives the same two lines without the comment. A null node gives "".
std::string commentFreeText(const SyntaxNode& node);

} // namespace ordalis::syntax

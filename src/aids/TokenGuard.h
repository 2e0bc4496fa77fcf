// The check that a rewrite of a script changed only its layout: same tokens, same lines, same comments.
#pragma once

#include <string>

namespace qm {

// True when the JASS lexer reads both texts as the same tokens with the same spelling, the same
// line breaks between them, and the same comments between the same tokens (blanks around a
// comment and between tokens left out). Both texts are whole scripts as the lexer reads them.
bool sameTokens(const std::string &before, const std::string &after);

} // namespace qm

// Spelling of token kinds for messages.
#include "jass/Token.h"

namespace jass {

// Keywords are looked up in kKeywords first, so a keyword's spelling here is the same text the
// lexer matches. Every keyword kind has a table entry and every other named kind has a case below.
// Only a value outside the named kinds reaches the default "token".
std::string_view describeKind(TokenKind kind)
{
    // This is a linear scan of the table's 31 entries, and it returns the first entry whose kind
    // matches.
    for (const KeywordEntry& keyword : kKeywords) {
        if (keyword.kind == kind)
            return keyword.text;
    }
    switch (kind) {
    case TokenKind::End: return "end of file";
    case TokenKind::Newline: return "end of line";
    case TokenKind::Invalid: return "invalid character";
    case TokenKind::Identifier: return "name";
    case TokenKind::IntegerLiteral: return "integer";
    case TokenKind::RealLiteral: return "real";
    case TokenKind::StringLiteral: return "string";
    case TokenKind::LeftParen: return "(";
    case TokenKind::RightParen: return ")";
    case TokenKind::LeftBracket: return "[";
    case TokenKind::RightBracket: return "]";
    case TokenKind::Comma: return ",";
    case TokenKind::Assign: return "=";
    case TokenKind::Equal: return "==";
    case TokenKind::NotEqual: return "!=";
    case TokenKind::Less: return "<";
    case TokenKind::LessEqual: return "<=";
    case TokenKind::Greater: return ">";
    case TokenKind::GreaterEqual: return ">=";
    case TokenKind::Plus: return "+";
    case TokenKind::Minus: return "-";
    case TokenKind::Star: return "*";
    case TokenKind::Slash: return "/";
    case TokenKind::Percent: return "%";
    default: return "token";
    }
}

} // namespace jass

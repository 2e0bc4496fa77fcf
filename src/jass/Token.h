// The tokens of JASS text as the lexer hands them to the checker.
#pragma once

#include <cstdint>
#include <string_view>

namespace jass {

using NameId = std::uint32_t;
inline constexpr std::uint32_t kNone = UINT32_MAX;

enum class TokenKind : std::uint8_t {
    End,
    Newline,
    Invalid, // a character the lexer already reported
    Identifier,
    IntegerLiteral,
    RealLiteral,
    StringLiteral,
    // keywords
    KwAnd,
    KwArray,
    KwCall,
    KwConstant,
    KwDebug,
    KwElse,
    KwElseif,
    KwEndfunction,
    KwEndglobals,
    KwEndif,
    KwEndloop,
    KwExitwhen,
    KwExtends,
    KwFalse,
    KwFunction,
    KwGlobals,
    KwIf,
    KwLocal,
    KwLoop,
    KwNative,
    KwNot,
    KwNothing,
    KwNull,
    KwOr,
    KwReturn,
    KwReturns,
    KwSet,
    KwTakes,
    KwThen,
    KwTrue,
    KwType,
    // punctuation
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    Comma,
    Assign,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::uint32_t line = 1;
    std::uint32_t column = 1;
    std::uint32_t offset = 0; // into the file's text
    std::uint32_t length = 0;
    NameId name = kNone;      // identifiers and keywords
};

// How a token kind is written, for messages ("'endif'", "end of line").
std::string_view describeKind(TokenKind kind);

// Keywords and their kinds, in one table so the lexer and the messages agree.
struct KeywordEntry {
    std::string_view text;
    TokenKind kind;
};
inline constexpr KeywordEntry kKeywords[] = {
    {"and", TokenKind::KwAnd},
    {"array", TokenKind::KwArray},
    {"call", TokenKind::KwCall},
    {"constant", TokenKind::KwConstant},
    {"debug", TokenKind::KwDebug},
    {"else", TokenKind::KwElse},
    {"elseif", TokenKind::KwElseif},
    {"endfunction", TokenKind::KwEndfunction},
    {"endglobals", TokenKind::KwEndglobals},
    {"endif", TokenKind::KwEndif},
    {"endloop", TokenKind::KwEndloop},
    {"exitwhen", TokenKind::KwExitwhen},
    {"extends", TokenKind::KwExtends},
    {"false", TokenKind::KwFalse},
    {"function", TokenKind::KwFunction},
    {"globals", TokenKind::KwGlobals},
    {"if", TokenKind::KwIf},
    {"local", TokenKind::KwLocal},
    {"loop", TokenKind::KwLoop},
    {"native", TokenKind::KwNative},
    {"not", TokenKind::KwNot},
    {"nothing", TokenKind::KwNothing},
    {"null", TokenKind::KwNull},
    {"or", TokenKind::KwOr},
    {"return", TokenKind::KwReturn},
    {"returns", TokenKind::KwReturns},
    {"set", TokenKind::KwSet},
    {"takes", TokenKind::KwTakes},
    {"then", TokenKind::KwThen},
    {"true", TokenKind::KwTrue},
    {"type", TokenKind::KwType},
};

} // namespace jass

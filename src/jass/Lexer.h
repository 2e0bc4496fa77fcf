// Splits one file's JASS text into tokens and reports what is wrong at the character level.
#pragma once

#include "jass/Diagnostics.h"
#include "jass/NameTable.h"
#include "jass/Token.h"

#include <cstdint>
#include <string_view>

namespace jass {

class Lexer {
public:
    // Longest string literal the game survives when a saved game is loaded.
    static constexpr std::uint32_t kMaxStringLength = 1023;

    // The text must be followed by a NUL byte (as std::string guarantees) and must stay alive while
    // the names interned from it are used. UTF-8 byte-order marks are whitespace.
    Lexer(std::string_view text, NameTable& names, Diagnostics& diagnostics);

    // The next token; at the end of the text it keeps returning End. Line breaks are LF, CR LF or
    // a lone CR and come as Newline tokens; comments are skipped (a comment runs to the next LF).
    Token next();

    std::string_view text(const Token& token) const { return {begin_ + token.offset, token.length}; }

    // Lines of the text read so far: every line break ends one, and a last line without a break counts.
    std::uint32_t linesRead() const { return p_ == lineStart_ ? line_ - 1 : line_; }

    // The latest "//#" annotation comment and the line it stands on (0 before any).
    std::uint32_t annotationLine() const { return annotationLine_; }
    std::string_view annotationText() const { return annotationText_; }

private:
    Token make(TokenKind kind, const char* start, std::uint32_t line, const char* lineStart);
    void startNewLine() { ++line_; lineStart_ = p_; }
    void report(const char* at, std::string message);
    void skipComment();
    void reportHiddenLine(std::uint32_t commentLine);
    Token lexWord(const char* start);
    Token lexNumber(const char* start);
    Token lexString(const char* start);
    Token lexRawcode(const char* start);
    Token lexUnknown(const char* start);
    // An unclosed literal: the token ends with its first line, and what follows is read as code again.
    Token endAtFirstLine(TokenKind kind, const char* start, std::uint32_t startLine, const char* startLineStart);

    const char* begin_;
    const char* end_;
    const char* p_;
    const char* lineStart_;
    std::uint32_t line_ = 1;
    std::uint32_t annotationLine_ = 0;
    std::string_view annotationText_;
    NameTable& names_;
    Diagnostics& diagnostics_;
};

} // namespace jass

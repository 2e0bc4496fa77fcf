// The JASS lexer: one forward pass over the bytes, no allocation per token.
#include "jass/Lexer.h"

#include <string>
#include <vector>

namespace jass {
namespace {

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(unsigned char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isWordChar(unsigned char c) { return isLetter(c) || isDigit(c) || c == '_'; }
bool isLineBreak(unsigned char c) { return c == '\n' || c == '\r'; }
// The letters that may follow a backslash in strings and rawcodes; any other escape is reported.
bool isEscapeLetter(unsigned char c)
{
    return c == 'b' || c == 't' || c == 'r' || c == 'n' || c == 'f' || c == '"' || c == '\\';
}

// The game stops reading at a NUL byte and mangles 0xFF, so both are refused inside literals.
bool isForbiddenByte(unsigned char c) { return c == 0 || c == 0xFF; }

// Printable non-space ASCII is shown quoted, like 'x'. Anything else is shown in hex, so a space
// becomes "byte 0x20" and 0xFF becomes "byte 0xFF".
std::string describeByte(unsigned char c)
{
    if (c > 32 && c < 127)
        return std::string("'") + static_cast<char>(c) + "'";
    static const char digits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[c >> 4] + digits[c & 15];
}

} // namespace

Lexer::Lexer(std::string_view text, NameTable& names, Diagnostics& diagnostics)
    : begin_(text.data()), end_(text.data() + text.size()), p_(text.data()), lineStart_(text.data()),
      names_(names), diagnostics_(diagnostics)
{
    // A leading byte-order mark is skipped, and lineStart_ moves past it so columns on the first
    // line count from after it.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        p_ += 3;
        lineStart_ = p_;
    }
}

// The length runs from start to the current p_, so it must be called only after p_ has moved past
// the token. Line and lineStart are passed in so tokens spanning several lines, and Newline
// tokens, carry the position where they began.
Token Lexer::make(TokenKind kind, const char* start, std::uint32_t line, const char* lineStart)
{
    Token token;
    token.kind = kind;
    token.line = line;
    // Columns are 1-based: a token at the very start of a line has column 1.
    token.column = static_cast<std::uint32_t>(start - lineStart + 1);
    token.offset = static_cast<std::uint32_t>(start - begin_);
    token.length = static_cast<std::uint32_t>(p_ - start);
    return token;
}

// Reports at the current line, with the column measured from the current line start.
void Lexer::report(const char* at, std::string message)
{
    diagnostics_.report(line_, static_cast<std::uint32_t>(at - lineStart_ + 1), std::move(message));
}

// Reads *p_ at end_ and treats a NUL there as the end of text, so the byte just past the text must
// be readable. The loop repeats only after a comment or a byte-order mark; every other path
// returns a token.
Token Lexer::next()
{
    for (;;) {
        while (*p_ == ' ' || *p_ == '\t')
            ++p_;
        // Saved before consuming, because startNewLine advances the line counters. A Newline token
        // is therefore placed on the line it ends.
        const char* start = p_;
        const std::uint32_t line = line_;
        const char* lineStart = lineStart_;
        const unsigned char c = static_cast<unsigned char>(*p_);
        switch (c) {
        case '\n':
            ++p_;
            startNewLine();
            return make(TokenKind::Newline, start, line, lineStart);
        // CR LF makes one Newline token; a lone CR outside a comment also ends the line.
        case '\r':
            ++p_;
            if (*p_ == '\n')
                ++p_;
            startNewLine();
            return make(TokenKind::Newline, start, line, lineStart);
        // A NUL byte inside the text is reported as an unknown character; only the one at end_
        // ends the input.
        case '\0':
            if (p_ == end_)
                return make(TokenKind::End, start, line, lineStart);
            return lexUnknown(start);
        case '/':
            if (p_[1] == '/') {
                skipComment();
                continue;
            }
            ++p_;
            return make(TokenKind::Slash, start, line, lineStart);
        case 0xEF:
            // A UTF-8 byte-order mark is whitespace to the game wherever it stands (joined files carry one).
            if (p_[1] == '\xBB' && p_[2] == '\xBF') {
                p_ += 3;
                continue;
            }
            return lexUnknown(start);
        case '"': return lexString(start);
        case '\'': return lexRawcode(start);
        case '$': return lexNumber(start);
        // ".5" is read as a real; a dot not followed by a digit is unknown.
        case '.':
            if (isDigit(static_cast<unsigned char>(p_[1])))
                return lexNumber(start);
            return lexUnknown(start);
        case '(': ++p_; return make(TokenKind::LeftParen, start, line, lineStart);
        case ')': ++p_; return make(TokenKind::RightParen, start, line, lineStart);
        case '[': ++p_; return make(TokenKind::LeftBracket, start, line, lineStart);
        case ']': ++p_; return make(TokenKind::RightBracket, start, line, lineStart);
        case ',': ++p_; return make(TokenKind::Comma, start, line, lineStart);
        case '+': ++p_; return make(TokenKind::Plus, start, line, lineStart);
        case '-': ++p_; return make(TokenKind::Minus, start, line, lineStart);
        case '*': ++p_; return make(TokenKind::Star, start, line, lineStart);
        case '%': ++p_; return make(TokenKind::Percent, start, line, lineStart);
        case '=':
            ++p_;
            if (*p_ == '=') {
                ++p_;
                return make(TokenKind::Equal, start, line, lineStart);
            }
            return make(TokenKind::Assign, start, line, lineStart);
        // A lone '!' is not an operator and is reported as unknown.
        case '!':
            if (p_[1] != '=')
                return lexUnknown(start);
            p_ += 2;
            return make(TokenKind::NotEqual, start, line, lineStart);
        case '<':
            ++p_;
            if (*p_ == '=') {
                ++p_;
                return make(TokenKind::LessEqual, start, line, lineStart);
            }
            return make(TokenKind::Less, start, line, lineStart);
        case '>':
            ++p_;
            if (*p_ == '=') {
                ++p_;
                return make(TokenKind::GreaterEqual, start, line, lineStart);
            }
            return make(TokenKind::Greater, start, line, lineStart);
        default:
            if (isDigit(c))
                return lexNumber(start);
            if (isLetter(c) || c == '_')
                return lexWord(start);
            return lexUnknown(start);
        }
    }
}

// Stops on the LF, or on the CR of CR LF, without consuming it, so next() still produces the
// Newline token for that line.
void Lexer::skipComment()
{
    // The game ends a comment only at LF. A lone CR, which the editor shows as a line break, does not
    // end it: the lines after it are hidden in the comment, so any code on them is reported.
    const char* start = p_;
    const std::uint32_t commentLine = line_;
    p_ += 2;
    // A forbidden byte is reported only once per comment, even if it occurs many times.
    bool reported = false;
    for (;;) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '\n' || (c == '\r' && p_[1] == '\n') || (c == 0 && p_ == end_))
            break;
        // A lone CR advances the line counters so later positions stay right, but the scan stays
        // inside the comment.
        if (c == '\r') {
            ++p_;
            startNewLine();
            reportHiddenLine(commentLine);
            continue;
        }
        if (isForbiddenByte(c) && !reported) {
            report(p_, "Comments must not contain the " + describeByte(c) + ": the game stops reading there");
            reported = true;
        }
        ++p_;
    }
    // A comment starting "//#" is recorded as an annotation: the text after those three
    // characters, up to the line end. A later annotation overwrites an earlier one.
    if (start[2] == '#') {
        annotationLine_ = commentLine;
        annotationText_ = std::string_view(start + 3, static_cast<std::size_t>(p_ - start - 3));
    }
}

// Blank lines, and lines whose first non-indent characters start another comment, are not
// reported; only lines holding something else are.
void Lexer::reportHiddenLine(std::uint32_t commentLine)
{
    const char* code = p_;
    while (*code == ' ' || *code == '\t')
        ++code;
    const bool blank = isLineBreak(static_cast<unsigned char>(*code)) || (*code == 0 && code == end_);
    if (blank || (code[0] == '/' && code[1] == '/'))
        return;
    report(code, "The line break before this line is a lone CR, which does not end the comment on line " +
                     std::to_string(commentLine) + ": the game reads this line as part of that comment");
}

Token Lexer::lexWord(const char* start)
{
    while (isWordChar(static_cast<unsigned char>(*p_)))
        ++p_;
    const std::string_view word(start, static_cast<std::size_t>(p_ - start));
    Token token = make(TokenKind::Identifier, start, line_, lineStart_);
    // The word is interned, and the token takes its kind from that name's keyword entry.
    token.name = names_.intern(word);
    token.kind = names_[token.name].keyword;
    // Only one of the two problems is reported: "_a_" gets only the leading-underscore message.
    if (word.front() == '_')
        report(start, "Name " + std::string(word) + " must begin with a letter, not with _");
    else if (word.back() == '_')
        report(p_ - 1, "Name " + std::string(word) + " must not end with _");
    return token;
}

// Hexadecimal numbers start with "$" or "0x"/"0X". Decimal digits followed by a dot make a real
// ("1." included). Otherwise the number is an integer, and a leading 0 makes it octal.
Token Lexer::lexNumber(const char* start)
{
    TokenKind kind = TokenKind::IntegerLiteral;
    bool missingHexDigits = false;
    bool badOctal = false;
    if (*p_ == '$' || (*p_ == '0' && (p_[1] == 'x' || p_[1] == 'X'))) {
        p_ += *p_ == '$' ? 1 : 2;
        const char* digits = p_;
        while (isHexDigit(static_cast<unsigned char>(*p_)))
            ++p_;
        // "$" or "0x" with no hex digits after it is still returned as an integer token, with the
        // error reported.
        missingHexDigits = p_ == digits;
    } else {
        while (isDigit(static_cast<unsigned char>(*p_)))
            ++p_;
        if (*p_ == '.') {
            kind = TokenKind::RealLiteral;
            ++p_;
            while (isDigit(static_cast<unsigned char>(*p_)))
                ++p_;
        } else if (*start == '0') {
            for (const char* d = start; d != p_; ++d)
                badOctal = badOctal || *d > '7';
        }
    }
    // The number ends where its digits end, as the game reads it: "0x00then" is 0x00 and then.
    const std::string_view spelled(start, static_cast<std::size_t>(p_ - start));
    if (missingHexDigits)
        report(start, "Hexadecimal number " + std::string(spelled) + " has no digits");
    else if (badOctal)
        report(start, "Invalid digit in octal number " + std::string(spelled) + " (a leading 0 means octal: digits 0 to 7)");
    return make(kind, start, line_, lineStart_);
}

// Rewinds to just after the opening quote on the start line and restores the line counters. The
// token then ends at the first line break, so the following lines are lexed again as code and
// their line numbers counted again.
Token Lexer::endAtFirstLine(TokenKind kind, const char* start, std::uint32_t startLine, const char* startLineStart)
{
    line_ = startLine;
    lineStart_ = startLineStart;
    p_ = start + 1;
    while (!isLineBreak(static_cast<unsigned char>(*p_)) && p_ != end_)
        ++p_;
    return make(kind, start, line_, lineStart_);
}

// length counts characters as the game sees them, with an escape as one: a backslash followed by n
// adds 1. Line breaks inside the string are allowed and counted as lines.
Token Lexer::lexString(const char* start)
{
    const std::uint32_t startLine = line_;
    const char* startLineStart = lineStart_;
    // Errors inside are held back until the string is known to close: an unclosed string is
    // re-read as code, and its contents must not be reported twice.
    struct Pending {
        std::uint32_t line, column;
        std::string message;
    };
    std::vector<Pending> pending;
    auto hold = [&](const char* at, std::string message) {
        // At most Diagnostics::kMaxPerLine held messages are kept for the whole string.
        if (pending.size() < Diagnostics::kMaxPerLine)
            pending.push_back({line_, static_cast<std::uint32_t>(at - lineStart_ + 1), std::move(message)});
    };

    ++p_;
    std::uint32_t length = 0;
    for (;;) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            ++p_;
            break;
        }
        // Reaching the end of the text means the string is unclosed. The held messages are dropped
        // here, so contents re-read as code are not reported twice.
        if (c == 0 && p_ == end_) {
            diagnostics_.report(startLine, static_cast<std::uint32_t>(start - startLineStart + 1),
                                "String is never closed: add \" at its end");
            return endAtFirstLine(TokenKind::StringLiteral, start, startLine, startLineStart);
        }
        ++length;
        if (c == '\\') {
            const auto escaped = static_cast<unsigned char>(p_[1]);
            if (isEscapeLetter(escaped)) {
                p_ += 2;
                continue;
            }
            // Only the backslash is consumed here; the character after it is read on the next pass
            // and counted as its own character.
            hold(p_, "Unknown escape sequence in string; use \\b \\t \\r \\n \\f \\\" or \\\\");
            ++p_;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++p_;
            if (c == '\r' && *p_ == '\n')
                ++p_;
            startNewLine();
            continue;
        }
        if (isForbiddenByte(c))
            hold(p_, "Strings must not contain the " + describeByte(c));
        ++p_;
    }
    for (Pending& held : pending)
        diagnostics_.report(held.line, held.column, std::move(held.message));
    // A string of exactly kMaxStringLength characters is accepted; one more is reported.
    if (length > kMaxStringLength)
        diagnostics_.report(startLine, static_cast<std::uint32_t>(start - startLineStart + 1),
                            "String of " + std::to_string(length) + " characters: strings longer than " +
                                std::to_string(kMaxStringLength) +
                                " characters crash the game when a saved game is loaded");
    // Positioned at the opening quote, even when the string spans lines.
    return make(TokenKind::StringLiteral, start, startLine, startLineStart);
}

Token Lexer::lexRawcode(const char* start)
{
    // A rawcode holds any byte but NUL, line breaks included: "'" LF "'" is the integer 10.
    const std::uint32_t startLine = line_;
    const char* startLineStart = lineStart_;
    auto reportAtStart = [&](std::string message) {
        diagnostics_.report(startLine, static_cast<std::uint32_t>(start - startLineStart + 1), std::move(message));
    };
    // The body runs up to the next quote or the end of the text, line breaks included. Only the
    // first NUL's position is kept, for the report.
    ++p_;
    const char* content = p_;
    const char* nul = nullptr;
    std::uint32_t nulLine = 0;
    std::uint32_t nulColumn = 0;
    while (*p_ != '\'' && p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        ++p_;
        if (c == '\r' && *p_ == '\n')
            ++p_;
        if (isLineBreak(c)) {
            startNewLine();
        } else if (c == 0 && !nul) {
            nul = p_ - 1;
            nulLine = line_;
            nulColumn = static_cast<std::uint32_t>(nul - lineStart_ + 1);
        }
    }
    const std::string_view body(content, static_cast<std::size_t>(p_ - content));
    const bool closed = p_ != end_;
    const bool crossesLines = line_ != startLine;
    const bool hasEscape = body.find('\\') != std::string_view::npos;
    const bool singleEscape = body.size() == 2 && body[0] == '\\' && isEscapeLetter(static_cast<unsigned char>(body[1]));
    // A body with a backslash must be exactly one escape, two bytes long. Any other body must be 1
    // or 4 bytes, so a body "ab" is malformed.
    const bool wellFormed = hasEscape ? singleEscape : body.size() == 1 || body.size() == 4;
    // A well-formed rawcode may still span lines, such as a single LF. A malformed one that spans
    // lines is taken as a forgotten closing quote.
    if (!closed || (crossesLines && !wellFormed)) {
        // Most likely the closing ' was forgotten: say so once and read the rest of the line as code
        // instead of letting the rawcode swallow the lines up to the next '.
        reportAtStart("Rawcode is not closed: add ' at its end");
        return endAtFirstLine(TokenKind::IntegerLiteral, start, startLine, startLineStart);
    }
    ++p_;
    // Only the first of these problems is reported; the token is an integer literal either way.
    if (nul)
        diagnostics_.report(nulLine, nulColumn, "Rawcodes must not contain the " + describeByte(0));
    else if (hasEscape && !singleEscape)
        reportAtStart("An escape sequence may stand in a rawcode only as its single character");
    else if (!wellFormed)
        reportAtStart("Rawcodes have 1 or 4 characters; this one has " + std::to_string(body.size()));
    return make(TokenKind::IntegerLiteral, start, startLine, startLineStart);
}

// Consumes exactly one byte, so lexing resumes right after it. The message is issued only when
// diagnostics_ accepts the current line, and the Invalid token is still returned to the caller.
Token Lexer::lexUnknown(const char* start)
{
    const auto c = static_cast<unsigned char>(*p_);
    if (diagnostics_.accepts(line_))
        report(start, (c > 32 && c < 127 ? "Unexpected character " : "Unexpected ") + describeByte(c));
    ++p_;
    return make(TokenKind::Invalid, start, line_, lineStart_);
}

} // namespace jass

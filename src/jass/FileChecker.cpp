// The file checker's line loop, token handling and top level of a file.
#include "jass/FileChecker.h"

#include <algorithm>

namespace jass {
namespace {

// "Function" for "function": the keyword a name would be if case did not matter, or empty.
std::string_view keywordSpelledInOtherCase(std::string_view spelled)
{
    // Each character, with its 0x20 bit set (which turns an ASCII capital into its lower-case
    // letter), is compared with the keyword's text. The length test comes first because this
    // std::equal reads as many keyword characters as spelled has.
    for (const KeywordEntry& keyword : kKeywords) {
        if (keyword.text.size() == spelled.size() &&
            std::equal(spelled.begin(), spelled.end(), keyword.text.begin(),
                       [](char a, char b) { return (a | 0x20) == b; }))
            return keyword.text;
    }
    return {};
}

} // namespace

// The lexer shares the scope's names and these diagnostics, so its reports pass through the same
// per-line limit and muting.
FileChecker::FileChecker(Scope& scope, std::uint32_t fileIndex, std::string_view text, const CheckOptions& options,
                         Diagnostics& diagnostics)
    : scope_(scope), file_(fileIndex), fileOptions_(options), diagnostics_(diagnostics),
      lexer_(text, scope.names, diagnostics)
{
    // Interned once, so parseCall can compare a callee's NameId with these instead of its text.
    conditionName_ = scope_.names.intern("Condition");
    filterName_ = scope_.names.intern("Filter");
    aliasName_ = scope_.names.intern("alias");
}

// The first advance primes tok_. Each pass resets lineBroken_, so one syntax error per line may be
// reported; it skips blank lines and hands the line to its section's handler, which must consume
// tokens or the loop would see the same one again. finishAtEnd then reports blocks left open.
std::uint32_t FileChecker::run()
{
    advance();
    while (tok_.kind != TokenKind::End) {
        lineBroken_ = false;
        if (tok_.kind == TokenKind::Newline) {
            advance();
            continue;
        }
        switch (section_) {
        case Section::Top: topLevelLine(); break;
        case Section::Globals: globalsLine(); break;
        case Section::Function: functionLine(); break;
        }
    }
    finishAtEnd();
    return lexer_.linesRead();
}

void FileChecker::advance()
{
    // A token already taken by peek is used before the lexer is read again, which keeps tokens in
    // order.
    if (hasAhead_) {
        tok_ = ahead_;
        hasAhead_ = false;
    } else {
        tok_ = lexer_.next();
    }
}

// One token of lookahead: the lexer is read once, and the token is held until the next advance.
const Token& FileChecker::peek()
{
    if (!hasAhead_) {
        ahead_ = lexer_.next();
        hasAhead_ = true;
    }
    return ahead_;
}

void FileChecker::skipRestOfLine()
{
    // The line already has its error; what follows on it would only repeat the fault.
    diagnostics_.setMuted(true);
    // The lexer's own reports for the skipped tokens are dropped too, since it shares the muted
    // diagnostics.
    while (!atLineEnd())
        advance();
    diagnostics_.setMuted(false);
}

void FileChecker::endLine()
{
    // Leftovers are reported only if the line has no syntax error yet. A statement keyword means
    // two statements on one line, an Invalid token gets nothing here, and anything else is
    // unexpected; the rest is then skipped silently.
    if (!atLineEnd()) {
        if (!lineBroken_) {
            switch (tok_.kind) {
            case TokenKind::KwCall:
            case TokenKind::KwSet:
            case TokenKind::KwLocal:
            case TokenKind::KwIf:
            case TokenKind::KwElse:
            case TokenKind::KwElseif:
            case TokenKind::KwEndif:
            case TokenKind::KwLoop:
            case TokenKind::KwEndloop:
            case TokenKind::KwExitwhen:
            case TokenKind::KwReturn:
            case TokenKind::KwEndfunction:
                report(tok_, "Missing line break before " + describeToken(tok_) +
                                 ": each statement needs a line of its own");
                break;
            case TokenKind::Invalid: break;
            default: report(tok_, "Unexpected " + describeToken(tok_) + " after the end of the statement"); break;
            }
        }
        skipRestOfLine();
    }
    // Only a newline is consumed; at the end of the file tok_ stays End, so run's loop stops.
    if (tok_.kind == TokenKind::Newline)
        advance();
}

void FileChecker::report(const Token& at, std::string message)
{
    diagnostics_.report(at.line, at.column, std::move(message));
}

void FileChecker::reportAt(std::uint32_t line, std::uint32_t column, std::string message)
{
    diagnostics_.report(line, column, std::move(message));
}

// Only the first syntax error of a line is reported, and none for an Invalid token. lineBroken_ is
// set in every case, so the parsers unwind with failed().
void FileChecker::syntaxError(const Token& at, std::string message)
{
    if (!lineBroken_ && at.kind != TokenKind::Invalid)
        report(at, std::move(message));
    lineBroken_ = true;
}

// Literals and names are quoted from the source through quoteSource, so they are escaped and cut
// after kMaxQuoted bytes. Other tokens show their kind, in quotes unless it is a line end, the
// file's end or an invalid token.
std::string FileChecker::describeToken(const Token& token) const
{
    switch (token.kind) {
    case TokenKind::End:
    case TokenKind::Newline:
    case TokenKind::Invalid: return std::string(describeKind(token.kind));
    case TokenKind::StringLiteral:
    case TokenKind::IntegerLiteral:
    case TokenKind::RealLiteral:
    case TokenKind::Identifier: return quoteSource(text(token));
    default: return "'" + std::string(describeKind(token.kind)) + "'";
    }
}

void FileChecker::topLevelLine()
{
    const Token start = tok_;
    // Branches that return leave the end of the line to the parser they call; the others report
    // and fall through to endLine below, which skips the rest muted.
    switch (tok_.kind) {
    case TokenKind::KwType: parseTypeDeclaration(); return;
    case TokenKind::KwGlobals: openGlobals(); return;
    case TokenKind::KwNative:
        advance();
        parseNative(start, false);
        return;
    case TokenKind::KwFunction:
        advance();
        parseFunctionHeader(start, false);
        return;
    case TokenKind::KwConstant:
        advance();
        if (tok_.kind == TokenKind::KwNative) {
            advance();
            parseNative(start, true);
        } else if (tok_.kind == TokenKind::KwFunction) {
            advance();
            parseFunctionHeader(start, true);
        } else {
            syntaxError(start, "constant outside a globals block must be followed by native or function");
            endLine();
        }
        return;
    case TokenKind::KwEndglobals: syntaxError(start, "endglobals without an open globals block"); break;
    case TokenKind::KwEndfunction: syntaxError(start, "endfunction without an open function"); break;
    case TokenKind::KwEndif:
    case TokenKind::KwElse:
    case TokenKind::KwElseif: syntaxError(start, std::string(describeKind(start.kind)) + " without an open if"); break;
    case TokenKind::KwEndloop: syntaxError(start, "endloop without an open loop"); break;
    case TokenKind::KwSet:
    case TokenKind::KwCall:
    case TokenKind::KwLocal:
    case TokenKind::KwIf:
    case TokenKind::KwLoop:
    case TokenKind::KwExitwhen:
    case TokenKind::KwReturn:
    case TokenKind::KwDebug:
        syntaxError(start, "Statement outside a function: " + describeToken(start) +
                               " belongs between function and endfunction");
        break;
    case TokenKind::Identifier: {
        std::string message = "Unexpected " + describeToken(start) +
                              ": a declaration begins with type, globals, native or function";
        const std::string_view keyword = keywordSpelledInOtherCase(text(start));
        // For example, Function at the top level gets "; keywords are lower case: function".
        if (!keyword.empty())
            message += "; keywords are lower case: " + std::string(keyword);
        syntaxError(start, std::move(message));
        break;
    }
    default: syntaxError(start, "Unexpected " + describeToken(start) + " outside a function"); break;
    }
    endLine();
}

void FileChecker::finishAtEnd()
{
    // At the end of the file, an open globals block or function is reported at the End token with
    // the line that opened it; section_ then returns to Top.
    if (section_ == Section::Globals) {
        report(tok_, "globals opened on line " + std::to_string(globalsOpener_.line) +
                         " is never closed: add endglobals");
    } else if (section_ == Section::Function) {
        closeNestedBlocks(1, tok_);
        report(tok_, functionLabel() + " opened on line " +
                         std::to_string(functionOpener_.line) + " is never closed: add endfunction");
        blocks_.clear();
    }
    section_ = Section::Top;
}

} // namespace jass

// Reads two texts with the language core's lexer side by side and compares what they say.
#include "aids/TokenGuard.h"

#include "jass/Diagnostics.h"
#include "jass/Lexer.h"
#include "jass/NameTable.h"

#include <string_view>

namespace qm {

namespace {

// What stands between two tokens besides blanks: a comment, or nothing (the lexer skips both).
std::string_view betweenTokens(const std::string &text, std::size_t from, std::size_t to)
{
    std::string_view gap(text.data() + from, to - from);
    while (!gap.empty() && (gap.front() == ' ' || gap.front() == '\t'))
        gap.remove_prefix(1);
    while (!gap.empty() && (gap.back() == ' ' || gap.back() == '\t'))
        gap.remove_suffix(1);
    return gap;
}

} // namespace

bool sameTokens(const std::string &before, const std::string &after)
{
    jass::NameTable names; // both texts outlive it
    jass::Diagnostics beforeErrors;
    jass::Diagnostics afterErrors;
    jass::Lexer beforeLexer(before, names, beforeErrors);
    jass::Lexer afterLexer(after, names, afterErrors);
    std::size_t beforeEnd = 0;
    std::size_t afterEnd = 0;
    for (;;) {
        const jass::Token a = beforeLexer.next();
        const jass::Token b = afterLexer.next();
        if (a.kind != b.kind || beforeLexer.text(a) != afterLexer.text(b))
            return false;
        if (betweenTokens(before, beforeEnd, a.offset) != betweenTokens(after, afterEnd, b.offset))
            return false;
        if (a.kind == jass::TokenKind::End)
            return true;
        beforeEnd = a.offset + a.length;
        afterEnd = b.offset + b.length;
    }
}

} // namespace qm

// Test helpers: tokenizing a line into plain values and checking that tokens tile the line.
#pragma once

#include "highlight/SynHighlighterGoodGeneral.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

struct Token {
    TGeneralTokenKind kind;
    std::string text;
    bool operator==(const Token &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Token &token)
{
    return out << tokenKindName(token.kind) << " \"" << token.text << '"';
}

struct PlacedToken {
    int start;
    Token token;
};

// Every token of the line up to, not including, the end-of-line token.
inline std::vector<PlacedToken> placedTokens(TSynGoodGeneralSyn &highlighter, std::string_view line)
{
    std::vector<PlacedToken> tokens;
    for (highlighter.BeginLine(line, 0); !highlighter.LineFinished(); highlighter.AdvanceToken())
        tokens.push_back({highlighter.TokenStart(), {highlighter.TokenKind(), highlighter.TokenText()}});
    return tokens;
}

inline std::vector<Token> tokensOf(TSynGoodGeneralSyn &highlighter, std::string_view line)
{
    std::vector<Token> tokens;
    for (auto &placed : placedTokens(highlighter, line)) tokens.push_back(std::move(placed.token));
    return tokens;
}

// The tokens without the blanks between them, as token lists are usually written down.
inline std::vector<Token> withoutSpaces(std::vector<Token> tokens)
{
    std::erase_if(tokens, [](const Token &t) { return t.kind == TGeneralTokenKind::ttSpace; });
    return tokens;
}

// The part of a line the tokenizer sees: up to the view's end or the first zero byte.
inline std::string_view visiblePart(std::string_view line) { return line.substr(0, line.find('\0')); }

// Tokens follow one another from 0 without gap or overlap, cover the visible part of the line, and
// the end-of-line token sits right after them and stays on a further AdvanceToken.
inline void expectTokensTileLine(TSynGoodGeneralSyn &highlighter, std::string_view line)
{
    const std::string_view visible = visiblePart(line);
    std::size_t expectedStart = 0;
    for (highlighter.BeginLine(line, 0); !highlighter.LineFinished(); highlighter.AdvanceToken()) {
        ASSERT_EQ(static_cast<std::size_t>(highlighter.TokenStart()), expectedStart);
        const std::string_view token = highlighter.TokenView();
        ASSERT_FALSE(token.empty()) << "empty token at " << expectedStart;
        ASSERT_LE(expectedStart + token.size(), visible.size());
        ASSERT_EQ(token, visible.substr(expectedStart, token.size()));
        expectedStart += token.size();
    }
    EXPECT_EQ(static_cast<std::size_t>(highlighter.TokenStart()), visible.size());
    EXPECT_TRUE(highlighter.TokenView().empty());
    highlighter.AdvanceToken();
    EXPECT_TRUE(highlighter.LineFinished());
    EXPECT_EQ(static_cast<std::size_t>(highlighter.TokenStart()), visible.size());
}

} // namespace qm::test

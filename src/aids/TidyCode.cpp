// Tidy Code: reads each line's place in the block structure with the JASS lexer and rewrites only its indentation and trailing blanks.
#include "aids/TidyCode.h"

#include "jass/Diagnostics.h"
#include "jass/Lexer.h"
#include "jass/NameTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace qm {

namespace {

using jass::TokenKind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

enum class LineKind : std::uint8_t {
    Blank,    // nothing but blanks
    Comment,  // no token: a comment (or only a byte-order mark)
    Code,     // starts with a token
    InString, // begins inside a string literal or rawcode that an earlier line opened
};

struct LineFacts {
    LineKind kind = LineKind::Blank;
    bool endsInString = false;
    TokenKind first = TokenKind::End;
    TokenKind second = TokenKind::End;
};

std::vector<std::string_view> splitLines(const std::string &text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.emplace_back(text.data() + start, end - start);
        start = end + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.data() + start, text.size() - start);
    return lines;
}

// The part of a line that is its indentation, after the byte-order mark a first line may start with.
struct Indentation {
    std::size_t from = 0; // where the indentation starts
    std::size_t to = 0;   // where the line's content starts
};

Indentation indentationOf(std::string_view line, bool firstLine)
{
    Indentation result;
    if (firstLine && line.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        result.from = kByteOrderMark.size();
    result.to = result.from;
    while (result.to < line.size() && isBlank(line[result.to]))
        ++result.to;
    return result;
}

// Each line's kind, whether it ends inside a literal, and its first two tokens, as the language core's
// lexer reads them: a string literal or a rawcode may run over line breaks, and only the lexer knows where.
std::vector<LineFacts> readLineFacts(const std::string &text, const std::vector<std::string_view> &lines)
{
    std::vector<LineFacts> facts(lines.size());
    jass::NameTable names;
    jass::Diagnostics diagnostics;
    jass::Lexer lexer(text, names, diagnostics);
    std::uint32_t lineWithFirst = 0;
    bool wantSecond = false;
    for (jass::Token token = lexer.next(); token.kind != TokenKind::End; token = lexer.next()) {
        if (token.kind == TokenKind::Newline)
            continue;
        const std::size_t index = token.line - 1;
        LineFacts &line = facts[index];
        if (line.kind == LineKind::InString) {
            wantSecond = false; // the rest of a statement whose string began above
        } else if (token.line != lineWithFirst) {
            line.kind = LineKind::Code;
            line.first = token.kind;
            lineWithFirst = token.line;
            wantSecond = true;
        } else if (wantSecond) {
            line.second = token.kind;
            wantSecond = false;
        }
        // String literals and rawcodes may hold line breaks; the lines they run on to are part of them.
        if (token.kind == TokenKind::StringLiteral || token.kind == TokenKind::IntegerLiteral) {
            const std::string_view literal = lexer.text(token);
            const auto breaks = static_cast<std::size_t>(std::count(literal.begin(), literal.end(), '\n'));
            for (std::size_t k = 1; k <= breaks && index + k < facts.size(); ++k) {
                facts[index + k - 1].endsInString = true;
                facts[index + k].kind = LineKind::InString;
            }
        }
    }
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (facts[i].kind != LineKind::Blank)
            continue;
        const std::string_view line = lines[i];
        if (std::any_of(line.begin(), line.end(), [](char c) { return !isBlank(c); }))
            facts[i].kind = LineKind::Comment;
    }
    return facts;
}

// The open blocks above a line. Functions and globals are only ever the outermost block: a
// top-level declaration closes whatever a broken script left open, so one missing end keyword
// disturbs only the rest of its own function.
class BlockLevels {
public:
    // The level a code line stands at, given its first two tokens; opens and closes its block.
    int place(TokenKind first, TokenKind second)
    {
        TokenKind kind = first;
        if (kind == TokenKind::KwDebug || (kind == TokenKind::KwConstant &&
                                           (second == TokenKind::KwFunction || second == TokenKind::KwNative)))
            kind = second;
        switch (kind) {
        case TokenKind::KwType:
        case TokenKind::KwNative:
        case TokenKind::KwEndfunction:
        case TokenKind::KwEndglobals: open_.clear(); return 0;
        case TokenKind::KwFunction: open_.assign(1, Block::Function); return 0;
        case TokenKind::KwGlobals: open_.assign(1, Block::Globals); return 0;
        case TokenKind::KwIf: return push(Block::If);
        case TokenKind::KwLoop: return push(Block::Loop);
        case TokenKind::KwElseif:
        case TokenKind::KwElse: return reach(Block::If, false);
        case TokenKind::KwEndif: return reach(Block::If, true);
        case TokenKind::KwEndloop: return reach(Block::Loop, true);
        default: return depth();
        }
    }

    int depth() const { return static_cast<int>(open_.size()); }

private:
    enum class Block : std::uint8_t { Globals, Function, If, Loop };

    int push(Block block)
    {
        open_.push_back(block);
        return depth() - 1;
    }

    // A middle or closing keyword: stands at its opener's level and drops the blocks left open inside
    // it; closing drops the opener too. Without an opener in the same function it stands at the
    // current level and closes nothing.
    int reach(Block opener, bool closes)
    {
        for (int i = depth() - 1; i >= 0; --i) {
            const Block block = open_[static_cast<std::size_t>(i)];
            if (block == Block::Function || block == Block::Globals)
                break;
            if (block == opener) {
                open_.resize(static_cast<std::size_t>(closes ? i : i + 1));
                return i;
            }
        }
        return depth();
    }

    std::vector<Block> open_;
};

std::vector<int> blockLevels(const std::vector<LineFacts> &facts)
{
    std::vector<int> levels(facts.size(), 0);
    BlockLevels blocks;
    std::vector<std::size_t> waiting; // comment lines waiting for the next code line's level
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const LineFacts &line = facts[i];
        if (line.kind == LineKind::Comment) {
            waiting.push_back(i);
        } else if (line.kind == LineKind::Code) {
            levels[i] = blocks.place(line.first, line.second);
            for (std::size_t w : waiting)
                levels[w] = levels[i];
            waiting.clear();
        }
    }
    for (std::size_t w : waiting)
        levels[w] = blocks.depth();
    return levels;
}

std::string indentUnitOf(const std::vector<std::string_view> &lines, const std::vector<LineFacts> &facts)
{
    // Votes for 2, 3, 4 and 8 spaces and for a tab; ties go to the earlier entry.
    constexpr std::array<std::string_view, 5> kUnits = {"    ", "  ", "\t", "        ", "   "};
    std::array<std::size_t, kUnits.size()> votes{};
    std::string_view previous;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (facts[i].kind != LineKind::Code)
            continue;
        const Indentation at = indentationOf(lines[i], i == 0);
        const std::string_view indentation = lines[i].substr(at.from, at.to - at.from);
        if (indentation.size() > previous.size() && indentation.substr(0, previous.size()) == previous) {
            const std::string_view step = indentation.substr(previous.size());
            for (std::size_t u = 0; u < kUnits.size(); ++u)
                votes[u] += step == kUnits[u] ? 1 : 0;
        }
        previous = indentation;
    }
    const auto best = std::max_element(votes.begin(), votes.end());
    return std::string(*best == 0 ? kUnits[0] : kUnits[static_cast<std::size_t>(best - votes.begin())]);
}

} // namespace

std::string detectIndentUnit(const std::string &text)
{
    const std::vector<std::string_view> lines = splitLines(text);
    return indentUnitOf(lines, readLineFacts(text, lines));
}

LineBatch tidyLines(const std::string &text, int first, int count)
{
    const std::vector<std::string_view> lines = splitLines(text);
    const std::vector<LineFacts> facts = readLineFacts(text, lines);
    const std::vector<int> levels = blockLevels(facts);
    const std::string unit = indentUnitOf(lines, facts);

    const auto begin = static_cast<std::size_t>(std::clamp(first, 0, static_cast<int>(lines.size())));
    const auto end = std::min(lines.size(), begin + static_cast<std::size_t>(std::max(count, 0)));
    LineBatch result;
    result.reserve(end - begin, text.size() + text.size() / 4); // room for indentation that grows
    std::string rewritten;
    for (std::size_t i = begin; i < end; ++i) {
        const std::string_view line = lines[i];
        const LineFacts &fact = facts[i];
        if (fact.kind == LineKind::InString) {
            result.append(line);
            continue;
        }
        if (fact.kind == LineKind::Blank) {
            result.append({});
            continue;
        }
        const Indentation at = indentationOf(line, i == 0);
        std::string_view content = line.substr(at.to);
        if (!fact.endsInString) {
            while (!content.empty() && isBlank(content.back()))
                content.remove_suffix(1);
        }
        rewritten.assign(line.substr(0, at.from));
        for (int level = 0; level < levels[i]; ++level)
            rewritten += unit;
        rewritten += content;
        result.append(rewritten);
    }
    return result;
}

} // namespace qm

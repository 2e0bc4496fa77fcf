// The lexer: literal forms, line ends, byte-order mark, annotations and character-level errors.
#include "jass/Lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jass {
namespace {

// Holds parallel vectors with one entry per token, in the order read. The End token is not
// included.
struct Lexed {
    std::vector<TokenKind> kinds;
    std::vector<std::uint32_t> lines;
    std::vector<std::string> spellings;
    std::vector<Diagnostic> errors;
    std::uint32_t linesRead = 0;
};

Lexed lex(const std::string& text)
{
    // The name table and diagnostics exist only for one lex call. Spellings are copied into
    // std::string so the result does not depend on the lexer after it is gone.
    NameTable names;
    Diagnostics diagnostics;
    Lexer lexer(text, names, diagnostics);
    Lexed result;
    // The loop stops at End without recording it. linesRead is read only after End has been
    // reached.
    for (Token token = lexer.next(); token.kind != TokenKind::End; token = lexer.next()) {
        result.kinds.push_back(token.kind);
        result.lines.push_back(token.line);
        result.spellings.emplace_back(lexer.text(token));
    }
    result.linesRead = lexer.linesRead();
    result.errors = diagnostics.takeSorted();
    return result;
}

// Each text alone must lex to exactly one token whose spelling is the whole text. Keywords match
// only in lower case, so Endfunction is an identifier.
TEST(Lexer, LiteralFormsGiveOneTokenEachWithoutErrors)
{
    struct Row {
        std::string text;
        TokenKind kind;
    };
    const Row rows[] = {
        {"123", TokenKind::IntegerLiteral},  {"0", TokenKind::IntegerLiteral},
        {"017", TokenKind::IntegerLiteral},  {"0x1F", TokenKind::IntegerLiteral},
        {"0XaB", TokenKind::IntegerLiteral}, {"$ff", TokenKind::IntegerLiteral},
        {"'A000'", TokenKind::IntegerLiteral}, {"'h'", TokenKind::IntegerLiteral},
        {"'\\n'", TokenKind::IntegerLiteral}, {"'\\\\'", TokenKind::IntegerLiteral},
        {"1.5", TokenKind::RealLiteral},     {".5", TokenKind::RealLiteral},
        {"1.", TokenKind::RealLiteral},      {"\"\"", TokenKind::StringLiteral},
        {"\"a\\\"b\\\\c\\n\\t\\r\\b\\f\"", TokenKind::StringLiteral},
        {"name", TokenKind::Identifier},     {"a_b9", TokenKind::Identifier},
        {"endfunction", TokenKind::KwEndfunction}, {"Endfunction", TokenKind::Identifier},
        {"!=", TokenKind::NotEqual},         {"<=", TokenKind::LessEqual},
        {"==", TokenKind::Equal},            {"=", TokenKind::Assign},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Lexed lexed = lex(row.text);
        ASSERT_EQ(lexed.kinds.size(), 1u);
        EXPECT_EQ(lexed.kinds[0], row.kind);
        EXPECT_EQ(lexed.spellings[0], row.text);
        // gtest streams the message only when the check fails, so errors.front() is reached only
        // when errors is non-empty.
        EXPECT_TRUE(lexed.errors.empty()) << lexed.errors.front().message;
    }
}

// For "a", break, "b", break, break, "c" the tokens are a(1), Newline(1), b(2), Newline(2),
// Newline(3), c(4): a newline token carries the line it ends, and CRLF counts as one break. A
// trailing break does not start a counted line, so "a", break, "b", break reads 2 lines and the
// empty text reads 0.
TEST(Lexer, LineEndsAreLfCrLfOrLoneCr)
{
    for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(lineEnd == "\n" ? "LF" : lineEnd == "\r" ? "CR" : "CRLF");
        const Lexed lexed = lex("a" + lineEnd + "b" + lineEnd + lineEnd + "c");
        const std::vector<std::uint32_t> lines = {1, 1, 2, 2, 3, 4};
        const std::vector<TokenKind> kinds = {TokenKind::Identifier, TokenKind::Newline, TokenKind::Identifier,
                                              TokenKind::Newline,    TokenKind::Newline, TokenKind::Identifier};
        EXPECT_EQ(lexed.kinds, kinds);
        EXPECT_EQ(lexed.lines, lines);
        EXPECT_EQ(lexed.linesRead, 4u);
        EXPECT_EQ(lex("a" + lineEnd + "b" + lineEnd).linesRead, 2u);
    }
    EXPECT_EQ(lex("").linesRead, 0u);
}

// The mark is skipped before columns are counted, so call starts on column 1 and no diagnostic is
// raised.
TEST(Lexer, ByteOrderMarkIsSkipped)
{
    NameTable names;
    Diagnostics diagnostics;
    const std::string text = "\xEF\xBB\xBF" "call";
    Lexer lexer(text, names, diagnostics);
    const Token token = lexer.next();
    EXPECT_EQ(token.kind, TokenKind::KwCall);
    EXPECT_EQ(token.column, 1u);
    EXPECT_EQ(diagnostics.count(), 0u);
}

TEST(Lexer, CommentRunsToTheNextLf)
{
    struct Row {
        std::string text;
        std::vector<std::string> spellings;
        std::vector<std::uint32_t> errorLines; // hidden lines with code on them
        std::uint32_t linesRead;
    };
    const Row rows[] = {
        {"a // note\nb", {"a", "\n", "b"}, {}, 2},
        {"a // note\r\nb", {"a", "\r\n", "b"}, {}, 2},
        {"a // note\rif (foo) then\nb", {"a", "\n", "b"}, {2}, 3},
        {"// note\r  set x = 1\r\r\t// more\r    \rendif\nb", {"\n", "b"}, {2, 6}, 7},
        {"a // note\r", {"a"}, {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Lexed lexed = lex(row.text);
        EXPECT_EQ(lexed.spellings, row.spellings);
        std::vector<std::uint32_t> errorLines;
        for (const Diagnostic& error : lexed.errors)
            errorLines.push_back(error.line);
        EXPECT_EQ(errorLines, row.errorLines);
        EXPECT_EQ(lexed.linesRead, row.linesRead);
    }
    const Lexed hidden = lex("local integer x // note\r    call Foo()\n");
    ASSERT_EQ(hidden.errors.size(), 1u);
    // Column 5 is the first non-blank character of the hidden line "    call Foo()".
    EXPECT_EQ(hidden.errors[0].column, 5u);
    EXPECT_EQ(hidden.errors[0].message, "The line break before this line is a lone CR, which does not end the comment on "
                                        "line 1: the game reads this line as part of that comment");
}

TEST(Lexer, ByteOrderMarksAreWhitespaceAnywhere)
{
    const std::string bom = "\xEF\xBB\xBF";
    const Lexed lexed = lex("call F(" + bom + "1)" + bom + "\n" + bom + "\tfoo" + bom + "bar");
    const std::vector<std::string> spellings = {"call", "F", "(", "1", ")", "\n", "foo", "bar"};
    EXPECT_EQ(lexed.spellings, spellings);
    EXPECT_EQ(lexed.lines.back(), 2u);
    EXPECT_TRUE(lexed.errors.empty());

    // Only the whole mark is whitespace.
    for (const std::string& part : {std::string("\xEF"), std::string("\xEF\xBB"), std::string("\xEF\xBF\xBB")}) {
        const Lexed broken = lex("x " + part + " y");
        ASSERT_FALSE(broken.errors.empty());
        // Column 3 is where each partial or reordered sequence begins in "x " + part. The third
        // case has the right bytes in the wrong order and is still an error.
        EXPECT_EQ(broken.errors[0].column, 3u);
        EXPECT_NE(broken.errors[0].message.find("byte 0xEF"), std::string::npos) << broken.errors[0].message;
    }
}

// A number stops at the first character that is not a digit of its own form, and the rest lexes as
// the next token without any error. "0x1fg" stops before g because g is not hexadecimal. "$FFor"
// keeps F and F and stops at o. "1.2.3" splits into "1.2" and ".3".
TEST(Lexer, NumbersEndWhereTheirDigitsEnd)
{
    struct Row {
        std::string text;
        std::vector<std::string> spellings;
    };
    const Row rows[] = {
        {"if$2==0x00then", {"if", "$2", "==", "0x00", "then"}},
        {"1.2.3", {"1.2", ".3"}},
        {"12ab", {"12", "ab"}},
        {"0x1fg", {"0x1f", "g"}},
        {"017endif", {"017", "endif"}},
        {"$FFor", {"$FF", "or"}},
        {"2.5and", {"2.5", "and"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Lexed lexed = lex(row.text);
        EXPECT_EQ(lexed.spellings, row.spellings);
        EXPECT_TRUE(lexed.errors.empty()) << lexed.errors.front().message;
    }
}

TEST(Lexer, RawcodesHoldAnyByteButNulAndCountTheirLineBreaks)
{
    struct Row {
        std::string text;
        std::vector<std::uint32_t> lines; // of the tokens
        std::uint32_t linesRead;
    };
    const Row rows[] = {
        {"x '\n' y", {1, 1, 2}, 2},
        {"x '\r' y", {1, 1, 2}, 2},
        {"x 'a\r\nb' y", {1, 1, 2}, 2},
        {"x '\n\nab' y\nz", {1, 1, 3, 3, 4}, 4},
        {"x '\xFF\x01\x7F\t' y", {1, 1, 1}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Lexed lexed = lex(row.text);
        // kinds[1] is the rawcode between x and y.
        EXPECT_EQ(lexed.kinds[1], TokenKind::IntegerLiteral);
        EXPECT_EQ(lexed.lines, row.lines);
        EXPECT_EQ(lexed.linesRead, row.linesRead);
        EXPECT_TRUE(lexed.errors.empty()) << lexed.errors.front().message;
    }
}

TEST(Lexer, RawcodeThatWouldSwallowLinesIsReportedAsNotClosed)
{
    // One ' forgotten: the rest of the line is code again and the next line is its own.
    const Lexed lexed = lex("set x = 'hpea\nset y = 'hfoo'\n");
    ASSERT_EQ(lexed.errors.size(), 1u);
    EXPECT_EQ(lexed.errors[0].line, 1u);
    EXPECT_EQ(lexed.errors[0].column, 9u);
    EXPECT_EQ(lexed.errors[0].message, "Rawcode is not closed: add ' at its end");
    EXPECT_EQ(lexed.spellings, (std::vector<std::string>{"set", "x", "=", "'hpea", "\n", "set", "y", "=", "'hfoo'", "\n"}));
    EXPECT_EQ(lexed.lines.back(), 2u);

    const Lexed unclosed = lex("x = 'ab\ny\n");
    ASSERT_EQ(unclosed.errors.size(), 1u);
    EXPECT_EQ(unclosed.spellings, (std::vector<std::string>{"x", "=", "'ab", "\n", "y", "\n"}));

    const Lexed nul = lex(std::string("x = 'a\n\0c'", 10));
    ASSERT_EQ(nul.errors.size(), 1u);
    EXPECT_EQ(nul.errors[0].line, 2u);
    EXPECT_EQ(nul.errors[0].column, 1u);
    EXPECT_EQ(nul.errors[0].message, "Rawcodes must not contain the byte 0x00");
}

TEST(Lexer, StringsSpanLinesAndKeepLineNumbers)
{
    const Lexed lexed = lex("\"line1\nline2\r\nline3\" x\ny");
    const std::vector<TokenKind> kinds = {TokenKind::StringLiteral, TokenKind::Identifier, TokenKind::Newline,
                                          TokenKind::Identifier};
    EXPECT_EQ(lexed.kinds, kinds);
    EXPECT_EQ(lexed.lines, (std::vector<std::uint32_t>{1, 3, 3, 4}));
    EXPECT_TRUE(lexed.errors.empty());
}

TEST(Lexer, UnclosedStringIsReportedAndEndsAtItsLine)
{
    const Lexed lexed = lex("set s = \"unterminated\ncall F(s)\n");
    ASSERT_EQ(lexed.errors.size(), 1u);
    EXPECT_EQ(lexed.errors[0].line, 1u);
    EXPECT_EQ(lexed.errors[0].column, 9u);
    EXPECT_EQ(lexed.errors[0].message, "String is never closed: add \" at its end");
    // The next line is read as code again.
    EXPECT_EQ(lexed.kinds[4], TokenKind::Newline);
    EXPECT_EQ(lexed.kinds[5], TokenKind::KwCall);
    EXPECT_EQ(lexed.lines[5], 2u);
}

TEST(Lexer, CharacterLevelErrors)
{
    struct Row {
        std::string text;
        std::uint32_t column;
        std::string fragment;
    };
    const Row rows[] = {
        {"\"bad \\q escape\"", 6, "Unknown escape sequence in string"},
        {"'a\\nbc'", 1, "An escape sequence may stand in a rawcode only as its single character"},
        {"'abc'", 1, "Rawcodes have 1 or 4 characters; this one has 3"},
        {"''", 1, "Rawcodes have 1 or 4 characters; this one has 0"},
        {"'ab", 1, "Rawcode is not closed"},
        {"x @ 2", 3, "Unexpected character '@'"},
        {"x ! 2", 3, "Unexpected character '!'"},
        {"\x01", 1, "Unexpected byte 0x01"},
        {std::string("a\0b", 3), 2, "Unexpected byte 0x00"},
        {"0x", 1, "Hexadecimal number 0x has no digits"},
        {"$", 1, "Hexadecimal number $ has no digits"},
        {"09", 1, "Invalid digit in octal number 09"},
        {"x_", 2, "Name x_ must not end with _"},
        {"_y", 1, "Name _y must begin with a letter"},
        {std::string("\"a\0b\"", 5), 3, "Strings must not contain the byte 0x00"},
        {"\"a\xFF\"", 3, "Strings must not contain the byte 0xFF"},
        {std::string("'a\0bc'", 6), 3, "Rawcodes must not contain the byte 0x00"},
        {std::string("// note \0 here", 14), 9, "Comments must not contain the byte 0x00"},
        {"// note \xFF", 9, "Comments must not contain the byte 0xFF"},
        {"\"" + std::string(1024, 'x') + "\"", 1, "String of 1024 characters: strings longer than 1023 characters crash"},
    };
    for (const Row& row : rows) {
        // Trimmed to 20 characters so the 1026-character row keeps the trace short.
        SCOPED_TRACE(row.text.substr(0, 20));
        const Lexed lexed = lex(row.text);
        ASSERT_EQ(lexed.errors.size(), 1u);
        EXPECT_EQ(lexed.errors[0].line, 1u);
        EXPECT_EQ(lexed.errors[0].column, row.column);
        EXPECT_NE(lexed.errors[0].message.find(row.fragment), std::string::npos) << lexed.errors[0].message;
    }
    EXPECT_TRUE(lex("\"" + std::string(1023, 'x') + "\"").errors.empty());
}

// A comment starting with //# is kept as an annotation with its line and the text after //#. A
// plain comment is not. The annotation is still readable after later tokens, here once function
// has been read.
TEST(Lexer, AnnotationRemembersItsLine)
{
    NameTable names;
    Diagnostics diagnostics;
    const std::string text = "// plain\n//# +rb -shadow\nfunction";
    Lexer lexer(text, names, diagnostics);
    while (lexer.next().kind != TokenKind::KwFunction) {
    }
    EXPECT_EQ(lexer.annotationLine(), 2u);
    EXPECT_EQ(lexer.annotationText(), " +rb -shadow");
}

} // namespace
} // namespace jass

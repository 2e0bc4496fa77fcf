// Hostile input: random bytes, huge lines, deep nesting. Every run must end with a bounded report.
#include "CheckerTestSupport.h"

#include "jass/Session.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace jass::testing {
namespace {

FileReport checkText(std::string text)
{
    // A fresh session for each text, so declarations from one case never reach the next. The
    // library table's own reports are dropped.
    Session session;
    session.loadLibraryTable(libraryTable());
    return session.check("input.j", std::move(text), {});
}

// No line gets more errors than the cap plus its note, and no error points past the end.
void expectBoundedReport(const FileReport& report)
{
    // Counts are gathered first so each line is checked once and a failure names it. An error may
    // sit at lines + 1, just past the last line, where an unclosed construct is reported.
    std::map<std::uint32_t, std::uint32_t> perLine;
    for (const Diagnostic& error : report.errors) {
        EXPECT_GE(error.line, 1u);
        EXPECT_LE(error.line, report.lines + 1);
        EXPECT_FALSE(error.message.empty());
        ++perLine[error.line];
    }
    for (const auto& [line, count] : perLine)
        EXPECT_LE(count, Diagnostics::kMaxPerLine + 1) << "line " << line;
}

TEST(BadInput, RandomBytesAndRandomJassFragments)
{
    // Keywords, punctuation, quotes and all three line endings, so random joins give text close to
    // JASS that reaches deep into the parser.
    static constexpr std::string_view kFragments[] = {
        "function ", "endfunction", "if ", " then", "else", "endif", "loop", "endloop", "globals", "endglobals",
        "local ", "set ", "call ", "return ", "integer ", "unit ", "array ", "(", ")", "[", "]", ",", " = ",
        "==", "\"", "'", "//", "\n", "\r", "\r\n", "x", "KillUnit", "1.5", "0x", "$", "not ", " and ",
        "takes nothing returns nothing\n", "constant ", "native ", "type ", " extends ", "null", "debug ",
    };
    // A fixed seed makes every round repeat exactly, so a failing round can be rerun.
    std::mt19937 random(20240611);
    for (int round = 0; round < 40; ++round) {
        std::string text;
        // Even rounds are 20000 random bytes and odd rounds 5000 fragments: 20 rounds of each over
        // the 40.
        if (round % 2 == 0) {
            std::uniform_int_distribution<int> byte(0, 255);
            for (int i = 0; i < 20000; ++i)
                text.push_back(static_cast<char>(byte(random)));
        } else {
            std::uniform_int_distribution<std::size_t> pick(0, std::size(kFragments) - 1);
            for (int i = 0; i < 5000; ++i)
                text += kFragments[pick(random)];
        }
        SCOPED_TRACE(round);
        const FileReport report = checkText(text);
        // Any of these texts is expected to give at least one error.
        EXPECT_FALSE(report.errors.empty());
        expectBoundedReport(report);
    }
}

TEST(BadInput, TenMegabyteLines)
{
    // 10 MiB, 10485760 bytes, in each body.
    constexpr std::size_t kSize = 10 * 1024 * 1024;
    const std::string bodies[] = {
        "    set x = " + std::string(kSize, 'a'),
        "    set x = " + std::string(kSize, '('),
        "    set x = " + std::string(kSize, '-'),
        [] {
            std::string sum = "    set x = 1";
            while (sum.size() < kSize)
                sum += "+a";
            return sum;
        }(),
        [] {
            std::string calls = "    set x = 1";
            while (calls.size() < kSize)
                calls += "+Nope()";
            return calls;
        }(),
        "    set x = \"" + std::string(kSize, 'y'),
        "    // " + std::string(kSize, '\xFF'),
        std::string(kSize, '@'),
    };
    for (const std::string& body : bodies) {
        // The first 16 characters are enough to tell which body failed.
        SCOPED_TRACE(body.substr(0, 16));
        const FileReport report =
            checkText("function T takes nothing returns nothing\n" + body + "\nendfunction\n");
        EXPECT_FALSE(report.errors.empty());
        expectBoundedReport(report);
        // The header, the huge body and endfunction make 3; the final newline does not start a
        // fourth line.
        EXPECT_EQ(report.lines, 3u);
    }
}

TEST(BadInput, HundredThousandNestedIfs)
{
    // A depth at which a stack frame per block would likely overflow the stack.
    constexpr int kDepth = 100000;
    std::string open;
    for (int i = 0; i < kDepth; ++i)
        open += "if true then\n";
    std::string close;
    for (int i = 0; i < kDepth; ++i)
        close += "endif\n";
    const std::string header = "function T takes nothing returns integer\n";

    // Balanced and returning in the innermost block only: one missing return.
    const FileReport balanced = checkText(header + open + "return 1\n" + close + "endfunction\n");
    // Exactly one error: the nesting itself must report nothing.
    ASSERT_EQ(balanced.errors.size(), 1u);
    EXPECT_NE(balanced.errors[0].message.find("Missing return"), std::string::npos);

    // Never closed: reported where the file ends, at most a few lines' worth.
    const FileReport unclosed = checkText(header + open);
    EXPECT_FALSE(unclosed.errors.empty());
    expectBoundedReport(unclosed);

    // Closers of the wrong kind, one per block, must not make the checker scan the whole stack each time.
    std::string wrong;
    for (int i = 0; i < kDepth; ++i)
        wrong += "endloop\n";
    const FileReport mismatched = checkText(header + open + wrong + "endfunction\n");
    // An exact total of one error per wrong closer plus kMaxPerLine + 1 more, which
    // expectBoundedReport then checks against the per-line cap.
    EXPECT_EQ(mismatched.errors.size(), static_cast<std::size_t>(kDepth) + Diagnostics::kMaxPerLine + 1);
    expectBoundedReport(mismatched);
}

TEST(BadInput, DeepExpressionsStopWithAnErrorInsteadOfOverflowingTheStack)
{
    // Nested parentheses, chained not, and nested calls left open; the last never closes, so the
    // nesting limit must trip before the missing parentheses are seen.
    const std::string deep[] = {
        std::string(100000, '(') + "1" + std::string(100000, ')'),
        [] {
            std::string nots;
            for (int i = 0; i < 100000; ++i)
                nots += "not ";
            return nots + "true";
        }(),
        [] {
            std::string calls;
            for (int i = 0; i < 100000; ++i)
                calls += "I2R(R2I(";
            return calls;
        }(),
    };
    for (const std::string& expression : deep) {
        SCOPED_TRACE(expression.substr(0, 12));
        const FileReport report = checkText("function T takes nothing returns nothing\n    local boolean b = " +
                                            expression + "\nendfunction\n");
        ASSERT_FALSE(report.errors.empty());
        // The nesting error must come first, so the check stops there and does not recurse
        // further.
        EXPECT_NE(report.errors[0].message.find("Expression nested too deeply"), std::string::npos)
            << report.errors[0].message;
        expectBoundedReport(report);
    }
}

TEST(BadInput, ManyUndeclaredNamesEachReported)
{
    std::string script = "function T takes nothing returns nothing\n";
    for (int i = 0; i < 10000; ++i)
        script += "    set undeclared" + std::to_string(i) + " = 1\n";
    script += "endfunction\n";
    const FileReport report = checkText(script);
    // Each of the 10000 names is on its own line and each is reported, so the cap is per line and
    // never on the file's total.
    EXPECT_EQ(report.errors.size(), 10000u);
}

} // namespace
} // namespace jass::testing

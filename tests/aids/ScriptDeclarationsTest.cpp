// The script's own names in tooltips and signature help: declarations from the document's index, chained before the library's.
#include "aids/GameLibraryIndex.h"
#include "aids/NameHelp.h"
#include "aids/ScriptDeclarations.h"
#include "jass/PatchTable.h"
#include "jass/ScriptIndex.h"

#include <gtest/gtest.h>

#include <cctype>

namespace qm {
namespace {

// Line numbers below are the lines of this text.
constexpr std::string_view kScript = "globals\n"                                                  // 1
                                     "    integer count = 0\n"                                     // 2
                                     "    unit array heroes\n"                                     // 3
                                     "    constant real SPEED = 1.5\n"                             // 4
                                     "endglobals\n"                                                // 5
                                     "function Spawn takes player owner, integer amount returns unit\n" // 6
                                     "    local unit u = CreateUnit(owner, 'hfoo', 0, 0, 270)\n"   // 7
                                     "    local integer count = amount\n"                          // 8
                                     "    set heroes[count] = u\n"                                 // 9
                                     "    return u\n"                                              // 10
                                     "endfunction\n"                                               // 11
                                     "function Main takes nothing returns nothing\n"               // 12
                                     "    call Spawn(Player(0), count + 1)\n"                      // 13
                                     "endfunction\n";                                              // 14

// The column of the first whole-word occurrence of a name on a line.
int columnOfWord(const std::string &line, std::string_view word)
{
    // Builds a ScriptIndex from kScript and puts a ScriptDeclarations that fetches it through a
    // callback ahead of LibraryDeclarations in a chain. It then checks hover lines and signature
    // help at positions found by searching the text. lineOf and columnOfWord turn a row's line
    // number and word into a 1-based position, so rows name words instead of columns. The rows pin
    // scoping: parameters and locals report their function and declaring line, and a local hides a
    // global of the same name only after its declaration.
    const auto isNameByte = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // The next search starts one past the last hit, so a word inside a longer name is passed over:
    // in "    return u" the "u" of "return" is rejected and the last one is taken.
    for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isNameByte(line[at - 1])) && (end == line.size() || !isNameByte(line[end])))
            return static_cast<int>(at) + 1;
    }
    // 0 means there is no whole-word occurrence; the hover test asserts a positive column.
    return 0;
}

std::string lineOf(std::string_view text, int number)
{
    std::size_t start = 0;
    for (int line = 1; line < number; ++line) start = text.find('\n', start) + 1;
    return std::string(text.substr(start, text.find('\n', start) - start));
}

class ScriptDeclarationsTest : public ::testing::Test {
protected:
    // index_ is declared before script_ and so is built first; the callback captures this and
    // hands out index_, so script_ reads the fixture's own index.
    ScriptDeclarationsTest()
        : index_(std::make_shared<const jass::ScriptIndex>(jass::ScriptIndex::build(std::string(kScript), gameLibraryIndex()))),
          script_([this] { return index_; }), library_(builtinApiIndex(), jass::builtinPatches())
    {
        // Script names are asked first and library names after; both lookups live as long as
        // chain_ because all of them are members of the fixture.
        chain_.add(&script_);
        chain_.add(&library_);
    }
    std::shared_ptr<const jass::ScriptIndex> index_;
    ScriptDeclarations script_;
    LibraryDeclarations library_;
    ChainedDeclarations chain_;
};

TEST_F(ScriptDeclarationsTest, HoverOnEveryKindOfName)
{
    struct Row {
        int line;
        std::string_view word; // hovered at its first occurrence on the line
        std::vector<std::string> lines; // empty: no tooltip
    };
    for (const Row &row : std::vector<Row>{
             {6, "Spawn", {"function Spawn takes player owner, integer amount returns unit", "line 6"}},
             {13, "Spawn", {"function Spawn takes player owner, integer amount returns unit", "line 6"}},
             {12, "Main", {"function Main takes nothing returns nothing", "line 12"}},
             {7, "owner", {"player owner", "parameter of function Spawn, line 6"}},
             {8, "amount", {"integer amount", "parameter of function Spawn, line 6"}},
             {9, "u", {"local unit u", "local of function Spawn, line 7"}},
             {10, "u", {"local unit u", "local of function Spawn, line 7"}},
             // The local hides the global in its function, from the line after its declaration on.
             {9, "count", {"local integer count", "local of function Spawn, line 8"}},
             {13, "count", {"integer count", "line 2"}},
             {9, "heroes", {"unit array heroes", "line 3"}},
             {4, "SPEED", {"constant real SPEED", "line 4"}},
             // Library names keep their game patch.
             {7, "CreateUnit",
              {"native CreateUnit takes player id, integer unitid, real x, real y, real face returns unit",
               "Game patch 1.00 and later"}},
             {13, "Player", {"constant native Player takes integer number returns player", "Game patch 1.00 and later"}},
             {13, "call", {}},
         }) {
        const std::string line = lineOf(kScript, row.line);
        const int column = columnOfWord(line, row.word);
        ASSERT_GT(column, 0) << row.word;
        // atCaret is false because the column is the word's first letter.
        const std::optional<Hover> hover = hoverAt(line, {row.line, column}, chain_, false);
        const std::vector<std::string> lines = hover ? hoverLines(hover->info) : std::vector<std::string>{};
        EXPECT_EQ(lines, row.lines) << row.line << ":" << row.word;
    }
}

TEST_F(ScriptDeclarationsTest, SignatureInsideACallOfTheScriptsOwnFunction)
{
    const std::string line = lineOf(kScript, 13); // "    call Spawn(Player(0), count + 1)"
    struct Row {
        std::string_view after; // the caret stands just after the first occurrence of this
        std::string text;       // empty: none
        int active;
    };
    // After "count" the nested Player call is closed, so Spawn's one comma makes parameter 1
    // active; after "1)" Spawn is closed and no signature is shown.
    for (const Row &row : std::vector<Row>{
             {"Spawn(", "Spawn(player owner, integer amount) returns unit", 0},
             {"Player(", "Player(integer number) returns player", 0},
             {"count", "Spawn(player owner, integer amount) returns unit", 1},
             {"1)", "", 0},
         }) {
        // The caret column is one past the end of the searched text: "Spawn(" at offset 9 with 6
        // characters gives column 16.
        const int column = static_cast<int>(line.find(row.after) + row.after.size()) + 1;
        const std::optional<Signature> signature = signatureAt(line, {13, column}, chain_);
        EXPECT_EQ(signature ? signature->text.text : "", row.text) << row.after;
        if (signature) {
            EXPECT_EQ(signature->activeParameter, row.active) << row.after;
        }
    }
    // The declaration also carries its pieces: callable, the parameters as type-and-name strings,
    // and the return type.
    const std::optional<DeclarationInfo> spawn = script_.find("Spawn", {13, 10});
    ASSERT_TRUE(spawn);
    EXPECT_TRUE(spawn->callable);
    EXPECT_EQ(spawn->parameters, (std::vector<std::string>{"player owner", "integer amount"}));
    EXPECT_EQ(spawn->returns, "unit");
}

TEST_F(ScriptDeclarationsTest, NoIndexAndLibraryNamesGiveNothing)
{
    // Library names are not in the script index, so the script lookup declines them and the chain
    // asks the library.
    EXPECT_FALSE(script_.find("CreateUnit", {7, 20})); // the library's, left to its own source
    EXPECT_FALSE(script_.find("NoSuchName", {13, 5}));
    // A callback that yields no index, or an empty index, finds nothing either.
    const ScriptDeclarations none([] { return std::shared_ptr<const jass::ScriptIndex>(); });
    EXPECT_FALSE(none.find("Spawn", {13, 10}));
    const ScriptDeclarations empty([] { return std::make_shared<const jass::ScriptIndex>(); });
    EXPECT_FALSE(empty.find("Spawn", {13, 10}));
}

} // namespace
} // namespace qm

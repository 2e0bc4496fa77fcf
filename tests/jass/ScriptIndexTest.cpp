// The script index: declarations of small scripts, broken code and junk, and where names lead.
#include "jass/ScriptIndex.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using jass::ScriptIndex;

// The lambda runs once, on first use; the shared_ptr to a const index is then handed to every
// test. The file is read whole, in binary mode, from the QM_TEST_SOURCE_DIR path.
std::shared_ptr<const ScriptIndex> gameLibrary()
{
    static const auto library = [] {
        std::ifstream file(std::string(QM_TEST_SOURCE_DIR) + "/data/jass-api.tsv", std::ios::binary);
        std::stringstream table;
        table << file.rdbuf();
        return std::make_shared<const ScriptIndex>(ScriptIndex::fromLibraryTable(table.str()));
    }();
    return library;
}

// One declaration a line, as the probe prints them: KIND NAME LINE COLUMN SIGNATURE.
std::vector<std::string> dump(const ScriptIndex &index)
{
    // Lines and columns are 1-based: "    integer count" puts the name after 12 bytes, at column
    // 13.
    std::vector<std::string> lines;
    for (const jass::Declaration &d : index.declarations())
        lines.push_back(std::string(jass::kindName(d.kind)) + " " + std::string(d.name) + " " +
                        std::to_string(d.line) + " " + std::to_string(d.column) + " " + index.signature(d));
    return lines;
}

using Lines = std::vector<std::string>;

// name becomes the suffix of the generated test name.
struct DeclarationCase {
    const char *name;
    std::string script;
    Lines expected;
};

class DeclarationsTest : public testing::TestWithParam<DeclarationCase> {};

TEST_P(DeclarationsTest, ListsEveryRecognisableDeclarationInFileOrder)
{
    const ScriptIndex index = ScriptIndex::build(GetParam().script, gameLibrary());
    EXPECT_EQ(dump(index), GetParam().expected);
}

// Traced: "type mytype" puts the name at column 6 after "type ". A native that takes nothing shows
// empty parentheses. Each parameter and local is its own declaration, with its type, and "array"
// where present.
const DeclarationCase kDeclarationCases[] = {
    {"AllKinds",
     "type mytype extends unit\n"
     "globals\n"
     "    integer count = 0\n"
     "    constant real SPEED = 1.5\n"
     "    unit array heroes\n"
     "endglobals\n"
     "native MyNative takes nothing returns nothing\n"
     "constant function Add takes integer a, real b returns real\n"
     "    local integer i = 1\n"
     "    local unit array us\n"
     "    return a + b\n"
     "endfunction\n",
     {"type mytype 1 6 mytype extends unit", "global count 3 13 integer count",
      "constant SPEED 4 19 constant real SPEED", "global heroes 5 16 unit array heroes",
      "native MyNative 7 8 MyNative() returns nothing", "function Add 8 19 Add(integer a, real b) returns real",
      "parameter a 8 37 integer a", "parameter b 8 45 real b", "local i 9 19 integer i",
      "local us 10 22 unit array us"}},
    {"BrokenHeaderStillShowsWhatItSays",
     "function Broken takes integer a, returns nothing\n"
     "    local integer x\n"
     "endfunction\n"
     "function NoReturns takes unit u\n"
     "endfunction\n",
     {"function Broken 1 10 Broken(integer a) returns nothing", "parameter a 1 31 integer a", "local x 2 19 integer x",
      "function NoReturns 4 10 NoReturns(unit u)", "parameter u 4 31 unit u"}},
    {"BrokenBodyKeepsTheFunctionAndItsLocals",
     "function F takes nothing returns nothing\n"
     "    local integer a = (((\n"
     "    set = = = 3 ))\n"
     "    if then endloop\n"
     "    integer missingLocal = 2\n"
     "endfunction\n"
     "function G takes nothing returns nothing\n"
     "endfunction\n",
     {"function F 1 10 F() returns nothing", "local a 2 19 integer a", "local missingLocal 5 13 integer missingLocal",
      "function G 7 10 G() returns nothing"}},
    {"ForgottenEndglobalsAndEndfunction",
     "globals\n"
     "    integer a\n"
     "function F takes nothing returns nothing\n"
     "    local integer b\n"
     "function G takes nothing returns nothing\n"
     "    integer c\n",
     {"global a 2 13 integer a", "function F 3 10 F() returns nothing", "local b 4 19 integer b",
      "function G 5 10 G() returns nothing", "local c 6 13 integer c"}},
    {"LineBreaksOfEveryKindAndAByteOrderMark",
     "\xEF\xBB\xBF" "function A takes nothing returns nothing\r\nendfunction\rfunction B takes nothing returns nothing\n",
     {"function A 1 13 A() returns nothing", "function B 3 10 B() returns nothing"}},
    {"LocalsOfANamelessFunctionBelongNowhere",
     "function takes nothing returns nothing\n"
     "    local integer lost\n"
     "endfunction\n"
     "globals\n"
     "    local integer g\n"
     "endglobals\n",
     {"global g 5 19 integer g"}},
    {"StatementsOutsideFunctionsAndStringsDeclareNothing",
     "set x = 1\n"
     "call F()\n"
     "globals\n"
     "    string s = \"\n"
     "function Hidden takes nothing returns nothing\n"
     "\"\n"
     "endglobals\n"
     "// function Commented takes nothing returns nothing\n",
     {"global s 4 12 string s"}},
};

// The generator turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(Scripts, DeclarationsTest, testing::ValuesIn(kDeclarationCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ScriptIndexTest, FunctionSpansRunFromHeaderToEndfunction)
{
    // A null library pointer is accepted, and the native counts as a function spanning its own
    // line.
    const ScriptIndex index = ScriptIndex::build("native N takes nothing returns nothing\n"
                                                 "function A takes nothing returns nothing\n"
                                                 "\n"
                                                 "endfunction\n"
                                                 "function Open takes nothing returns nothing\n"
                                                 "    call A()\n"
                                                 "\n",
                                                 nullptr);
    ASSERT_EQ(index.functions().size(), 3u);
    const auto span = [&](std::size_t i) { return std::pair(index.functions()[i].firstLine, index.functions()[i].lastLine); };
    EXPECT_EQ(span(0), std::pair(1u, 1u));
    EXPECT_EQ(span(1), std::pair(2u, 4u));
    // The text ends with "\n", so its empty seventh line is the last line, and the open function
    // runs to it.
    EXPECT_EQ(span(2), std::pair(5u, 7u)) << "an unclosed function runs to the last line";
    EXPECT_EQ(index.functionAt(3), &index.functions()[1]);
    EXPECT_EQ(index.functionAt(1), &index.functions()[0]);
    EXPECT_EQ(index.functionAt(8), nullptr);
}

TEST(ScriptIndexTest, BinaryJunkGivesAnEmptyIndex)
{
    // A fixed seed makes the junk the same on each run.
    std::minstd_rand random(7);
    std::string junk;
    for (int i = 0; i < 200000; ++i) {
        const auto byte = static_cast<char>(random() % 256);
        junk += byte;
    }
    junk += std::string(100000, '\0') + std::string(50000, '\xFF');
    const ScriptIndex index = ScriptIndex::build(junk, gameLibrary());
    // gtest streams the message only on failure, and then the index is not empty, so front() has
    // an element to give.
    EXPECT_TRUE(index.declarations().empty()) << dump(index).front();
    EXPECT_FALSE(index.definitionAt(junk.substr(0, 80), 1, 5)) << "junk names lead nowhere";
}

// What a name at line, column leads to, written as the probe writes it.
std::string definitionOf(const ScriptIndex &index, const std::string &script, std::uint32_t line, std::uint32_t column)
{
    // Reads lines until the requested 1-based line is the last one read into text.
    std::istringstream lines(script);
    std::string text;
    for (std::uint32_t l = 0; l < line; ++l)
        std::getline(lines, text);
    const jass::Definition found = index.definitionAt(text, line, column);
    if (!found)
        return "none";
    if (found.inLibrary)
        return "library " + std::string(found.declaration->name);
    return std::to_string(found.declaration->line) + " " + std::to_string(found.declaration->column);
}

// Worked columns: in "    local integer x = x + y", the declared x is at 19, the x in its
// initialiser at 23 and y at 27. A appears at column 10 in both headers.
const std::string kScopes = "globals\n"                                              // 1
                            "    integer x = 0\n"                                    // 2
                            "    integer y = x\n"                                    // 3
                            "endglobals\n"                                           // 4
                            "function A takes integer y returns nothing\n"           // 5
                            "    local integer x = x + y\n"                          // 6
                            "    local integer x = 2\n"                              // 7
                            "    set x = y + z // x y\n"                             // 8
                            "    call CreateUnit(Player(0), 'hfoo', 0, 0, 0)\n"      // 9
                            "    call DisplayTextToPlayer(x, \"x\", y)\n"            // 10
                            "endfunction\n"                                          // 11
                            "function B takes nothing returns nothing\n"             // 12
                            "    set x = y\n"                                        // 13
                            "    call A(x)\n"                                        // 14
                            "endfunction\n"                                          // 15
                            "function A takes nothing returns nothing\n"             // 16
                            "endfunction\n";                                         // 17

struct LookupCase {
    const char *name;
    std::uint32_t line, column;
    const char *expected;
};

class LookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, FollowsJassScoping)
{
    // Static, so the index is built once for all lookup cases.
    static const ScriptIndex index = ScriptIndex::build(kScopes, gameLibrary());
    EXPECT_EQ(definitionOf(index, kScopes, GetParam().line, GetParam().column), GetParam().expected);
}

const LookupCase kLookupCases[] = {
    {"GlobalInAGlobalsInitialiser", 3, 17, "2 13"},
    {"ParameterHidesGlobal", 6, 27, "5 26"},
    {"LocalsOwnInitialiserSeesTheGlobal", 6, 23, "2 13"},
    {"LocalsOwnNameIsItsDeclaration", 6, 19, "6 19"},
    {"LocalDeclaredTwiceGoesToTheFirst", 7, 19, "6 19"},
    {"LocalHidesGlobalInTheBody", 8, 9, "6 19"},
    {"CaretJustAfterTheName", 8, 10, "6 19"},
    {"ParameterInTheBody", 8, 13, "5 26"},
    {"UndeclaredName", 8, 17, "none"},
    {"NameInAComment", 8, 22, "none"},
    {"LibraryNative", 9, 12, "library CreateUnit"},
    {"LibraryInAnArgument", 9, 22, "library Player"},
    {"NameInAString", 10, 35, "none"},
    {"Keyword", 10, 6, "none"},
    {"OtherFunctionsLocalsDoNotLeak", 13, 9, "2 13"},
    {"GlobalOutsideTheDeclaringFunction", 13, 13, "3 13"},
    {"FunctionDeclaredTwiceGoesToTheFirst", 14, 10, "5 10"},
    {"SecondHeaderLeadsToTheFirst", 16, 11, "5 10"},
    {"BuiltInTypeIsNoDeclaration", 5, 19, "none"},
    {"Whitespace", 12, 1, "none"},
};

INSTANTIATE_TEST_SUITE_P(Scopes, LookupTest, testing::ValuesIn(kLookupCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ScriptIndexTest, ScriptDeclarationsComeBeforeTheLibrarysOwn)
{
    // The script defines a function with the same name as a library native.
    const std::string script = "function CreateUnit takes nothing returns nothing\n"
                               "endfunction\n"
                               "function Main takes nothing returns nothing\n"
                               "    call CreateUnit()\n"
                               "endfunction\n";
    const ScriptIndex index = ScriptIndex::build(script, gameLibrary());
    // The call resolves to the script's own header at 1:10, not to the library.
    EXPECT_EQ(definitionOf(index, script, 4, 12), "1 10");
}

TEST(ScriptIndexTest, TheLibraryTableGivesKindsAndSignatures)
{
    const ScriptIndex &library = *gameLibrary();
    const struct {
        const char *name;
        jass::DeclarationKind kind;
        const char *signature;
    } cases[] = {
        {"CreateUnit", jass::DeclarationKind::Native,
         "CreateUnit(player id, integer unitid, real x, real y, real face) returns unit"},
        {"BJDebugMsg", jass::DeclarationKind::Function, "BJDebugMsg(string msg) returns nothing"},
        {"bj_MAX_PLAYERS", jass::DeclarationKind::Constant, "constant integer bj_MAX_PLAYERS"},
        {"unit", jass::DeclarationKind::Type, "unit extends widget"},
    };
    for (const auto &c : cases) {
        const jass::Declaration *found = library.find(c.name);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->kind, c.kind) << c.name;
        EXPECT_EQ(library.signature(*found), c.signature);
        EXPECT_EQ(found->line, 0u) << "library rows are no script lines";
    }
    // The built-in type "integer" has no library row, so find returns null.
    EXPECT_EQ(library.find("integer"), nullptr) << "built-in types are no library declarations";
}

TEST(ScriptIndexTest, AMovedIndexKeepsItsTextsAndLookups)
{
    ScriptIndex first = ScriptIndex::build("function Short takes integer a returns nothing\nendfunction\n", nullptr);
    std::vector<ScriptIndex> held;
    held.push_back(std::move(first));
    // Growing to 100 elements may reallocate, moving the index a second time.
    held.resize(100); // moves it again
    const ScriptIndex &index = held.front();
    ASSERT_EQ(index.declarations().size(), 2u);
    // The signature and the pointer returned by find must refer to the moved object's own storage.
    EXPECT_EQ(index.signature(index.declarations().front()), "Short(integer a) returns nothing");
    EXPECT_EQ(index.find("Short"), &index.declarations().front());
}

TEST(ScriptIndexTest, NameAtSkipsStringsRawcodesAndComments)
{
    const std::string line = "call F('abcd', \"G\", H) // I";
    EXPECT_EQ(jass::nameAt(line, 6)->text, "F");
    EXPECT_FALSE(jass::nameAt(line, 9)) << "rawcode";
    EXPECT_FALSE(jass::nameAt(line, 17)) << "string";
    // The column reported is where H starts.
    EXPECT_EQ(jass::nameAt(line, 21)->column, 21u);
    EXPECT_FALSE(jass::nameAt(line, 27)) << "comment";
    // An empty line yields no name at column 1.
    EXPECT_FALSE(jass::nameAt("", 1));
}

} // namespace

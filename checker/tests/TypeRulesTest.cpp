// Conversion and operator rules, and the extends hierarchy behind them.
#include "jass/TypeRules.h"

#include <gtest/gtest.h>

namespace jass {
namespace {

using namespace builtin;

// The members are initialised in declaration order, so names exists before types uses it, and each
// type's parent is added before the type itself. unit reaches Handle through widget and agent,
// while player is a sibling of widget under agent.
struct Hierarchy {
    NameTable names;
    TypeTable types{names};
    TypeId agent = types.add("agent", Handle, {});
    TypeId widget = types.add("widget", agent, {});
    TypeId unit = types.add("unit", widget, {});
    TypeId player = types.add("player", agent, {});
};

TEST(TypeRules, AssignmentAndReturnRules)
{
    Hierarchy h;
    struct Row {
        TypeId from, to;
        bool assign, returns;
    };
    // Each row gives the expected canAssign and canReturn answers for one pair, and returning is
    // the stricter rule here. Integer to Real and Null to Integer assign but do not return, while
    // Null to String or to a handle type does both. Upward handle conversions pass (unit to agent
    // via widget), downward and sideways ones fail, and Error is accepted in either position.
    const Row rows[] = {
        {Integer, Integer, true, true}, {Integer, Real, true, false},  {Real, Integer, false, false},
        {Null, Integer, true, false},   {Null, Real, true, false},     {Null, Boolean, false, false},
        {Null, String, true, true},     {Null, Code, true, false},     {Null, h.unit, true, true},
        {h.unit, Handle, true, true},   {h.unit, h.agent, true, true}, {h.widget, h.unit, false, false},
        {h.player, h.unit, false, false}, {Handle, h.unit, false, false}, {Integer, String, false, false},
        {String, Integer, false, false}, {Boolean, Integer, false, false}, {Code, Handle, false, false},
        {Nothing, Integer, false, false}, {Error, h.unit, true, true},  {h.unit, Error, true, true},
    };
    for (const Row& row : rows) {
        // EXPECT rather than ASSERT keeps the loop going past a failing row, and the trace names
        // the pair so the report shows which row failed.
        SCOPED_TRACE(std::string(h.types.name(row.from)) + " -> " + std::string(h.types.name(row.to)));
        EXPECT_EQ(canAssign(h.types, row.from, row.to), row.assign);
        EXPECT_EQ(canReturn(h.types, row.from, row.to), row.returns);
    }
}

TEST(TypeRules, BinaryOperators)
{
    Hierarchy h;
    struct Row {
        TokenKind op;
        TypeId left, right;
        TypeId result;
        bool fits;
    };
    // A row whose operands do not fit still states a result type: arithmetic and concatenation
    // give Error, while comparisons and logic keep Boolean. Integer / Integer stays Integer, %
    // takes only two Integers, + joins String only with String, and an Error operand raises no
    // problem.
    const Row rows[] = {
        {TokenKind::Plus, Integer, Integer, Integer, true},
        {TokenKind::Plus, Integer, Real, Real, true},
        {TokenKind::Slash, Integer, Integer, Integer, true},
        {TokenKind::Plus, String, String, String, true},
        {TokenKind::Plus, String, Integer, Error, false},
        {TokenKind::Plus, Null, String, Error, false},
        {TokenKind::Minus, Boolean, Integer, Error, false},
        {TokenKind::Percent, Integer, Integer, Integer, true},
        {TokenKind::Percent, Integer, Real, Error, false},
        {TokenKind::Percent, Real, Integer, Error, false},
        {TokenKind::Equal, Integer, Real, Boolean, true},
        {TokenKind::Equal, h.unit, h.player, Boolean, true},
        {TokenKind::Equal, Boolean, Null, Boolean, true},
        {TokenKind::NotEqual, h.unit, Integer, Boolean, false},
        {TokenKind::Equal, String, Integer, Boolean, false},
        {TokenKind::Less, Integer, Null, Boolean, true},
        {TokenKind::Less, Null, Null, Boolean, false},
        {TokenKind::Greater, String, String, Boolean, false},
        {TokenKind::GreaterEqual, h.unit, Null, Boolean, false},
        {TokenKind::KwAnd, Boolean, Boolean, Boolean, true},
        {TokenKind::KwOr, Boolean, Integer, Boolean, false},
        {TokenKind::Plus, Error, String, Error, true},
        {TokenKind::Equal, Error, Integer, Boolean, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(h.types.name(row.left)) + " " + std::string(describeKind(row.op)) + " " +
                     std::string(h.types.name(row.right)));
        const OperatorResult result = binaryResult(h.types, row.op, row.left, row.right);
        EXPECT_EQ(result.type, row.result);
        // An empty problem string is what marks a fitting combination; streaming it shows the
        // message when a row fails.
        EXPECT_EQ(result.problem.empty(), row.fits) << result.problem;
    }
}

// The sign operators keep a numeric operand's type, not takes only Boolean, and an Error operand
// passes without a problem.
TEST(TypeRules, UnaryOperators)
{
    Hierarchy h;
    EXPECT_EQ(unaryResult(h.types, TokenKind::Minus, Integer).type, Integer);
    EXPECT_EQ(unaryResult(h.types, TokenKind::Plus, Real).type, Real);
    EXPECT_FALSE(unaryResult(h.types, TokenKind::Minus, String).problem.empty());
    EXPECT_EQ(unaryResult(h.types, TokenKind::KwNot, Boolean).problem, "");
    EXPECT_FALSE(unaryResult(h.types, TokenKind::KwNot, Integer).problem.empty());
    EXPECT_EQ(unaryResult(h.types, TokenKind::KwNot, Error).problem, "");
}

TEST(TypeTable, ExtendsFollowsLongChainsAndSiblings)
{
    NameTable names;
    TypeTable types(names);
    // A chain as deep as a hostile file could make it, with a side branch every so often.
    std::vector<TypeId> chain{Handle};
    std::vector<TypeId> branches;
    // chain[k] is the type added in iteration k - 1, so chain[0] is Handle and chain.back() ends
    // as chain[50000].
    for (int i = 0; i < 50000; ++i) {
        chain.push_back(types.add("t", chain.back(), {}));
        // The branch hangs off the type just pushed, so branches[j] extends chain[997 * j + 1];
        // branches[10] is made at i = 9970 under chain[9971].
        if (i % 997 == 0)
            branches.push_back(types.add("b", chain.back(), {}));
    }
    EXPECT_TRUE(types.extends(chain.back(), Handle));
    EXPECT_TRUE(types.extends(chain.back(), chain[12345]));
    EXPECT_TRUE(types.extends(chain[40000], chain[39999]));
    EXPECT_FALSE(types.extends(chain[39999], chain[40000]));
    // chain[9970] is the parent of chain[9971], so it is an ancestor of branches[10]. chain[9972]
    // is only a sibling of that branch, and branches[9] sits on another side branch under
    // chain[8974].
    EXPECT_TRUE(types.extends(branches[10], chain[997 * 10]));
    EXPECT_FALSE(types.extends(branches[10], chain[997 * 10 + 2]));
    EXPECT_FALSE(types.extends(branches[10], branches[9]));
    EXPECT_FALSE(types.extends(chain[5], Integer));
    EXPECT_FALSE(types.extends(Integer, Handle));
}

} // namespace
} // namespace jass

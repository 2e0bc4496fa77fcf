// The highlighter base: attribute registry order and errors, change events and listener notification.
#include "editor/highlighter/SynCustomHighlighter.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The smallest highlighter: one token per line.
class OneTokenHighlighter : public TSynCustomHighlighter {
public:
    // Each name is registered first and HookAttributeChanges runs after the loop, so every
    // attribute passed here is hooked; the change-notification test below depends on edits to such
    // an attribute reaching the listeners.
    explicit OneTokenHighlighter(std::initializer_list<const char *> names)
    {
        for (const char *name : names) RegisterAttribute(std::make_unique<TSynHighlighterAttributes>(name));
        HookAttributeChanges();
    }
    using TSynCustomHighlighter::RegisterAttribute;

    TSynHighlighterAttributes *DefaultAttributeFor(int) const override { return nullptr; }
    TSynIdentChars IdentifierCharacterSet() const override { return {}; }
    std::string SyntaxName() const override { return "Test"; }
    bool LineFinished() const override { return finished_; }
    int ReadScanState() const override { return 0; }
    std::string TokenText() const override { return std::string(TokenView()); }
    // Until the line is finished the whole line is one token starting at 0; after that the token
    // is empty and starts at the line's length, e.g. "abc" gives "abc" at 0, then "" at 3.
    std::string_view TokenView() const override { return finished_ ? std::string_view() : line_; }
    TSynHighlighterAttributes *TokenAttributes() const override { return nullptr; }
    int TokenKindCode() const override { return 0; }
    int TokenStart() const override { return finished_ ? static_cast<int>(line_.size()) : 0; }
    bool IsListedKeyword(std::string_view) const override { return false; }
    // The first call, made by BeginLine, only marks the scan as started, so a non-empty line stays
    // unfinished; the second call finishes it. An empty line finishes on the first call, so it
    // never shows a token.
    void AdvanceToken() override { finished_ = started_ || line_.empty(); started_ = true; }
    // Only a view of the text is kept, so the caller's text must outlive the scan of the line; the
    // tests pass string literals.
    void BeginLine(std::string_view text, int) override
    {
        line_ = text;
        started_ = false;
        finished_ = false;
        AdvanceToken();
    }
    void WriteScanState(int) override {}
    void ClearScanState() override {}

private:
    std::string_view line_;
    bool started_ = false;
    bool finished_ = false;
};

// Counts each callback so the tests can check how many change and destroy notifications arrived.
struct CountingListener : THighlighterListener {
    int changes = 0;
    int destroyed = 0;
    void highlightChanged() override { ++changes; }
    void highlighterDestroyed() override { ++destroyed; }
};

// Registration order is String, Comment, Space, yet the indexes follow the sorted names; an index
// below 0 or at the count gives nullptr instead of throwing.
TEST(SynCustomHighlighter, RegistryEnumeratesInNameOrder)
{
    OneTokenHighlighter h{"String", "Comment", "Space"};
    ASSERT_EQ(h.RegisteredAttributeCount(), 3);
    EXPECT_EQ(h.RegisteredAttributeAt(0)->Name(), "Comment");
    EXPECT_EQ(h.RegisteredAttributeAt(1)->Name(), "Space");
    EXPECT_EQ(h.RegisteredAttributeAt(2)->Name(), "String");
    EXPECT_EQ(h.RegisteredAttributeAt(3), nullptr);
    EXPECT_EQ(h.RegisteredAttributeAt(-1), nullptr);
}

// The duplicate is refused by the underlying string list with EStringListError, and the failed
// call leaves the registry at one attribute.
TEST(SynCustomHighlighter, SecondRegistrationOfANameFails)
{
    OneTokenHighlighter h{"Comment"};
    try {
        h.RegisterAttribute(std::make_unique<TSynHighlighterAttributes>("Comment"));
        FAIL();
    } catch (const EStringListError &e) {
        EXPECT_STREQ(e.what(), "String list does not allow duplicates");
    }
    EXPECT_EQ(h.RegisteredAttributeCount(), 1);
}

// Count: gray, white and bold each change a value (3); setting clNone, which the comment marks as
// the current colour, and setting bold a second time do not notify; once removed, the listener
// hears nothing more.
TEST(SynCustomHighlighter, OnlyRealAttributeChangesNotifyListeners)
{
    OneTokenHighlighter h{"Comment"};
    CountingListener listener;
    h.AddListener(&listener);
    auto *attr = h.RegisteredAttributeAt(0);
    attr->SetForeground(clNone); // unchanged
    EXPECT_EQ(listener.changes, 0);
    attr->SetForeground(clGray);
    attr->SetBackground(clWhite);
    attr->SetStyle({TFontStyle::fsBold});
    attr->SetStyle({TFontStyle::fsBold});
    EXPECT_EQ(listener.changes, 3);
    h.RemoveListener(&listener);
    attr->SetForeground(clBlack);
    EXPECT_EQ(listener.changes, 3);
}

// The listener is told when the highlighter goes out of scope at the end of the inner block.
TEST(SynCustomHighlighter, ListenersHearOfDestruction)
{
    CountingListener listener;
    {
        OneTokenHighlighter h{};
        h.AddListener(&listener);
    }
    EXPECT_EQ(listener.destroyed, 1);
}

// "abc" is still unfinished after BeginLine, and SkipToLineEnd finishes it; an empty line is
// finished as soon as it begins.
TEST(SynCustomHighlighter, SkipToLineEndReachesTheEnd)
{
    OneTokenHighlighter h{};
    h.BeginLine("abc", 0);
    EXPECT_FALSE(h.LineFinished());
    h.SkipToLineEnd();
    EXPECT_TRUE(h.LineFinished());
    h.BeginLine("", 0);
    EXPECT_TRUE(h.LineFinished());
}

} // namespace
} // namespace qm

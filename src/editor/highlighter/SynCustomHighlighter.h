// The highlighter base: the line-scanning contract editors use, the attribute registry and change notification.
#pragma once

#include "SynHighlighterAttributes.h"

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

using TSynIdentChars = std::bitset<256>;

// Told by a highlighter when its look changes or when it goes away; editors implement it.
class THighlighterListener {
public:
    virtual void highlightChanged() = 0;
    virtual void highlighterDestroyed() = 0;

protected:
    ~THighlighterListener() = default;
};

// Contract with editors:
// - BeginLine(text, index) keeps a view of the caller's bytes (no copy) and makes the line's first
//   token current. The caller keeps the bytes alive and unchanged until the line's last token.
//   The line ends at the view's end or at a zero byte, whichever comes first; nothing past the
//   view's end is read.
// - Tokens follow one another without gap or overlap from 0; LineFinished() is true on the
//   end-of-line token, which is never painted.
// - ReadScanState()/WriteScanState() carry the one-byte state between lines: two lines that start
//   in equal states tokenize alike, which is what lets an editor stop a rescan at the first line
//   whose stored start state did not change.
class TSynCustomHighlighter {
public:
    TSynCustomHighlighter();
    virtual ~TSynCustomHighlighter();
    TSynCustomHighlighter(const TSynCustomHighlighter &) = delete;
    TSynCustomHighlighter &operator=(const TSynCustomHighlighter &) = delete;

    // Attribute registry, in name order.
    int RegisteredAttributeCount() const { return static_cast<int>(registry_.size()); }
    TSynHighlighterAttributes *RegisteredAttributeAt(int index) const;

    virtual TSynHighlighterAttributes *DefaultAttributeFor(int role) const = 0;
    virtual TSynIdentChars IdentifierCharacterSet() const = 0;
    virtual std::string SyntaxName() const = 0;
    virtual bool LineFinished() const = 0;
    virtual int ReadScanState() const = 0;
    virtual std::string TokenText() const = 0;
    // The current token's bytes as a view into the line; what painting uses, so no token is copied.
    virtual std::string_view TokenView() const = 0;
    virtual TSynHighlighterAttributes *TokenAttributes() const = 0;
    virtual int TokenKindCode() const = 0;
    virtual int TokenStart() const = 0;
    virtual bool IsListedKeyword(std::string_view word) const = 0;
    virtual void AdvanceToken() = 0;
    virtual void BeginLine(std::string_view text, int index) = 0;
    virtual void WriteScanState(int value) = 0;
    virtual void ClearScanState() = 0;

    // Repeats AdvanceToken until LineFinished.
    void SkipToLineEnd();

    // Tells every listener that the look changed (cell sizes, layout, repaint); no rescan.
    void NotifyHighlightChanged();
    void AddListener(THighlighterListener *listener);
    void RemoveListener(THighlighterListener *listener);

protected:
    // Takes ownership; throws EStringListError "String list does not allow duplicates" for a name
    // that is already registered.
    void RegisterAttribute(std::unique_ptr<TSynHighlighterAttributes> attribute);
    // Makes every registered attribute's change event call NotifyHighlightChanged.
    void HookAttributeChanges();

private:
    std::vector<std::unique_ptr<TSynHighlighterAttributes>> registry_; // sorted by name
    std::vector<THighlighterListener *> listeners_;
};

} // namespace qm

// A small highlighter for model tests: its state is "inside braces" across lines, and it records which lines it scanned.
#pragma once

#include "editor/highlighter/SynCustomHighlighter.h"

#include <string>
#include <vector>

namespace qm::test {

// A "{" opens a block that a "}" closes, possibly lines later; the scan state is 1 inside a block and
// 0 outside, so an edit that adds or removes a brace changes the start states of the lines after it.
// Each line is one token. Identifier characters are the letters only.
class BraceHighlighter final : public TSynCustomHighlighter {
public:
    static TSynIdentChars lettersOnly()
    {
        TSynIdentChars chars;
        for (int c = 'a'; c <= 'z'; ++c) chars.set(static_cast<std::size_t>(c));
        for (int c = 'A'; c <= 'Z'; ++c) chars.set(static_cast<std::size_t>(c));
        return chars;
    }
    // The JASS highlighter's setting: every character from "!" (33) to 255.
    static TSynIdentChars printableAndHigh()
    {
        TSynIdentChars chars;
        for (int c = 33; c <= 255; ++c) chars.set(static_cast<std::size_t>(c));
        return chars;
    }

    BraceHighlighter()
    {
        auto attribute = std::make_unique<TSynHighlighterAttributes>("Text");
        text_ = attribute.get();
        RegisterAttribute(std::move(attribute));
        HookAttributeChanges();
    }

    // Line indexes (from 0) passed to BeginLine, in order.
    std::vector<int> scanned;
    TSynHighlighterAttributes *text() const { return text_; }

    TSynHighlighterAttributes *DefaultAttributeFor(int) const override { return nullptr; }
    TSynIdentChars IdentifierCharacterSet() const override { return identChars_; }
    void setIdentifierCharacters(TSynIdentChars chars) { identChars_ = chars; }
    std::string SyntaxName() const override { return "Braces"; }
    bool LineFinished() const override { return finished_; }
    int ReadScanState() const override { return state_; }
    std::string TokenText() const override { return std::string(TokenView()); }
    std::string_view TokenView() const override { return finished_ ? std::string_view() : line_; }
    TSynHighlighterAttributes *TokenAttributes() const override { return text_; }
    int TokenKindCode() const override { return 0; }
    int TokenStart() const override { return finished_ ? static_cast<int>(line_.size()) : 0; }
    bool IsListedKeyword(std::string_view) const override { return false; }
    void AdvanceToken() override
    {
        if (!tokenGiven_) {
            for (char c : line_) {
                if (c == '{') state_ = 1;
                if (c == '}') state_ = 0;
            }
            tokenGiven_ = true;
        }
        finished_ = true;
    }
    void BeginLine(std::string_view text, int index) override
    {
        scanned.push_back(index);
        line_ = text;
        finished_ = text.empty();
        tokenGiven_ = false;
        if (text.empty()) tokenGiven_ = true;
    }
    void WriteScanState(int value) override { state_ = value & 0xFF; }
    void ClearScanState() override { state_ = 0; }

private:
    TSynHighlighterAttributes *text_ = nullptr;
    TSynIdentChars identChars_ = lettersOnly();
    std::string_view line_;
    int state_ = 0;
    bool finished_ = true;
    bool tokenGiven_ = true;
};

} // namespace qm::test

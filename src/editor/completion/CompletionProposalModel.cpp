// The completion list's behaviour: matching, highlight movement, scrolling and accepting.
#include "editor/completion/CompletionProposalModel.h"

#include "editor/completion/WordBeforeCaret.h"
#include "editor/model/EditorModel.h"

#include <algorithm>

namespace qm {

namespace {

// Only a to z are folded, to upper case; every other byte, including those above 127, must match
// exactly.
char foldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; }

// An empty word begins every entry, so with nothing typed the first entry counts as the match.
bool beginsWith(std::string_view entry, std::string_view word, bool ignoreAsciiCase)
{
    if (word.size() > entry.size()) return false;
    if (!ignoreAsciiCase) return entry.starts_with(word);
    return std::equal(word.begin(), word.end(), entry.begin(), [](char a, char b) { return foldAscii(a) == foldAscii(b); });
}

} // namespace

// Position may lie outside the items, for example after ItemList was given fewer entries. The
// clamp keeps reads in range: Position 9 with 4 items gives 3, and no items gives 0.
int CompletionProposalModel::position() const { return std::clamp(Position, 0, std::max(0, lastIndex())); }

// The largest top row that still fills the window: 10 items in 6 rows give 4, and fewer items than
// rows give 0.
int CompletionProposalModel::scrollMaximum() const { return std::max(0, static_cast<int>(ItemList.size()) - rows()); }

void CompletionProposalModel::open(const EditorModel &editor)
{
    word_ = wordBeforeCaret(editor, EndOfTokenChr);
    open_ = true;
    // highlightFirstMatch leaves Position alone when nothing matches, so this call still clamps it
    // and scrolls it into view.
    highlightFirstMatch();
    highlight(position());
}

void CompletionProposalModel::highlightFirstMatch()
{
    const auto match = std::find_if(ItemList.begin(), ItemList.end(),
                                    [&](const std::string &entry) { return beginsWith(entry, word_, AnsiStrings); });
    if (match != ItemList.end()) highlight(static_cast<int>(match - ItemList.begin()));
}

void CompletionProposalModel::highlight(int index)
{
    // Because of this clamp, Previous at 0, Next at the last entry and a page step past either end
    // all stop at the ends.
    Position = std::clamp(index, 0, std::max(0, lastIndex()));
    // Scroll just enough to keep the highlighted entry among the rows shown.
    if (Position < top_) top_ = Position;
    // Example: with 6 rows, top 0 and Position moved to 8, top becomes 3, so rows show entries 3
    // to 8.
    if (Position >= top_ + rows()) top_ = Position - rows() + 1;
    top_ = std::clamp(top_, 0, scrollMaximum());
}

void CompletionProposalModel::handleKey(EditorModel &editor, const CompletionKey &key)
{
    if (!open_) return;
    using A = CompletionKeyAction;
    // The key table is told whether the word is empty, so that Backspace with nothing typed does
    // not reach pop_back below.
    switch (completionKeyAction(key, word_.empty())) {
    case A::Nothing: break;
    case A::TypeChar: {
        // Only characters up to 122 arrive here as TypeChar, because higher ones close the list,
        // so narrowing to char keeps the code.
        const char typed = static_cast<char>(*key.character);
        word_ += typed;
        // The word and the document grow together, so that accept can replace exactly word_.size()
        // characters before the caret.
        editor.typeChar(typed);
        highlightFirstMatch();
        break;
    }
    case A::DeleteChar:
        word_.pop_back();
        editor.execute(TSynEditorCommand::ecDeleteLastChar);
        highlightFirstMatch();
        break;
    case A::Previous: highlight(position() - 1); break;
    case A::Next: highlight(position() + 1); break;
    case A::First: highlight(0); break;
    case A::Last: highlight(lastIndex()); break;
    case A::PageUp: highlight(position() - rows()); break;
    case A::PageDown: highlight(position() + rows()); break;
    case A::Accept: accept(editor); break;
    case A::Cancel: cancel(); break;
    }
}

void CompletionProposalModel::pressRow(int visibleRow)
{
    const int index = top_ + visibleRow;
    // A press below the last entry is ignored, for example row 5 when only 3 entries remain from
    // top_.
    if (visibleRow >= 0 && visibleRow < rows() && index <= lastIndex()) highlight(index);
}

void CompletionProposalModel::scrollTo(int topRow)
{
    // Unlike highlight, the rows move first and the highlight is dragged only as far as needed to
    // stay among them.
    top_ = std::clamp(topRow, 0, scrollMaximum());
    if (ItemList.empty()) return;
    if (Position < top_) Position = top_;
    // Example: with 6 rows, scrolling to top 2 while Position is 10 moves Position to 7.
    if (Position >= top_ + rows()) Position = std::min(top_ + rows() - 1, lastIndex());
}

void CompletionProposalModel::accept(EditorModel &editor)
{
    // The list closes before the empty check, so an empty list still closes and leaves the
    // document unchanged.
    open_ = false;
    if (ItemList.empty()) return;
    const TextPos caret = editor.caret();
    // Example: with the caret at column 12 and the word "Creat", wordStart is 7, so columns 7 to
    // 11 are replaced; it never goes below column 1.
    const int wordStart = std::max(1, caret.column - static_cast<int>(word_.size()));
    editor.setSelection({caret.line, wordStart}, caret);
    editor.replaceSelection(ItemList[static_cast<std::size_t>(position())]);
}

} // namespace qm

// The completion list's state and behaviour without any window: settings, current word, highlight, scrolling, keys.
#pragma once

#include "editor/completion/CompletionKey.h"
#include "platform/Colors.h"
#include "platform/Shortcut.h"

#include <string>
#include <vector>

namespace qm {

class EditorModel;

// What the popup window of the completion list shows and forwards. The window only draws `items()`
// from `topRow()` on, fills the row of `position()` with `ClSelect`, and hands every key, row press,
// scroll and focus loss to this model; when `isOpen()` turns false it hides and gives the editor
// the focus. The highlight carries over from one opening to the next.
class CompletionProposalModel {
public:
    // ---- Settings ----
    std::vector<std::string> ItemList;
    int Position = 0;                 // the entry highlighted before the first use
    int NbLinesInWindow = 6;          // rows shown; also the step of Page Up and Page Down
    TColor ClSelect = clHighlight;
    bool AnsiStrings = false;         // true: the word matches entries without regard to ASCII case
    int Width = 262;
    TShortCut ShortCut = shortcut(vk::Space, scCtrl);
    std::string EndOfTokenChr = "()[].";

    // ---- Session ----
    bool isOpen() const { return open_; }
    const std::vector<std::string> &items() const { return ItemList; }
    const std::string &currentWord() const { return word_; }
    // The highlighted entry's index, kept within the items (0 when there are none).
    int position() const;
    // The first visible row's entry index.
    int topRow() const { return top_; }
    // The scroll bar: positions 0..scrollMaximum(), large step NbLinesInWindow.
    int scrollMaximum() const;

    // Opens the list for the word before the editor's caret and highlights the first entry that
    // begins with it; with none, the highlight stays where the last use left it.
    void open(const EditorModel &editor);
    // One key while the list is open; see CompletionKeyAction for the table. Typing and deleting go
    // to the editor; Enter puts the highlighted entry in place of the word. Closes on accept or cancel.
    void handleKey(EditorModel &editor, const CompletionKey &key);
    // A mouse press on a visible row (0 is the top row): highlights that row's entry, if it has one.
    void pressRow(int visibleRow);
    // The scroll bar moved: the rows follow, and the highlight with them when it would leave the rows shown.
    void scrollTo(int topRow);
    // Loss of focus and cancel: closes without changing the document.
    void cancel() { open_ = false; }
    // Replaces the word before the caret with the highlighted entry as one edit, and closes.
    void accept(EditorModel &editor);

private:
    void highlightFirstMatch();
    void highlight(int index);
    int lastIndex() const { return static_cast<int>(ItemList.size()) - 1; }
    int rows() const { return NbLinesInWindow > 0 ? NbLinesInWindow : 1; }

    bool open_ = false;
    std::string word_;
    int top_ = 0;
};

} // namespace qm

// The editor control's document model: lines, caret, selection, commands, undo, files and the attached highlighter.
#pragma once

#include "ClipboardEntries.h"
#include "EditorCommands.h"
#include "EditorModelObserver.h"
#include "Keystrokes.h"
#include "LineColumns.h"
#include "LineStore.h"
#include "TextEncoding.h"
#include "TextPos.h"
#include "UndoHistory.h"
#include "editor/highlighter/SynCustomHighlighter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class TLineBreakStyle { CRLF, LF };

// The one façade the editor view, the main window, the check cycle and the coding aids use.
//
// Lines and columns are from 1 (TextPos). An empty document has no lines; the caret then stands at
// line 1, column 1. The caret may stand beyond the end of its line, up to column 1024 (or just past
// the last byte of a longer line).
//
// Every text change passes one gateway, replaceLines(), which records the undo step, trims
// trailing blanks from the lines it writes, rescans the highlighter states, moves bookmarks, sets
// the modified flag and tells the observers. The operations above it (insertText, deleteRange) only
// work out which lines to write.
//
// Scan states are kept valid lazily: the model knows a prefix of lines whose stored start states are
// correct and extends it on demand (lineStartState, scanThrough). An edit inside that prefix rescans
// exactly as far as the stored states change; an edit beyond it scans nothing yet.
//
// Columns count bytes. The document's encoding (Windows-1252 or UTF-8) says how bytes form
// characters: in UTF-8 the caret, the selection's ends, deletions and word steps always stand on a
// character's first byte, and the view's cells follow LineColumns.h.
class EditorModel : private THighlighterListener {
public:
    EditorModel();
    ~EditorModel();
    EditorModel(const EditorModel &) = delete;
    EditorModel &operator=(const EditorModel &) = delete;

    // ---- Lines ----
    int lineCount() const { return lines_.count(); }
    // A line's bytes; the empty text for a line number outside the document. The view stays valid
    // until the next change of the text.
    std::string_view line(int lineNumber) const;
    // Every line followed by LF, as one text: for readers of the whole script such as the JASS lexer.
    std::string joinedLines() const;
    // The stored start state of a line: -1 while it has not been scanned (or without highlighter).
    int storedScanState(int lineNumber) const;
    // The start state to paint a line with: scans up to the line first when needed. Call it before
    // handing the line to the highlighter, not while the highlighter is in the middle of a line.
    int lineStartState(int lineNumber);
    // Makes the stored states of lines 1..lineNumber valid.
    void scanThrough(int lineNumber);
    // The lines stored together with a line of the document (its `first` is a line number from 1),
    // for scans that read the whole text fast; empty outside the document. Valid until the next change.
    LineRun storedLinesAt(int lineNumber) const;

    // ---- Caret and selection ----
    TextPos caret() const { return caret_; }
    // Sets the caret and drops the selection. Clamps: a line below 1 becomes 1, a line past the last
    // becomes the last (1 in an empty document), a column below 1 becomes 1, a column past the
    // limit becomes the limit. Scrolls just far enough to show the caret.
    void setCaret(TextPos pos);
    void setCaretLine(int line) { setCaret({line, caret_.column}); }
    void setCaretColumn(int column) { setCaret({caret_.line, column}); }

    // The selection runs between the anchor and the caret. Both are clamped like the caret.
    void setSelection(TextPos anchor, TextPos caretEnd);
    void clearSelection();
    bool hasSelection() const;
    TextPos selectionBegin() const { return std::min(anchor_, caret_); }
    TextPos selectionEnd() const { return std::max(anchor_, caret_); }
    TSynSelectionMode selectionMode() const { return selectionMode_; }
    void setSelectionMode(TSynSelectionMode mode);
    // The selected text, lines joined with CR LF (a line selection ends with one); "" without selection.
    std::string selectedText() const;
    // The columns a column selection covers on every line: [first, last).
    std::pair<int, int> columnSelectionSpan() const;
    // A column selection is a rectangle of cells: in UTF-8 its byte columns differ from line to line.
    // The display columns [first, last) it covers, and the byte columns that makes on one line.
    std::pair<int, int> columnSelectionCells() const;
    std::pair<int, int> columnSpanOnLine(int lineNumber) const;

    // ---- Columns as shown (LineColumns.h in the document's encoding) ----
    int displayColumn(TextPos pos) const;
    // The position shown at a display column of a line: between two characters, never inside one.
    TextPos positionAtDisplay(int lineNumber, int displayColumn) const;
    // A place on a long UTF-8 line whose cell is known without walking the line (the last one the
    // columns were asked about, kept while the text before it stays), if there is one.
    std::optional<CellCursor> knownCell(int lineNumber) const;

    // ---- Modes and flags ----
    bool insertMode() const { return insertMode_; }
    void setInsertMode(bool on);
    // While read-only, everything that would change the text does nothing: typing, deletions, line
    // breaks, indenting, cut, paste, undo, redo and the text replacement. Caret moves, selecting,
    // copy, bookmarks and the modes still work, and Open and New still replace the document.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    // Set exactly when the text differs from the state last opened, created or saved.
    bool modified() const { return modified_; }
    // false: the current text becomes the saved state (what New, Open and Save do); true: the flag
    // stays set until the next save.
    void setModified(bool value);
    TLineBreakStyle lineBreakStyle() const { return lineBreakStyle_; }
    void setLineBreakStyle(TLineBreakStyle style) { lineBreakStyle_ = style; }

    // ---- Bookmarks 0-9 ----
    std::optional<TextPos> bookmark(int n) const;
    void setBookmark(int n, TextPos pos);
    void clearBookmark(int n);

    // ---- Commands ----
    const TSynEditKeyStrokes &keystrokes() const { return keystrokes_; }
    void setKeystrokes(TSynEditKeyStrokes keystrokes) { keystrokes_ = std::move(keystrokes); }
    // Runs the command bound to the shortcut; false (nothing done) when the table has none.
    bool keyDown(TShortCut shortcut);
    // Runs one command; `ch` is the character for ecChar.
    void execute(TSynEditorCommand command, char ch = 0);
    // Types a character as a key press does (insert or overwrite mode); control characters are ignored.
    void typeChar(char ch) { execute(TSynEditorCommand::ecChar, ch); }
    // Types text whose bytes are in `textEncoding` (one character, or an input method's string) as
    // typed characters do, in the document's encoding. False when nothing was typed: read-only, or
    // text a Windows-1252 document cannot store and the encoding question was answered No.
    bool typeText(std::string_view text, TextEncoding textEncoding);

    // ---- Encoding ----
    // Open detects it (detectEncoding), New makes it Windows-1252, the conversion makes it UTF-8.
    TextEncoding encoding() const { return encoding_; }
    // Rewrites every byte of 0x80 and above in its UTF-8 form and makes the document UTF-8: one undo
    // step (its undo brings the bytes and the encoding back), modified. False when the document is
    // UTF-8 already or read-only.
    bool convertToUtf8();
    // Asked once for each typed or pasted text that a Windows-1252 document cannot store: true lets
    // the document become UTF-8 first. Without a question such text is refused.
    void setEncodingQuestion(std::function<bool()> question) { encodingQuestion_ = std::move(question); }
    // Text in `textEncoding` as the document's bytes, for inserting it: a Windows-1252 document that
    // cannot store it asks the question and is converted on Yes; none on No (or read-only).
    std::optional<std::string> textForDocument(std::string_view text, TextEncoding textEncoding);

    // The editor text replacement: removes the selection, pads a caret beyond the end with spaces,
    // inserts the text (CR, LF, CR LF one break each; LF CR two), leaves the caret after it with
    // nothing selected. One undo step.
    void replaceSelection(std::string_view text);

    // Writes `lines` over the lines from firstLine on, byte for byte (trailing blanks are kept: the
    // caller rewrites text whose result it has checked as a whole), then selects anchor..caretEnd;
    // one undo step. Lines that come out the same are no change: when none differs, nothing is
    // recorded and the modified flag stays. Lines past the end are not added.
    void rewriteLinesAsIs(int firstLine, const LineBatch &lines, TextPos anchor, TextPos caretEnd);

    // The edit gateway for bulk rewrites (Replace All): writes `lines` over `count` lines from line
    // `firstLine` on, like every other change (trimmed, rescanned, recorded). Caret and selection stay
    // as they are; wrap several writes in an undo group to make them one step. Nothing while read-only.
    void rewriteLines(int firstLine, int count, const LineBatch &lines);

    // Commands run between the two form one undo step, like the parts of a single command (pairs
    // nest; the outermost records). For aids that edit through several commands, such as a template
    // typed a character at a time.
    void beginUndoGroup() { beginStep(); }
    void endUndoGroup() { endStep(); }

    // Whether undo and redo would change the text: never while read-only.
    bool canUndo() const { return !readOnly_ && history_.canUndo(); }
    bool canRedo() const { return !readOnly_ && history_.canRedo(); }
    void undo();
    void redo();

    // ---- Clipboard ----
    // Where ecCopy, ecCut and ecPaste put and take their entries; none makes them do nothing.
    void setClipboard(EditorClipboard *clipboard) { clipboard_ = clipboard; }
    // The entries for the selection; none without a selection.
    std::optional<ClipboardEntries> copySelection() const;
    // Copies the selection and deletes it as one undo step; none without a selection or while read-only.
    std::optional<ClipboardEntries> cutSelection();
    // Replaces the selection with the text, a column or line block in its own mode; one undo step.
    void paste(const ClipboardText &content);

    // ---- Document ----
    // New: no lines, both histories empty, caret at 1,1, nothing selected, scrolled to the top,
    // modified flag clear. The line-break style stays.
    void clear();
    // Open from bytes: replaces the text as clear() does, then sets the style (CR LF when the bytes
    // hold a CR, else LF) and the detected encoding, or the one asked for. Asked for UTF-8, bytes that
    // are not valid UTF-8 throw EFileError and leave the model untouched.
    void loadFromBytes(std::string_view bytes, std::optional<TextEncoding> encoding = std::nullopt);
    // What a save writes: every line followed by the style's break.
    std::string saveToBytes() const;
    // A copy of the lines to read on another thread while the document goes on changing: the blocks
    // are copied whole, which costs far less than joining the text.
    LineStore snapshotLines() const { return lines_; }
    // Reads a file and loads it as loadFromBytes does, `chunkBytes` at a time, so the file's bytes are
    // never held whole next to their lines; throws EFileError "Cannot open file <path>" and leaves
    // the model untouched when the file cannot be read.
    static constexpr std::size_t kFileChunkBytes = std::size_t{1} << 20;
    void loadFromFile(const std::string &path, std::size_t chunkBytes = kFileChunkBytes,
                      std::optional<TextEncoding> encoding = std::nullopt);
    // Writes saveToBytes() atomically (temporary file in the same folder, renamed over the target,
    // following a symbolic link, keeping the target's permissions); throws EFileError
    // "Cannot create file <path>" and leaves the target as it was on failure. The flag is not touched.
    void saveToFile(const std::string &path) const;

    // ---- Highlighter ----
    // Attaches a highlighter the caller owns (nullptr detaches). Registers for its notifications;
    // a destroyed highlighter detaches itself.
    void setHighlighter(TSynCustomHighlighter *highlighter);
    TSynCustomHighlighter *highlighter() const { return highlighter_; }
    // Characters that belong to a word: the highlighter's identifier set, else letters, digits and "_".
    TSynIdentChars wordCharacters() const;

    // ---- View geometry ----
    // How many whole lines and columns the view shows; page moves and caret scrolling use them.
    // Columns here are display columns: a tab shows as the spaces up to the next multiple of
    // kTabWidth (TabExpansion.h), so a caret after tabs stands further right than its byte column.
    void setVisibleLineCount(int lines);
    int visibleLineCount() const { return visibleLines_; }
    void setVisibleColumnCount(int columns);
    int visibleColumnCount() const { return visibleColumns_; }
    int topLine() const { return topLine_; }
    // Clamped to 1 .. lineCount - visibleLineCount + 1 (at least 1). The caret does not move.
    void setTopLine(int line);
    // The first display column shown.
    int leftColumn() const { return leftColumn_; }
    void setLeftColumn(int column);

    // ---- Observers ----
    void addObserver(EditorModelObserver *observer);
    void removeObserver(EditorModelObserver *observer);

    // The highest column the caret may take on a line.
    int maxCaretColumn(int lineNumber) const;

private:
    // THighlighterListener
    void highlightChanged() override;
    void highlighterDestroyed() override;

    // ---- Edit gateways (EditorEdits.cpp) ----
    // A command's changes between beginStep() and endStep() form one undo step (steps nest; the
    // outermost one records). A step in which no line changed records nothing.
    void beginStep();
    void endStep();
    class EditStep; // begins a step for its scope
    // Writes `newLines` over the lines [first, first + oldCount) (0-based), trimming trailing blanks
    // from every written line; the swap joins the open step. Every text change passes here.
    void replaceLines(int first, int oldCount, const LineBatch &newLines);
    // The same without trimming: writes the lines as they are.
    void writeLines(int first, int oldCount, const LineBatch &newLines);
    // Inserts text at a position (padding its line with spaces up to it); returns the position after it.
    TextPos insertText(TextPos at, std::string_view text);
    // Inserts each line of the text at the same column of successive lines (a column block).
    TextPos insertColumnBlock(TextPos at, std::string_view text);
    // Deletes [from, to) across lines; a bound beyond the end of its line counts as the line's end.
    void deleteRange(TextPos from, TextPos to);
    // Removes the selection in its mode; returns where the text stood.
    TextPos deleteSelection();
    // Deletes a selection as one undo step with the caret where it stood; false when nothing is selected.
    bool deleteSelectionAsStep();
    // Stores lines and keeps everything that hangs on line numbers in step: bookmarks, the top line,
    // scan states, observers. Returns the lines that were there.
    LineBatch spliceLines(int first, int oldCount, const LineBatch &newLines);
    // Applies the swaps of a step backwards (undo) or forwards (redo), flipping each.
    void applySwaps(UndoStep &step, bool backwards);
    SelectionState selectionState() const { return {caret_, anchor_, selectionMode_}; }
    void restoreSelectionState(const SelectionState &state);

    // ---- Commands (EditorExecute.cpp) ----
    void moveCaret(TextPos to, bool select);
    TextPos wordLeftOf(TextPos pos) const;
    TextPos wordRightOf(TextPos pos) const;
    void typeCharacter(std::string_view bytes);
    // The caret's target on another line: the same byte column, or in UTF-8 the same display column.
    TextPos sameColumnOn(int lineNumber) const;
    void lineBreak(bool moveCaretDown);
    void deleteLastChar();
    void deleteChar();
    void joinNextLine();
    void deleteLastWord();
    void deleteWord();
    void deleteLine();
    void deleteToLineEnd();
    void blockIndent(bool indent);
    void toggleBookmark(int n);
    void gotoBookmark(int n);
    void matchBracket();
    void pageMove(int direction, bool select);
    void scrollBy(int delta);
    void tab(bool back);
    void selectAll();

    // ---- Scanning (EditorRescan.cpp) ----
    // Called by spliceLines after lines [first, first + newCount) replaced oldCount lines; the first
    // line's stored start state was kept when both counts are positive. Returns the lines after the
    // written ones (numbers from 1) whose start states changed.
    std::optional<std::pair<int, int>> rescanAfterSplice(int first, int oldCount, int newCount);
    int scanLine(int index); // scans from the stored start state; returns the end state

    // ---- State changes and notifications (EditorModel.cpp) ----
    TextPos clampPos(TextPos pos) const;
    void moveCaretTo(TextPos caret, TextPos anchor);
    void ensureCaretVisible();
    void updateModified();
    void resetDocument(int oldLineCount); // after the lines were replaced wholesale
    void adoptLoadedLines(LineStore loaded, bool hasCR, TextEncoding encoding);
    void setEncoding(TextEncoding encoding);
    template <typename F> void notify(F &&call)
    {
        const auto observers = observers_; // an observer may remove itself while told
        for (auto *observer : observers) call(*observer);
    }

    LineStore lines_;
    std::uint64_t textGeneration_ = 0; // counts every change of the lines
    // The last display column found on a long UTF-8 line (LineColumns.h), reused while the text stays.
    static constexpr std::size_t kColumnCacheMinBytes = 4096;
    struct ColumnCache {
        std::uint64_t generation = ~std::uint64_t{0};
        int line = 0;
        CellCursor at;
    };
    mutable ColumnCache columnCache_;
    void keepColumnCacheOver(int first, const LineBatch &old, const LineBatch &written);
    UndoHistory history_;
    TextPos caret_;
    TextPos anchor_;
    TSynSelectionMode selectionMode_ = TSynSelectionMode::smNormal;
    bool insertMode_ = true;
    bool readOnly_ = false;
    bool modified_ = false;
    TLineBreakStyle lineBreakStyle_ = TLineBreakStyle::CRLF;
    TextEncoding encoding_ = TextEncoding::Windows1252;
    std::function<bool()> encodingQuestion_;
    std::array<std::optional<TextPos>, 10> bookmarks_{};
    TSynEditKeyStrokes keystrokes_;
    EditorClipboard *clipboard_ = nullptr;
    TSynCustomHighlighter *highlighter_ = nullptr;
    int scannedPrefix_ = 0; // lines [0, scannedPrefix_) hold valid start states
    int visibleLines_ = 30;
    int visibleColumns_ = 80;
    int topLine_ = 1;
    int leftColumn_ = 1;
    std::vector<EditorModelObserver *> observers_;
    int stepDepth_ = 0;
    UndoStep openStep_;
};

} // namespace qm

// The editor model's state: caret, selection, flags, bookmarks, view geometry, highlighter and observers.
#include "EditorModel.h"

#include "LineColumns.h"
#include "WordMotion.h"

#include <algorithm>

namespace qm {

// Starts from the default key table and an emptied undo history; every other field takes its
// in-class default.
EditorModel::EditorModel() : keystrokes_(defaultKeystrokes()) { history_.clear(); }

EditorModel::~EditorModel()
{
    // Unregisters so the highlighter stops calling back into this model; after
    // highlighterDestroyed() the pointer is null, so a highlighter that is already gone is not
    // called here.
    if (highlighter_) highlighter_->RemoveListener(this);
}

// ---- Lines ----

std::string_view EditorModel::line(int lineNumber) const
{
    // Line numbers are from 1 but the store counts from 0; any number outside 1..count, including
    // every number in an empty document, gives the empty view.
    if (lineNumber < 1 || lineNumber > lines_.count()) return {};
    return lines_.line(lineNumber - 1);
}

LineRun EditorModel::storedLinesAt(int lineNumber) const
{
    // Outside the document the run keeps the asked-for number as `first` and holds nothing.
    if (lineNumber < 1 || lineNumber > lines_.count()) return {lineNumber, {}, {}};
    LineRun run = lines_.runAt(lineNumber - 1);
    run.first += 1;
    return run;
}

int EditorModel::storedScanState(int lineNumber) const
{
    const int index = lineNumber - 1;
    if (!highlighter_ || index < 0 || index >= scannedPrefix_) return -1;
    return lines_.state(index);
}

int EditorModel::lineStartState(int lineNumber)
{
    // Extends the scanned prefix first, so the read below finds a valid state; it still gives -1
    // without a highlighter or for a line outside the document.
    scanThrough(lineNumber);
    return storedScanState(lineNumber);
}

int EditorModel::maxCaretColumn(int lineNumber) const
{
    // A line longer than the limit raises it to one past its last byte: a 2000-byte line allows
    // column 2001, a short line allows kMaxCaretColumn.
    return std::max(kMaxCaretColumn, static_cast<int>(line(lineNumber).size()) + 1);
}

// ---- Caret and selection ----

TextPos EditorModel::clampPos(TextPos pos) const
{
    pos.line = std::clamp(pos.line, 1, std::max(1, lines_.count()));
    pos.column = std::clamp(pos.column, 1, maxCaretColumn(pos.line));
    // Snaps the column back to the first byte of its character, so in UTF-8 the caret never stands
    // inside a multi-byte character.
    pos.column = characterStart(line(pos.line), pos.column, encoding_);
    return pos;
}

void EditorModel::setCaret(TextPos pos)
{
    pos = clampPos(pos);
    // Caret and anchor are the same place, which is what drops the selection.
    moveCaretTo(pos, pos);
}

// moveCaretTo takes the caret first and the anchor second, the reverse of this method's order.
void EditorModel::setSelection(TextPos anchor, TextPos caretEnd) { moveCaretTo(clampPos(caretEnd), clampPos(anchor)); }

// Keeps the caret and pulls the anchor onto it.
void EditorModel::clearSelection() { moveCaretTo(caret_, caret_); }

bool EditorModel::hasSelection() const
{
    if (anchor_ == caret_) return false;
    // A column selection of no width holds no text.
    if (selectionMode_ != TSynSelectionMode::smColumn) return true;
    // A column selection can span several lines and still have zero width; in Windows-1252 the
    // byte columns are compared directly.
    if (encoding_ == TextEncoding::Windows1252) return anchor_.column != caret_.column;
    // In UTF-8 the same cell can sit at different byte columns on different lines, so the widths
    // are compared in display columns.
    return displayColumn(anchor_) != displayColumn(caret_);
}

std::pair<int, int> EditorModel::columnSelectionSpan() const
{
    // Orders the ends whichever way the selection was made: anchor column 12 and caret column 5
    // give {5, 12}.
    return std::minmax(anchor_.column, caret_.column);
}

std::pair<int, int> EditorModel::columnSelectionCells() const
{
    return std::minmax(displayColumn(anchor_), displayColumn(caret_));
}

std::pair<int, int> EditorModel::columnSpanOnLine(int lineNumber) const
{
    if (encoding_ == TextEncoding::Windows1252) return columnSelectionSpan();
    const auto [first, last] = columnSelectionCells();
    const std::string_view text = line(lineNumber);
    // Maps the rectangle's cell edges back to byte columns on this one line, so each line gets its
    // own byte span.
    return {byteColumnOf(text, first, encoding_), byteColumnOf(text, last, encoding_)};
}

int EditorModel::displayColumn(TextPos pos) const
{
    const std::string_view text = line(pos.line);
    // Short lines and single-byte text are measured directly; only UTF-8 lines of
    // kColumnCacheMinBytes or more use the cache.
    if (encoding_ == TextEncoding::Windows1252 || text.size() < kColumnCacheMinBytes)
        return displayColumnOf(text, pos.column, encoding_);
    // The caret, its repaints and the scrolling ask about the same long line several times per key:
    // each answer continues from the last one while the text stays the same.
    ColumnCache &cache = columnCache_;
    const int bytesBefore = pos.column - 1;
    // The cached place stays usable only while both the text generation and the line are
    // unchanged; otherwise it restarts at the line's start.
    if (cache.generation != textGeneration_ || cache.line != pos.line) cache = ColumnCache{textGeneration_, pos.line, {}};
    // A target before the cached place steps back from it, or restarts at the line's start when
    // retreatCells returns nothing.
    if (bytesBefore < cache.at.byteIndex) cache.at = retreatCells(text, cache.at, bytesBefore).value_or(CellCursor{});
    cache.at = advanceCells(text, cache.at, bytesBefore);
    // Each byte column past the line's end counts as one more cell, and +1 makes the result count
    // from 1.
    return cache.at.cell + std::max(0, bytesBefore - static_cast<int>(text.size())) + 1;
}

std::optional<CellCursor> EditorModel::knownCell(int lineNumber) const
{
    // Only a cache from the current text generation on this same line describes this line.
    if (columnCache_.generation != textGeneration_ || columnCache_.line != lineNumber) return std::nullopt;
    return columnCache_.at;
}

TextPos EditorModel::positionAtDisplay(int lineNumber, int displayColumn) const
{
    return {lineNumber, byteColumnOf(line(lineNumber), displayColumn, encoding_)};
}

TextPos EditorModel::sameColumnOn(int lineNumber) const
{
    if (encoding_ == TextEncoding::Windows1252) return {lineNumber, caret_.column};
    // Only the lookup uses the clamped line; the returned position keeps the line number that was
    // asked for.
    const int target = std::clamp(lineNumber, 1, std::max(1, lines_.count()));
    return {lineNumber, positionAtDisplay(target, displayColumn(caret_)).column};
}

void EditorModel::setSelectionMode(TSynSelectionMode mode)
{
    if (mode == selectionMode_) return;
    selectionMode_ = mode;
    // Tests anchor_ != caret_ rather than hasSelection(), because a zero-width column selection
    // becomes a visible normal selection when the mode changes.
    if (anchor_ != caret_) {
        const TextPos b = selectionBegin();
        const TextPos e = selectionEnd();
        notify([&](EditorModelObserver &o) { o.selectionChanged(b.line, e.line); });
    }
}

std::string EditorModel::selectedText() const
{
    if (!hasSelection()) return {};
    const TextPos b = selectionBegin();
    const TextPos e = selectionEnd();
    const auto piece = [](std::string_view text, int fromColumn, int toColumn) {
        const auto size = static_cast<int>(text.size());
        // Both bounds are clamped to the line's length, so a range past the end gives the line's
        // tail or nothing.
        const int from = std::min(fromColumn - 1, size);
        const int to = std::min(toColumn - 1, size);
        return from < to ? text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from))
                         : std::string_view();
    };
    std::string text;
    switch (selectionMode_) {
    case TSynSelectionMode::smNormal:
        if (b.line == e.line) return std::string(piece(line(b.line), b.column, e.column));
        // maxCaretColumn + 1 always lies past the line's last byte, so the whole rest of the first
        // line is taken.
        text += piece(line(b.line), b.column, maxCaretColumn(b.line) + 1);
        text += "\r\n";
        {
            const std::string_view lastPiece = piece(line(e.line), 1, e.column);
            lines_.appendLines(text, b.line, e.line - b.line - 1, "\r\n", true, lastPiece.size());
            text += lastPiece;
        }
        break;
    case TSynSelectionMode::smColumn: {
        for (int l = b.line; l <= e.line; ++l) {
            if (l > b.line) text += "\r\n";
            const auto [first, last] = columnSpanOnLine(l);
            text += piece(line(l), first, last);
        }
        break;
    }
    case TSynSelectionMode::smLine: {
        // Index b.line - 1, counted from 0, is line b.line itself, and the end is clamped to the
        // last stored line.
        const int last = std::min(e.line, lines_.count());
        lines_.appendLines(text, b.line - 1, last - b.line + 1, "\r\n", true);
        break;
    }
    }
    return text;
}

void EditorModel::moveCaretTo(TextPos caret, TextPos anchor)
{
    const TextPos oldCaret = caret_;
    // The old selection is read before the fields change, so the repaint range below can cover
    // both the old and the new selection.
    const bool hadSelection = hasSelection();
    const TextPos oldBegin = selectionBegin();
    const TextPos oldEnd = selectionEnd();
    caret_ = caret;
    anchor_ = anchor;
    const bool hasNow = hasSelection();

    if (oldCaret != caret_) notify([&](EditorModelObserver &o) { o.caretMoved(oldCaret, caret_); });
    if (hadSelection || hasNow) {
        const TextPos b = selectionBegin();
        const TextPos e = selectionEnd();
        if (hadSelection != hasNow || b != oldBegin || e != oldEnd) {
            const int first = hadSelection ? (hasNow ? std::min(oldBegin.line, b.line) : oldBegin.line) : b.line;
            const int last = hadSelection ? (hasNow ? std::max(oldEnd.line, e.line) : oldEnd.line) : e.line;
            notify([&](EditorModelObserver &o) { o.selectionChanged(first, last); });
        }
    }
    ensureCaretVisible();
}

void EditorModel::restoreSelectionState(const SelectionState &state)
{
    // The mode is set first, so hasSelection() inside moveCaretTo judges the restored positions in
    // the restored mode.
    setSelectionMode(state.mode);
    moveCaretTo(clampPos(state.caret), clampPos(state.anchor));
}

// ---- Modes and flags ----

void EditorModel::setInsertMode(bool on)
{
    if (on == insertMode_) return;
    insertMode_ = on;
    notify([&](EditorModelObserver &o) { o.insertModeChanged(on); });
}

void EditorModel::setModified(bool value)
{
    if (value) history_.markUnsaved();
    else history_.markSaved();
    // The flag is derived from the history, so undoing back to the save point clears it as well.
    updateModified();
}

void EditorModel::updateModified()
{
    const bool now = !history_.atSavePoint();
    // Observers are told only when the flag actually flips.
    if (now == modified_) return;
    modified_ = now;
    notify([&](EditorModelObserver &o) { o.modifiedChanged(now); });
}

// ---- Bookmarks ----

std::optional<TextPos> EditorModel::bookmark(int n) const
{
    if (n < 0 || n > 9) return std::nullopt;
    // Slots 0 to 9 exist; an out-of-range number and an unset slot both give an empty optional.
    return bookmarks_[static_cast<std::size_t>(n)];
}

void EditorModel::setBookmark(int n, TextPos pos)
{
    if (n < 0 || n > 9) return;
    bookmarks_[static_cast<std::size_t>(n)] = clampPos(pos);
    notify([](EditorModelObserver &o) { o.bookmarksChanged(); });
}

void EditorModel::clearBookmark(int n)
{
    // Clearing a slot that is already empty tells nobody.
    if (n < 0 || n > 9 || !bookmarks_[static_cast<std::size_t>(n)]) return;
    bookmarks_[static_cast<std::size_t>(n)].reset();
    notify([](EditorModelObserver &o) { o.bookmarksChanged(); });
}

// ---- Highlighter ----

void EditorModel::setHighlighter(TSynCustomHighlighter *highlighter)
{
    if (highlighter == highlighter_) return;
    if (highlighter_) highlighter_->RemoveListener(this);
    highlighter_ = highlighter;
    if (highlighter_) highlighter_->AddListener(this);
    // Every stored state belongs to the old highlighter; they are rebuilt on demand.
    scannedPrefix_ = 0;
    notify([](EditorModelObserver &o) { o.highlighterLookChanged(); });
}

TSynIdentChars EditorModel::wordCharacters() const
{
    TSynIdentChars chars = highlighter_ ? highlighter_->IdentifierCharacterSet() : defaultWordCharacters();
    // Every byte of a UTF-8 character is 0x80 or above: taking them all as word bytes keeps word
    // steps between characters, and makes letters of other scripts word characters.
    if (encoding_ == TextEncoding::Utf8)
        for (std::size_t b = 0x80; b < chars.size(); ++b) chars.set(b);
    return chars;
}

void EditorModel::highlightChanged()
{
    notify([](EditorModelObserver &o) { o.highlighterLookChanged(); });
}

void EditorModel::highlighterDestroyed()
{
    // The highlighter is going away: forget it without calling it again.
    highlighter_ = nullptr;
    scannedPrefix_ = 0;
    notify([](EditorModelObserver &o) { o.highlighterLookChanged(); });
}

// ---- View geometry ----

void EditorModel::setVisibleLineCount(int lines)
{
    // At least 1, so paging and the caret-visibility arithmetic always work on a view of at least
    // one line.
    visibleLines_ = std::max(1, lines);
    ensureCaretVisible();
}

void EditorModel::setVisibleColumnCount(int columns)
{
    visibleColumns_ = std::max(1, columns);
    ensureCaretVisible();
}

void EditorModel::setTopLine(int line)
{
    line = std::clamp(line, 1, std::max(1, lines_.count() - visibleLines_ + 1));
    if (line == topLine_) return;
    topLine_ = line;
    notify([&](EditorModelObserver &o) { o.topLineChanged(line); });
}

void EditorModel::setLeftColumn(int column)
{
    column = std::max(1, column);
    if (column == leftColumn_) return;
    leftColumn_ = column;
    notify([&](EditorModelObserver &o) { o.leftColumnChanged(column); });
}

void EditorModel::ensureCaretVisible()
{
    if (caret_.line < topLine_) setTopLine(caret_.line);
    else if (caret_.line > topLine_ + visibleLines_ - 1) setTopLine(caret_.line - visibleLines_ + 1);
    // The view scrolls by display columns, so a tab before the caret counts as the columns it shows.
    // Sideways it jumps a quarter of the view past the caret, so typing at the edge scrolls once
    // every few characters instead of at every one (never past the scroll range unless the caret needs it).
    const int shownColumn = displayColumn(caret_);
    const int jump = visibleColumns_ / 4;
    if (shownColumn < leftColumn_) {
        // Past the left edge the view jumps a further quarter left; a negative result, such as 10
        // - 20, is raised to 1 by setLeftColumn.
        setLeftColumn(shownColumn - jump);
    } else if (shownColumn > leftColumn_ + visibleColumns_ - 1) {
        const int justEnough = shownColumn - visibleColumns_ + 1;
        const int lastLeftColumn = kMaxCaretColumn - visibleColumns_ + 1;
        // With 80 columns visible, left column 1 and the caret shown at 81: justEnough is 2 and
        // the jump makes it 22, unless that passes lastLeftColumn; it never goes below justEnough.
        setLeftColumn(std::max(justEnough, std::min(justEnough + jump, lastLeftColumn)));
    }
}

// ---- Observers ----

void EditorModel::addObserver(EditorModelObserver *observer)
{
    // Adding an observer that is already registered does nothing, so it is never told twice.
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void EditorModel::removeObserver(EditorModelObserver *observer)
{
    // Removes every copy of the pointer; because notify() walks a copy of the list, an observer
    // may remove itself from inside a notification.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

} // namespace qm

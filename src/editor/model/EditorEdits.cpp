// The edit gateways every text change passes, undo and redo, the text replacement, clipboard blocks and whole-document loads.
#include "EditorModel.h"

#include "EditStep.h"
#include "FileBytes.h"
#include "FileLineSplitter.h"
#include "LineColumns.h"
#include "platform/StringList.h"

#include <algorithm>

namespace qm {

namespace {

// Every byte up to 32 counts as blank, so tabs and other control bytes are trimmed along with
// spaces.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Returns the prefix before the trailing blanks: "ab \t" gives "ab", and an all-blank line gives
// an empty view.
std::string_view trimTrailingBlanks(std::string_view text)
{
    std::size_t n = text.size();
    while (n > 0 && isBlank(text[n - 1])) --n;
    return text.substr(0, n);
}

// Pads with spaces until byte column `column` exists, so text can be cut or inserted there: "ab"
// with column 5 becomes "ab  ", whose index 4 is column 5. Longer text comes back unchanged.
std::string padded(std::string_view text, int column)
{
    std::string out(text);
    if (static_cast<int>(out.size()) < column - 1) out.resize(static_cast<std::size_t>(column - 1), ' ');
    return out;
}

} // namespace

// ---- Steps ----

void EditorModel::beginStep()
{
    // Steps nest: only the outermost begin opens a fresh step and records the selection that undo
    // returns to.
    if (stepDepth_++ == 0) {
        openStep_ = UndoStep{};
        openStep_.before = selectionState();
    }
}

void EditorModel::endStep()
{
    // Only the outermost end closes the step. A step with no line swaps and no encoding switch is
    // dropped rather than recorded, so a command that changed nothing leaves no undo entry.
    if (--stepDepth_ > 0) return;
    if (openStep_.swaps.empty() && !openStep_.encodingSwitch) return;
    openStep_.after = selectionState();
    history_.record(std::move(openStep_));
    openStep_ = UndoStep{};
    updateModified();
}

// ---- Gateways ----

void EditorModel::replaceLines(int first, int oldCount, const LineBatch &newLines)
{
    // The gateway for ordinary edits: every new line loses its trailing blanks before it is
    // written, so a caret column returned by a caller can lie past the stored line end.
    LineBatch written;
    written.reserve(static_cast<std::size_t>(newLines.count()), newLines.byteCount());
    for (int i = 0; i < newLines.count(); ++i) written.append(trimTrailingBlanks(newLines.line(i)));
    writeLines(first, oldCount, written);
}

void EditorModel::writeLines(int first, int oldCount, const LineBatch &written)
{
    // A write that leaves the lines as they were is no change: no undo step, no modified flag.
    if (oldCount == written.count()) {
        // Lines are compared only when the counts match, and the loop stops at the first
        // difference.
        bool same = true;
        for (int i = 0; i < oldCount && same; ++i) same = lines_.line(first + i) == written.line(i);
        if (same) return;
    }

    // The step nests inside the caller's step when there is one; otherwise this write becomes its
    // own undo step. The swap keeps the replaced lines so undo can splice them back.
    EditStep step(*this);
    LineBatch old = spliceLines(first, oldCount, written);
    openStep_.swaps.push_back(LineSwap{first, written.count(), std::move(old)});
}

void EditorModel::keepColumnCacheOver(int first, const LineBatch &old, const LineBatch &written)
{
    // An edit of one long line after the cached place leaves the cells before it as they were, so the
    // next question about the line goes on from there instead of walking it from its start again.
    ColumnCache &cache = columnCache_;
    // The cache must be current and on the edited line (its line is 1-based, first is 0-based),
    // and the edit must replace one line with one line.
    if (cache.generation != textGeneration_ || cache.line != first + 1 || old.count() != 1 || written.count() != 1) return;
    const std::string_view before = old.line(0);
    const std::string_view after = written.line(0);
    const auto kept = static_cast<std::size_t>(cache.at.byteIndex);
    // The cache is kept only if the bytes before its index are the same in both texts: with a
    // cached index of 10 and an edit at byte 20, the first 10 bytes match and the cache survives.
    if (kept > before.size() || kept > after.size() || before.substr(0, kept) != after.substr(0, kept)) return;
    // Set one ahead because spliceLines increments textGeneration_ right after this call, which
    // brings the cache back in step; calling this after the increment would leave the cache stale.
    cache.generation = textGeneration_ + 1;
}

// Low-level splice with no trimming, no sameness check and no undo record; callers push the
// returned old lines into the open step themselves. It keeps scan states, the column cache and
// bookmarks in step and tells observers.
LineBatch EditorModel::spliceLines(int first, int oldCount, const LineBatch &newLines)
{
    const int newCount = newLines.count();
    // The first line's start state depends only on the lines above it, so it survives the splice
    // when the line is rewritten rather than inserted or removed.
    const bool keepsFirstState = oldCount > 0 && newCount > 0 && first < scannedPrefix_;
    const int firstState = keepsFirstState ? lines_.state(first) : -1;

    LineBatch old = lines_.replace(first, oldCount, newLines);
    keepColumnCacheOver(first, old, newLines);
    ++textGeneration_;
    // Puts the saved start state back on the rewritten first line once the replace is done.
    if (keepsFirstState) lines_.setState(first, firstState);

    // Bookmarks follow their lines; one on a removed line goes to the last line written in its
    // place, or away when nothing was written.
    const int delta = newCount - oldCount;
    bool bookmarksMoved = false;
    for (auto &mark : bookmarks_) {
        if (!mark) continue;
        const int index = mark->line - 1;
        if (index < first) continue;
        if (index >= first + oldCount) mark->line += delta;
        else if (index - first >= newCount) {
            if (newCount > 0) mark->line = first + newCount;
            else mark.reset();
        } else continue;
        bookmarksMoved = true;
    }

    // Scan states first, so an observer that paints from its notification sees valid states.
    const auto restyled = rescanAfterSplice(first, oldCount, newCount);

    // Lines up to the shorter count are reported as changed, the rest as inserted or deleted after
    // them: 3 old lines for 5 new at first 0 give linesChanged(1, 3), then linesInserted(4, 2).
    const int common = std::min(oldCount, newCount);
    if (oldCount == 1 && newCount == 1) {
        const std::string_view before = old.line(0);
        const std::string_view after = lines_.line(first);
        // The length of the common byte prefix gives the first changed column: "abcd" becoming
        // "abXd" reports column 3.
        const auto unchanged = std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin();
        notify([&](EditorModelObserver &o) { o.lineTextChanged(first + 1, static_cast<int>(unchanged) + 1); });
    } else if (common > 0) {
        notify([&](EditorModelObserver &o) { o.linesChanged(first + 1, first + common); });
    }
    if (delta > 0) notify([&](EditorModelObserver &o) { o.linesInserted(first + common + 1, delta); });
    if (delta < 0) notify([&](EditorModelObserver &o) { o.linesDeleted(first + common + 1, -delta); });
    if (restyled) notify([&](EditorModelObserver &o) { o.linesRestyled(restyled->first, restyled->second); });
    if (bookmarksMoved) notify([](EditorModelObserver &o) { o.bookmarksChanged(); });
    if (delta < 0) setTopLine(topLine_); // re-clamp to the shorter text
    return old;
}

TextPos EditorModel::insertText(TextPos at, std::string_view text)
{
    const int index = at.line - 1;
    // A position below the text inserts a new line instead of replacing one, and a column past the
    // line end is reached by padding.
    const bool lineExists = index < lines_.count();
    const std::string current = padded(lineExists ? lines_.line(index) : std::string_view(), at.column);
    const auto cut = static_cast<std::size_t>(at.column - 1);
    const std::string_view before = std::string_view(current).substr(0, cut);
    const std::string_view after = std::string_view(current).substr(cut);

    const LineBatch pieces = splitInsertedText(text);
    LineBatch lines;
    const int n = pieces.count();
    // With one piece the text goes inside the line. With more, the first piece ends the caret's
    // line, the middle pieces are whole lines, and the last piece starts the line that carries the
    // rest. Example: "xy\nz" at (3,5) in "abcdefg" gives "abcdxy" and "zefg" and returns (4,2).
    if (n == 1) {
        lines.append(std::string(before) + std::string(pieces.line(0)) + std::string(after));
    } else {
        lines.append(std::string(before) + std::string(pieces.line(0)));
        for (int i = 1; i < n - 1; ++i) lines.append(pieces.line(i));
        lines.append(std::string(pieces.line(n - 1)) + std::string(after));
    }
    replaceLines(index, lineExists ? 1 : 0, lines);
    if (n == 1) return {at.line, at.column + static_cast<int>(pieces.line(0).size())};
    return {at.line + n - 1, static_cast<int>(pieces.line(n - 1).size()) + 1};
}

TextPos EditorModel::insertColumnBlock(TextPos at, std::string_view text)
{
    const LineBatch pieces = splitInsertedText(text);
    const int first = at.line - 1;
    const int existing = std::clamp(lines_.count() - first, 0, pieces.count());
    // The block keeps to one display column; in Windows-1252 that is the same byte column on every line.
    const int cell = displayColumn(at);
    LineBatch lines;
    int lastColumn = at.column;
    for (int i = 0; i < pieces.count(); ++i) {
        const std::string_view original = i < existing ? lines_.line(first + i) : std::string_view();
        // In UTF-8 each line looks up the byte column shown at the same cell, since the bytes
        // before that cell differ from line to line.
        const int column = encoding_ == TextEncoding::Windows1252 ? at.column : byteColumnOf(original, cell, encoding_);
        std::string current = padded(original, column);
        current.insert(static_cast<std::size_t>(column - 1), pieces.line(i));
        lines.append(current);
        lastColumn = column;
    }
    replaceLines(first, existing, lines);
    // The end lies after the last piece on the last line, at that line's own byte column.
    return {at.line + pieces.count() - 1, lastColumn + static_cast<int>(pieces.last().size())};
}

void EditorModel::deleteRange(TextPos from, TextPos to)
{
    // An empty or reversed range, or one that starts below the text, deletes nothing; an end below
    // the text is pulled up to the last line.
    if (!(from < to) || from.line > lines_.count()) return;
    to.line = std::min(to.line, lines_.count());
    const std::string_view head = line(from.line);
    const std::string_view tail = line(to.line);
    const auto headKeep = std::min(head.size(), static_cast<std::size_t>(from.column - 1));
    const auto tailFrom = std::min(tail.size(), static_cast<std::size_t>(to.column - 1));
    LineBatch joined;
    joined.append(std::string(head.substr(0, headKeep)) + std::string(tail.substr(tailFrom)));
    replaceLines(from.line - 1, to.line - from.line + 1, joined);
}

// Removes the selected text without opening a step or moving the caret, and returns where the
// caret should go; callers wrap the call in a step.
TextPos EditorModel::deleteSelection()
{
    const TextPos b = selectionBegin();
    const TextPos e = selectionEnd();
    switch (selectionMode_) {
    case TSynSelectionMode::smNormal:
        deleteRange(b, e);
        return b;
    case TSynSelectionMode::smColumn: {
        // Each line's span is 1-based with its end excluded (bytes spanFirst-1 up to spanLast-1
        // are erased); the caret goes to the start of the first line's span.
        const int firstColumn = columnSpanOnLine(b.line).first;
        const int last = std::min(e.line, lines_.count());
        LineBatch lines;
        for (int l = b.line; l <= last; ++l) {
            const auto [spanFirst, spanLast] = columnSpanOnLine(l);
            std::string text(line(l));
            const auto from = std::min(text.size(), static_cast<std::size_t>(spanFirst - 1));
            const auto to = std::min(text.size(), static_cast<std::size_t>(spanLast - 1));
            text.erase(from, to - from);
            lines.append(text);
        }
        replaceLines(b.line - 1, last - b.line + 1, lines);
        return {b.line, firstColumn};
    }
    case TSynSelectionMode::smLine: {
        const int last = std::min(e.line, lines_.count());
        replaceLines(b.line - 1, last - b.line + 1, LineBatch{});
        // Clamped because the line at b may no longer exist once the last lines are gone.
        return clampPos({b.line, 1});
    }
    }
    // Reached only for a mode value outside the three cases.
    return b;
}

// A 1-based entry that refuses read-only documents and, like every replaceLines call, trims
// trailing blanks.
void EditorModel::rewriteLines(int firstLine, int count, const LineBatch &lines)
{
    if (readOnly_) return;
    replaceLines(firstLine - 1, count, lines);
}

// ---- Undo and redo ----

void EditorModel::applySwaps(UndoStep &step, bool backwards)
{
    // Each swap exchanges what it holds with what is in the document, so one record serves both
    // undo and redo. Example: {first 2, countInDoc 1, three lines} splices the three lines over
    // the one and becomes {2, 3, that one line}.
    const auto swapOne = [this](LineSwap &swap) {
        const int count = swap.otherLines.count();
        swap.otherLines = spliceLines(swap.first, swap.countInDoc, swap.otherLines);
        swap.countInDoc = count;
    };
    // Undo walks the swaps in reverse because each later swap was recorded against the text the
    // earlier ones left.
    if (backwards) std::for_each(step.swaps.rbegin(), step.swaps.rend(), swapOne);
    else std::for_each(step.swaps.begin(), step.swaps.end(), swapOne);
}

void EditorModel::undo()
{
    if (readOnly_ || !history_.canUndo()) return;
    UndoStep step = history_.takeUndo();
    applySwaps(step, true);
    // After the lines, the encoding returns to the pair's first value and the selection to its
    // state before the step; the step then moves to the redo list.
    if (step.encodingSwitch) setEncoding(step.encodingSwitch->first);
    restoreSelectionState(step.before);
    history_.pushRedo(std::move(step));
    updateModified();
}

void EditorModel::redo()
{
    if (readOnly_ || !history_.canRedo()) return;
    UndoStep step = history_.takeRedo();
    applySwaps(step, false);
    if (step.encodingSwitch) setEncoding(step.encodingSwitch->second);
    restoreSelectionState(step.after);
    history_.pushUndo(std::move(step));
    updateModified();
}

// ---- Text replacement and clipboard ----

void EditorModel::replaceSelection(std::string_view text)
{
    if (readOnly_) return;
    EditStep step(*this);
    // One undo step covers both deleting the selection and inserting the text.
    const TextPos at = hasSelection() ? deleteSelection() : caret_;
    const TextPos end = insertText(at, text);
    moveCaretTo(end, end);
}

std::optional<ClipboardEntries> EditorModel::copySelection() const
{
    if (!hasSelection()) return std::nullopt;
    ClipboardEntries entries = makeClipboardEntries(selectedText(), selectionMode_);
    // The entries carry the document's encoding so a paste elsewhere can convert the bytes.
    entries.encoding = encoding_;
    return entries;
}

std::optional<ClipboardEntries> EditorModel::cutSelection()
{
    if (readOnly_) return std::nullopt;
    // The entries are built before the selection is deleted, and nothing is returned without a
    // selection.
    auto entries = copySelection();
    if (!entries) return std::nullopt;
    EditStep step(*this);
    const TextPos at = deleteSelection();
    moveCaretTo(at, at);
    return entries;
}

void EditorModel::paste(const ClipboardText &content)
{
    if (readOnly_) return;
    // Converting before the step opens makes a switch of the document to UTF-8 an undo step of its
    // own, apart from the paste. A declined switch, or text that still cannot be stored, pastes
    // nothing.
    const std::optional<std::string> text = textForDocument(content.text, content.encoding);
    if (!text) return;
    EditStep step(*this);
    const TextPos at = hasSelection() ? deleteSelection() : caret_;
    TextPos end;
    switch (content.mode) {
    case TSynSelectionMode::smNormal: end = insertText(at, *text); break;
    case TSynSelectionMode::smColumn: end = insertColumnBlock(at, *text); break;
    // Line mode pastes at column 1 of the caret's line, whatever the caret's column.
    case TSynSelectionMode::smLine: end = insertText({at.line, 1}, *text); break;
    }
    end = clampPos(end);
    moveCaretTo(end, end);
}

// ---- Encoding ----

void EditorModel::setEncoding(TextEncoding encoding)
{
    // Setting the same encoding again changes nothing and tells no observer.
    if (encoding == encoding_) return;
    encoding_ = encoding;
    ++textGeneration_; // the same bytes stand for other columns now
    notify([](EditorModelObserver &o) { o.encodingChanged(); });
}

std::optional<std::string> EditorModel::textForDocument(std::string_view text, TextEncoding textEncoding)
{
    // convertText gives none when the document's encoding cannot hold the text; only then is the
    // callback asked about switching.
    if (auto converted = convertText(text, textEncoding, encoding_)) return converted;
    // Windows-1252 cannot store the text; only a document turned UTF-8 can take it.
    if (readOnly_ || !encodingQuestion_ || !encodingQuestion_()) return std::nullopt;
    convertToUtf8();
    return convertText(text, textEncoding, encoding_);
}

bool EditorModel::convertToUtf8()
{
    if (readOnly_ || encoding_ == TextEncoding::Utf8) return false;
    const auto hasHighByte = [](std::string_view text) {
        return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    // A position keeps its place in the text: the bytes before it grow as they are re-encoded.
    const auto converted = [this](TextPos pos) {
        const std::string_view text = line(pos.line);
        const auto before = std::min(text.size(), static_cast<std::size_t>(pos.column - 1));
        // Example: in "café x" with the caret before x, the five bytes before it grow to six in
        // UTF-8, so column 6 becomes 7.
        const int grown = static_cast<int>(windows1252ToUtf8(text.substr(0, before)).size() - before);
        return TextPos{pos.line, pos.column + grown};
    };
    // Caret and anchor are worked out from the Windows-1252 bytes before any line is rewritten.
    const TextPos caret = converted(caret_);
    const TextPos anchor = converted(anchor_);

    EditStep step(*this);
    // Only lines that hold such bytes are rewritten, in runs, and not trimmed: every other byte stays.
    const auto writeRun = [this](int first, const LineBatch &run) {
        // Consecutive lines with high bytes form one run, and each run becomes one swap;
        // spliceLines is used directly, so the sameness check and trimming are skipped.
        LineBatch old = spliceLines(first, run.count(), run);
        openStep_.swaps.push_back(LineSwap{first, run.count(), std::move(old)});
    };
    LineBatch run;
    int runFirst = 0;
    for (int index = 0; index < lines_.count(); ++index) {
        const std::string_view text = lines_.line(index);
        if (hasHighByte(text)) {
            if (run.count() == 0) runFirst = index;
            run.append(windows1252ToUtf8(text));
            continue;
        }
        if (run.count() > 0) writeRun(runFirst, run);
        run = LineBatch{};
    }
    if (run.count() > 0) writeRun(runFirst, run);
    // Recorded in the step so undo restores Windows-1252 and redo UTF-8 together with the lines.
    openStep_.encodingSwitch = std::pair{TextEncoding::Windows1252, TextEncoding::Utf8};
    setEncoding(TextEncoding::Utf8);
    moveCaretTo(caret, anchor);
    return true;
}

void EditorModel::rewriteLinesAsIs(int firstLine, const LineBatch &lines, TextPos anchor, TextPos caretEnd)
{
    // firstLine is 1-based and must name an existing line.
    if (readOnly_ || firstLine < 1 || firstLine > lines_.count()) return;
    // Given lines past the end of the text are dropped: with 5 lines, firstLine 4 and three given
    // lines, only two are written.
    const int count = std::min(lines.count(), lines_.count() - firstLine + 1);
    EditStep step(*this);
    if (count == lines.count()) {
        // writeLines keeps trailing blanks and skips a write that changes nothing.
        writeLines(firstLine - 1, count, lines);
    } else {
        LineBatch inside;
        for (int i = 0; i < count; ++i) inside.append(lines.line(i));
        writeLines(firstLine - 1, count, inside);
    }
    if (openStep_.swaps.empty()) return; // nothing changed: the selection stays too
    moveCaretTo(clampPos(caretEnd), clampPos(anchor));
}

// ---- Whole document ----

void EditorModel::resetDocument(int oldCount)
{
    // A new document starts with no history, no bookmarks and no scanned lines; observers hear
    // that all old lines were deleted and all new ones inserted.
    history_.clear();
    bookmarks_ = {};
    scannedPrefix_ = 0;
    const int newCount = lines_.count();
    if (oldCount > 0) notify([&](EditorModelObserver &o) { o.linesDeleted(1, oldCount); });
    if (newCount > 0) notify([&](EditorModelObserver &o) { o.linesInserted(1, newCount); });
    notify([](EditorModelObserver &o) { o.bookmarksChanged(); });
    moveCaretTo({1, 1}, {1, 1});
    setTopLine(1);
    setLeftColumn(1);
    updateModified();
}

void EditorModel::clear()
{
    const int oldCount = lines_.count();
    lines_.clear();
    ++textGeneration_;
    setEncoding(TextEncoding::Windows1252);
    resetDocument(oldCount);
}

void EditorModel::adoptLoadedLines(LineStore loaded, bool hasCR, TextEncoding encoding)
{
    const int oldCount = lines_.count();
    lines_ = std::move(loaded);
    ++textGeneration_;
    // One CR anywhere in the loaded text makes the whole document save with CR LF.
    lineBreakStyle_ = hasCR ? TLineBreakStyle::CRLF : TLineBreakStyle::LF;
    setEncoding(encoding);
    resetDocument(oldCount);
}

namespace {

TextEncoding chosenEncoding(const Utf8Validator &validator, std::optional<TextEncoding> asked, const std::string &what)
{
    // With no encoding asked, the bytes decide it. An asked UTF-8 must validate, while an asked
    // Windows-1252 is taken as it is.
    if (!asked) return detectedEncoding(validator);
    if (*asked == TextEncoding::Utf8 && !validator.valid()) throw EFileError(what + " is not valid UTF-8");
    return *asked;
}

} // namespace

void EditorModel::loadFromBytes(std::string_view bytes, std::optional<TextEncoding> encoding)
{
    Utf8Validator validator;
    validator.feed(bytes);
    // The encoding is chosen before the lines are split, so a throw leaves the document untouched.
    const TextEncoding chosen = chosenEncoding(validator, encoding, "The text");
    LineStore loaded;
    const bool hasCR = loaded.assignFileBytes(bytes);
    adoptLoadedLines(std::move(loaded), hasCR, chosen);
}

std::string EditorModel::joinedLines() const
{
    std::string text;
    lines_.appendLines(text, 0, lines_.count(), "\n", true);
    return text;
}

std::string EditorModel::saveToBytes() const
{
    std::string bytes;
    // Saves with the line break style set at load.
    lines_.appendText(bytes, lineBreakStyle_ == TLineBreakStyle::CRLF ? "\r\n" : "\n");
    return bytes;
}

void EditorModel::loadFromFile(const std::string &path, std::size_t chunkBytes, std::optional<TextEncoding> encoding)
{
    // The lines go to a store of their own: a file that fails halfway leaves the editor as it was.
    LineStore loaded;
    FileLineSplitter splitter(loaded);
    Utf8Validator validator; // the encoding is found in the same pass over the pieces
    readScriptFileInChunks(path, chunkBytes, [&](std::string_view piece) {
        validator.feed(piece);
        splitter.feed(piece);
    });
    const bool hasCR = splitter.finish();
    // The lines are adopted only after the whole file has been read and the encoding chosen.
    adoptLoadedLines(std::move(loaded), hasCR, chosenEncoding(validator, encoding, path));
}

void EditorModel::saveToFile(const std::string &path) const { writeFileAtomically(path, saveToBytes()); }

} // namespace qm

// What each editor command does: caret movements, typing, deletions, line breaks, block indent, bookmarks, brackets.
#include "EditStep.h"
#include "LineColumns.h"
#include "TabExpansion.h"
#include "WordMotion.h"

#include <algorithm>

namespace qm {

namespace {

using C = TSynEditorCommand;

// Block indent and unindent shift lines by this many columns.
constexpr int kBlockIndent = 2;

// Byte length as int; the columns in this file count bytes, not characters.
int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

bool isIndentChar(char c) { return c == ' ' || c == '\t'; }

// The run of spaces and tabs at the line start.
std::string_view leadingIndent(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && isIndentChar(text[n])) ++n;
    return text.substr(0, n);
}

// Relies on each range of the enum being contiguous.
bool inRange(C command, C first, C last)
{
    return static_cast<int>(command) >= static_cast<int>(first) && static_cast<int>(command) <= static_cast<int>(last);
}

// The commands a read-only editor refuses. Shift+Tab only moves the caret back to a tab stop.
bool changesText(C command)
{
    // Undo and redo count as changes; copy and every movement stay allowed.
    switch (command) {
    case C::ecCut: case C::ecPaste:
    case C::ecDeleteChar: case C::ecDeleteLastChar: case C::ecDeleteLastWord: case C::ecDeleteWord:
    case C::ecDeleteLine: case C::ecDeleteEOL:
    case C::ecLineBreak: case C::ecInsertLine:
    case C::ecBlockIndent: case C::ecBlockUnindent:
    case C::ecTab: case C::ecChar:
    case C::ecUndo: case C::ecRedo:
        return true;
    default:
        return false;
    }
}

} // namespace

bool EditorModel::keyDown(TShortCut shortcut)
{
    // Returns false for an unbound shortcut, so the caller can handle the key itself.
    const auto command = keystrokes_.find(shortcut);
    if (!command) return false;
    execute(*command);
    return true;
}

void EditorModel::execute(TSynEditorCommand command, char ch)
{
    // A read-only editor drops text-changing commands first; ch is read only by ecChar.
    if (readOnly_ && changesText(command)) return;
    const TextPos at = caret_;
    const int len = lengthOf(line(at.line));
    const int last = std::max(1, lineCount());
    switch (command) {
    case C::ecNone: break;
    case C::ecLeft: case C::ecSelLeft:
        // Left and right step over a whole character, which in UTF-8 can be several bytes.
        moveCaret({at.line, previousCharacterColumn(line(at.line), at.column, encoding_)}, command == C::ecSelLeft);
        break;
    case C::ecRight: case C::ecSelRight:
        moveCaret({at.line, nextCharacterColumn(line(at.line), at.column, encoding_)}, command == C::ecSelRight);
        break;
    case C::ecUp: case C::ecSelUp: moveCaret(sameColumnOn(at.line - 1), command == C::ecSelUp); break;
    case C::ecDown: case C::ecSelDown: moveCaret(sameColumnOn(at.line + 1), command == C::ecSelDown); break;
    case C::ecWordLeft: case C::ecSelWordLeft: moveCaret(wordLeftOf(at), command == C::ecSelWordLeft); break;
    case C::ecWordRight: case C::ecSelWordRight: moveCaret(wordRightOf(at), command == C::ecSelWordRight); break;
    case C::ecPageUp: case C::ecSelPageUp: pageMove(-1, command == C::ecSelPageUp); break;
    case C::ecPageDown: case C::ecSelPageDown: pageMove(1, command == C::ecSelPageDown); break;
    case C::ecPageTop: case C::ecSelPageTop: moveCaret(sameColumnOn(topLine_), command == C::ecSelPageTop); break;
    case C::ecPageBottom: case C::ecSelPageBottom:
        // Page bottom is the last visible line, or the last line when the text ends sooner.
        moveCaret(sameColumnOn(std::min(topLine_ + visibleLines_ - 1, last)), command == C::ecSelPageBottom);
        break;
    case C::ecLineStart: case C::ecSelLineStart: moveCaret({at.line, 1}, command == C::ecSelLineStart); break;
    // Line end is the column after the last byte.
    case C::ecLineEnd: case C::ecSelLineEnd: moveCaret({at.line, len + 1}, command == C::ecSelLineEnd); break;
    case C::ecEditorTop: case C::ecSelEditorTop: moveCaret({1, 1}, command == C::ecSelEditorTop); break;
    case C::ecEditorBottom: case C::ecSelEditorBottom:
        moveCaret({last, lengthOf(line(last)) + 1}, command == C::ecSelEditorBottom);
        break;
    case C::ecScrollUp: scrollBy(-1); break;
    case C::ecScrollDown: scrollBy(1); break;
    case C::ecToggleMode: setInsertMode(!insertMode_); break;
    case C::ecNormalSelect: setSelectionMode(TSynSelectionMode::smNormal); break;
    case C::ecColumnSelect: setSelectionMode(TSynSelectionMode::smColumn); break;
    case C::ecLineSelect: setSelectionMode(TSynSelectionMode::smLine); break;
    case C::ecCopy:
        // copySelection gives entries whenever there is a selection, so dereferencing after the
        // check is sound.
        if (clipboard_ && hasSelection()) clipboard_->put(*copySelection());
        break;
    case C::ecCut:
        // The entries reach the clipboard before the text goes, so a refused clipboard loses nothing.
        if (clipboard_ && hasSelection()) {
            clipboard_->put(*copySelection());
            cutSelection();
        }
        break;
    case C::ecPaste:
        if (clipboard_) {
            // Nothing is pasted when the clipboard holds no text.
            if (const auto content = clipboard_->take()) paste(*content);
        }
        break;
    case C::ecDeleteChar: deleteChar(); break;
    case C::ecDeleteLastChar: deleteLastChar(); break;
    case C::ecDeleteLastWord: deleteLastWord(); break;
    case C::ecDeleteWord: deleteWord(); break;
    case C::ecDeleteLine: deleteLine(); break;
    case C::ecDeleteEOL: deleteToLineEnd(); break;
    case C::ecLineBreak: lineBreak(true); break;
    case C::ecInsertLine: lineBreak(false); break;
    case C::ecBlockIndent: blockIndent(true); break;
    case C::ecBlockUnindent: blockIndent(false); break;
    case C::ecTab: tab(false); break;
    case C::ecShiftTab: tab(true); break;
    // The single byte passed with the command is typed as the character.
    case C::ecChar: typeCharacter(std::string_view(&ch, 1)); break;
    case C::ecUndo: undo(); break;
    case C::ecRedo: redo(); break;
    case C::ecSelectAll: selectAll(); break;
    case C::ecMatchBracket: matchBracket(); break;
    default:
        // Marker n is the command's offset from the first command of its range, 0 to 9.
        if (inRange(command, C::ecGotoMarker0, C::ecGotoMarker9))
            gotoBookmark(static_cast<int>(command) - static_cast<int>(C::ecGotoMarker0));
        else if (inRange(command, C::ecSetMarker0, C::ecSetMarker9))
            toggleBookmark(static_cast<int>(command) - static_cast<int>(C::ecSetMarker0));
        break;
    }
}

// ---- Movements ----

void EditorModel::moveCaret(TextPos to, bool select)
{
    // The target is clamped first; with select the anchor stays, otherwise the selection collapses
    // onto the target.
    to = clampPos(to);
    moveCaretTo(to, select ? anchor_ : to);
}

TextPos EditorModel::wordLeftOf(TextPos pos) const
{
    const int start = previousWordStart(line(pos.line), pos.column, wordCharacters());
    // A start of 0 or less means no word start before the caret on this line, so the caret goes to
    // the end of the line above, or to (1,1) on the first line.
    if (start > 0) return {pos.line, start};
    if (pos.line > 1) return {pos.line - 1, lengthOf(line(pos.line - 1)) + 1};
    return {1, 1};
}

TextPos EditorModel::wordRightOf(TextPos pos) const
{
    const std::string_view text = line(pos.line);
    // Inside the line the caret goes to the next word start; at or past its end, to the first word
    // start of the next line; on the last line it stays.
    if (pos.column <= lengthOf(text)) return {pos.line, nextWordStart(text, pos.column, wordCharacters())};
    if (pos.line < lineCount()) return {pos.line + 1, firstWordStart(line(pos.line + 1), wordCharacters())};
    return pos;
}

void EditorModel::pageMove(int direction, bool select)
{
    // The top line and the caret move by the same page, so the caret keeps its row unless one of
    // them is clamped.
    const int step = direction * visibleLines_;
    setTopLine(topLine_ + step);
    moveCaret(sameColumnOn(caret_.line + step), select);
}

void EditorModel::scrollBy(int delta)
{
    setTopLine(topLine_ + delta);
    const int bottom = std::min(topLine_ + visibleLines_ - 1, std::max(1, lineCount()));
    const int kept = std::clamp(caret_.line, topLine_, std::max(topLine_, bottom));
    if (kept == caret_.line) return;
    // A selection keeps its anchor, so scrolling never throws it away.
    const TextPos to = clampPos(sameColumnOn(kept));
    moveCaretTo(to, hasSelection() ? anchor_ : to);
}

void EditorModel::selectAll()
{
    if (lineCount() == 0) return;
    // The selection ends after the last byte of the last line.
    setSelection({1, 1}, {lineCount(), lengthOf(line(lineCount())) + 1});
}

// ---- Typing ----

bool EditorModel::typeText(std::string_view text, TextEncoding textEncoding)
{
    // Returns false when read-only, or when the text cannot be stored because the switch to UTF-8
    // was declined.
    if (readOnly_) return false;
    const std::optional<std::string> bytes = textForDocument(text, textEncoding);
    if (!bytes) return false;
    // One typed character at a time, so overwrite mode replaces one character for each.
    EditStep step(*this);
    for (std::size_t i = 0; i < bytes->size();) {
        // UTF-8 advances by the decoded sequence's length, Windows-1252 by one byte.
        const std::size_t length = encoding_ == TextEncoding::Utf8
                                       ? static_cast<std::size_t>(decodeUtf8At(*bytes, i).length)
                                       : 1;
        typeCharacter(std::string_view(*bytes).substr(i, length));
        i += length;
    }
    return true;
}

void EditorModel::typeCharacter(std::string_view bytes)
{
    const auto code = static_cast<unsigned char>(bytes.front());
    // Only the first byte is checked; UTF-8 lead bytes are 0x80 or more, so they pass.
    if (code < 32 || code == 127) return; // control characters are commands, not text
    EditStep step(*this);
    TextPos at = hasSelection() ? deleteSelection() : caret_;
    const std::string_view current = line(at.line);
    // Overwrite applies only inside the line; past its end the character is inserted after
    // padding.
    if (!insertMode_ && at.column <= lengthOf(current)) {
        // Overwrite replaces the whole character under the caret.
        const int after = nextCharacterColumn(current, at.column, encoding_);
        std::string text(current);
        text.replace(static_cast<std::size_t>(at.column - 1), static_cast<std::size_t>(after - at.column), bytes);
        LineBatch written;
        written.append(text);
        replaceLines(at.line - 1, 1, written);
        at.column += lengthOf(bytes);
    } else {
        at = insertText(at, bytes);
    }
    at = clampPos(at);
    moveCaretTo(at, at);
}

void EditorModel::lineBreak(bool moveCaretDown)
{
    EditStep step(*this);
    const TextPos at = hasSelection() ? deleteSelection() : caret_;
    const std::string_view text = line(at.line);
    // A caret past the line end splits the line at its end.
    const auto cut = std::min(text.size(), static_cast<std::size_t>(at.column - 1));
    const std::string_view before = text.substr(0, cut);
    // Auto-indent: the new line starts with the indentation of the line it was broken from.
    const std::string_view indent = moveCaretDown ? leadingIndent(before) : std::string_view();
    LineBatch lines;
    lines.append(before);
    // The indent comes only from the text before the caret; replaceLines then trims the first
    // half's trailing blanks.
    lines.append(std::string(indent) + std::string(text.substr(cut)));
    // A caret below the last line inserts both lines rather than replacing one.
    replaceLines(at.line - 1, at.line <= lineCount() ? 1 : 0, lines);
    // ecInsertLine leaves the caret where it was, at the end of the first half.
    const TextPos to = moveCaretDown ? TextPos{at.line + 1, lengthOf(indent) + 1} : at;
    moveCaretTo(to, to);
}

void EditorModel::tab(bool back)
{
    const int column = caret_.column;
    if (back) {
        // Shift+Tab only moves back to the previous stop. With kTabWidth 4, column 6 goes to 5 and
        // column 5 goes to 1.
        moveCaret({caret_.line, std::max(1, ((column - 2) / kTabWidth) * kTabWidth + 1)}, false);
        return;
    }
    // Tabs become spaces up to the next tab stop.
    const int stop = ((column - 1) / kTabWidth + 1) * kTabWidth + 1;
    // replaceSelection replaces any selection with the spaces, in one step.
    replaceSelection(std::string(static_cast<std::size_t>(stop - column), ' '));
}

// ---- Deletions ----

bool EditorModel::deleteSelectionAsStep()
{
    // Returns true after deleting a selection as its own step, so each delete key first removes
    // the selection.
    if (!hasSelection()) return false;
    EditStep step(*this);
    const TextPos at = deleteSelection();
    moveCaretTo(at, at);
    return true;
}

void EditorModel::deleteLastChar()
{
    if (deleteSelectionAsStep()) return;
    const TextPos at = caret_;
    const int len = lengthOf(line(at.line));
    if (at.column > len + 1) {
        // Beyond the end there is nothing to delete; the caret just steps back.
        moveCaret({at.line, at.column - 1}, false);
        return;
    }
    if (at.column == 1) {
        if (at.line == 1 || at.line > lineCount()) return;
        const TextPos to{at.line - 1, lengthOf(line(at.line - 1)) + 1};
        EditStep step(*this);
        deleteRange(to, at);
        moveCaretTo(to, to);
        return;
    }
    EditStep step(*this);
    // Backspace removes the whole character before the caret.
    const TextPos to{at.line, previousCharacterColumn(line(at.line), at.column, encoding_)};
    deleteRange(to, at);
    moveCaretTo(to, to);
}

void EditorModel::deleteChar()
{
    if (deleteSelectionAsStep()) return;
    const TextPos at = caret_;
    // Inside the line one whole character goes; at or past its end the next line joins.
    if (at.column <= lengthOf(line(at.line))) {
        EditStep step(*this);
        deleteRange(at, {at.line, nextCharacterColumn(line(at.line), at.column, encoding_)});
        moveCaretTo(at, at);
        return;
    }
    joinNextLine();
}

void EditorModel::joinNextLine()
{
    // At or beyond the end: the next line joins this one at the caret, the gap filled with spaces.
    const TextPos at = caret_;
    // Nothing happens on the last line or below it.
    if (at.line >= lineCount()) return;
    std::string joined(line(at.line));
    // Example: "ab" with the caret at column 5 and next line "cd" gives "ab  cd".
    joined.resize(std::max(joined.size(), static_cast<std::size_t>(at.column - 1)), ' ');
    joined += line(at.line + 1);
    LineBatch written;
    written.append(joined);
    EditStep step(*this);
    replaceLines(at.line - 1, 2, written);
    moveCaretTo(at, at);
}

void EditorModel::deleteLastWord()
{
    const TextPos at = caret_;
    const TextPos from = wordLeftOf(at);
    // wordLeftOf can reach the end of the line above, so this can delete the line break too.
    if (!(from < at)) return;
    EditStep step(*this);
    deleteRange(from, at);
    moveCaretTo(from, from);
}

void EditorModel::deleteWord()
{
    const TextPos at = caret_;
    const std::string_view text = line(at.line);
    // At or past the line end it joins the next line, as delete does.
    if (at.column > lengthOf(text)) {
        joinNextLine();
        return;
    }
    const int to = nextWordStart(text, at.column, wordCharacters());
    EditStep step(*this);
    deleteRange(at, {at.line, to});
    moveCaretTo(at, at);
}

void EditorModel::deleteLine()
{
    if (caret_.line > lineCount()) return;
    EditStep step(*this);
    replaceLines(caret_.line - 1, 1, LineBatch{});
    // The caret stays on the same line number at column 1, clamped when the last line went.
    const TextPos to = clampPos({caret_.line, 1});
    moveCaretTo(to, to);
}

void EditorModel::deleteToLineEnd()
{
    const TextPos at = caret_;
    const int len = lengthOf(line(at.line));
    // Nothing happens when the caret is at or past the line end.
    if (at.column > len) return;
    EditStep step(*this);
    deleteRange(at, {at.line, len + 1});
    moveCaretTo(at, at);
}

// ---- Block indent ----

void EditorModel::blockIndent(bool indent)
{
    if (lineCount() == 0) return;
    int first = caret_.line;
    int last = caret_.line;
    if (hasSelection()) {
        const TextPos b = selectionBegin();
        const TextPos e = selectionEnd();
        first = b.line;
        last = e.line;
        // A selection that ends at the start of a line does not take that line along.
        if (selectionMode_ == TSynSelectionMode::smNormal && e.column == 1 && last > first) --last;
    }
    // Only lines that exist are shifted.
    last = std::min(last, lineCount());

    LineBatch lines;
    std::vector<int> shift; // columns each line moved by
    for (int l = first; l <= last; ++l) {
        const std::string_view text = line(l);
        if (indent) {
            lines.append(std::string(kBlockIndent, ' ') + std::string(text));
            // An empty line gets two spaces that replaceLines trims away, so its shift is 0.
            shift.push_back(text.empty() ? 0 : kBlockIndent);
        } else {
            std::size_t cut = 0;
            // Unindent removes one leading tab, or up to kBlockIndent spaces; any other
            // indentation stays.
            if (!text.empty() && text[0] == '\t') cut = 1;
            else
                while (cut < static_cast<std::size_t>(kBlockIndent) && cut < text.size() && text[cut] == ' ') ++cut;
            lines.append(text.substr(cut));
            shift.push_back(-static_cast<int>(cut));
        }
    }
    const auto moved = [&](TextPos p) {
        // Positions at column 1 or outside the lines stay; others move with their line, never
        // below column 1. Example: caret at column 3 of "  x", unindented, moves to column 1.
        if (p.line < first || p.line > last || p.column == 1) return p;
        return TextPos{p.line, std::max(1, p.column + shift[static_cast<std::size_t>(p.line - first)])};
    };
    EditStep step(*this);
    // Worked out before replaceLines, from the shifts of the lines as they were.
    const TextPos newCaret = moved(caret_);
    const TextPos newAnchor = moved(anchor_);
    replaceLines(first - 1, last - first + 1, lines);
    moveCaretTo(clampPos(newCaret), clampPos(newAnchor));
}

// ---- Bookmarks and brackets ----

void EditorModel::toggleBookmark(int n)
{
    const auto &mark = bookmarks_[static_cast<std::size_t>(n)];
    // The same bookmark on the caret's line is removed; anywhere else it is set or moved to the
    // caret.
    if (mark && mark->line == caret_.line) clearBookmark(n);
    else setBookmark(n, caret_);
}

void EditorModel::gotoBookmark(int n)
{
    // An unset bookmark leaves the caret where it is.
    if (const auto mark = bookmarks_[static_cast<std::size_t>(n)]) setCaret(*mark);
}

void EditorModel::matchBracket()
{
    static constexpr std::string_view kOpen = "([{";
    static constexpr std::string_view kClose = ")]}";
    const std::string_view text = line(caret_.line);
    if (caret_.column > lengthOf(text)) return;
    // Only bytes are compared, so brackets in any context count.
    const char here = text[static_cast<std::size_t>(caret_.column - 1)];
    const auto open = kOpen.find(here);
    const auto close = kClose.find(here);
    if (open == std::string_view::npos && close == std::string_view::npos) return;
    const bool forward = open != std::string_view::npos;
    const char same = here;
    // An opening bracket searches forward for its closer, a closing one backward for its opener.
    const char other = forward ? kClose[open] : kOpen[close];

    // The bracket under the caret is counted first, so depth starts at 1 and the match is the
    // other bracket that brings it to 0. Example: "(a(b))" from column 1 counts 1, 2, 1, then 0 at
    // column 6.
    int depth = 0;
    int l = caret_.line;
    int i = caret_.column - 1; // 0-based index in line l
    while (true) {
        const std::string_view current = line(l);
        if (i >= 0 && i < lengthOf(current)) {
            const char c = current[static_cast<std::size_t>(i)];
            if (c == same) ++depth;
            else if (c == other && --depth == 0) {
                setCaret({l, i + 1});
                return;
            }
        }
        if (forward) {
            // Past a line's end the scan goes on at the next non-empty line; reaching the end of
            // the text ends it without moving the caret.
            if (++i >= lengthOf(current)) {
                if (++l > lineCount()) return;
                i = 0;
                while (lengthOf(line(l)) == 0) {
                    if (++l > lineCount()) return;
                }
            }
        } else {
            if (--i < 0) {
                if (--l < 1) return;
                i = lengthOf(line(l)) - 1;
                while (i < 0) {
                    if (--l < 1) return;
                    i = lengthOf(line(l)) - 1;
                }
            }
        }
    }
}

} // namespace qm

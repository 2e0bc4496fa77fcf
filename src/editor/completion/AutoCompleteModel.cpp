// Running the auto-complete command: key lookup and typing the template.
#include "editor/completion/AutoCompleteModel.h"

#include "editor/completion/WordBeforeCaret.h"
#include "editor/model/EditorModel.h"

#include <algorithm>

namespace qm {

namespace {

bool isKey(std::string_view line) { return !line.starts_with('='); }

char foldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

// Gathers the command's deletions and typed characters into one undo step, also when one throws.
class UndoGroup {
public:
    explicit UndoGroup(EditorModel &editor) : editor_(editor) { editor_.beginUndoGroup(); }
    ~UndoGroup() { editor_.endUndoGroup(); }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    EditorModel &editor_;
};

int leadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return static_cast<int>(first == std::string_view::npos ? text.size() : first);
}

} // namespace

std::optional<std::size_t> AutoCompleteModel::findKey(std::string_view word) const
{
    std::optional<std::size_t> caseless;
    for (std::size_t i = 0; i < AutoCompleteList.size(); ++i) {
        const std::string &line = AutoCompleteList[i];
        if (!isKey(line)) continue;
        if (line == word) return i;
        if (!caseless && equalIgnoringAsciiCase(line, word)) caseless = i;
    }
    return caseless;
}

std::vector<std::string_view> AutoCompleteModel::templateLines(std::size_t keyIndex) const
{
    std::vector<std::string_view> lines;
    for (std::size_t i = keyIndex + 1; i < AutoCompleteList.size() && !isKey(AutoCompleteList[i]); ++i)
        lines.push_back(std::string_view(AutoCompleteList[i]).substr(1));
    return lines;
}

bool AutoCompleteModel::execute(EditorModel &editor) const
{
    const std::string word = wordBeforeCaret(editor, EndOfTokenChr);
    const std::optional<std::size_t> key = findKey(word);
    if (!key) return false;

    // Where every template line after the first starts: the indentation of the word's line.
    const TextPos caret = editor.caret();
    const int indentColumn = 1 + leadingBlanks(editor.line(caret.line).substr(0, static_cast<std::size_t>(caret.column - 1) - word.size()));

    const UndoGroup oneUndoStep(editor);
    for (std::size_t i = 0; i < word.size(); ++i) editor.execute(TSynEditorCommand::ecDeleteLastChar);

    std::optional<TextPos> caretMark;
    bool firstLine = true;
    for (std::string_view line : templateLines(*key)) {
        if (!firstLine) {
            editor.execute(TSynEditorCommand::ecLineBreak);
            // The break indents like the line before, which holds that line's own leading blanks too;
            // take them off again. A blank template line leaves no indentation behind (the editor
            // trims it), so there the caret moves out to the indentation instead; a deletion at
            // the start of the line would join it to the line above.
            while (editor.caret().column > indentColumn) editor.execute(TSynEditorCommand::ecDeleteLastChar);
            if (editor.caret().column < indentColumn) editor.setCaretColumn(indentColumn);
        }
        firstLine = false;
        for (char c : line) {
            editor.typeChar(c);
            if (c == '|') caretMark = editor.caret();
        }
    }
    if (caretMark) {
        editor.setCaret(*caretMark);
        editor.execute(TSynEditorCommand::ecDeleteLastChar);
    }
    return true;
}

} // namespace qm

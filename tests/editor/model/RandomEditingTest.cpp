// Standing properties under random editing: undo then redo restores text, caret and selection; scan states match a fresh scan.
#include "ModelTestSupport.h"
#include "TestHighlighter.h"

#include <gtest/gtest.h>

#include <random>

namespace qm {
namespace {

using test::BraceHighlighter;
using test::linesOf;
using C = TSynEditorCommand;

// The defaulted operator== compares the lines, the caret and both selection ends.
struct Snapshot {
    std::vector<std::string> lines;
    TextPos caret;
    TextPos begin;
    TextPos end;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const EditorModel &model)
{
    return {linesOf(model), model.caret(), model.selectionBegin(), model.selectionEnd()};
}

// The start state of each line from 1 to lineCount, as the model reports it.
std::vector<int> states(EditorModel &model)
{
    std::vector<int> all;
    for (int l = 1; l <= model.lineCount(); ++l) all.push_back(model.lineStartState(l));
    return all;
}

// States from scanning the saved text from scratch in a new model; copy is declared after
// highlighter, so it is destroyed first while the pointer it holds is still valid.
std::vector<int> freshStates(const EditorModel &model)
{
    BraceHighlighter highlighter;
    EditorModel copy;
    copy.loadFromBytes(model.saveToBytes());
    copy.setHighlighter(&highlighter);
    return states(copy);
}

// One random user action: a key of the table, typed text, a replacement, a caret or selection move.
void randomAction(EditorModel &model, std::mt19937 &random)
{
    static const C commands[] = {
        C::ecDeleteChar, C::ecDeleteLastChar, C::ecDeleteLastWord, C::ecDeleteWord, C::ecDeleteLine, C::ecDeleteEOL,
        C::ecLineBreak, C::ecInsertLine, C::ecBlockIndent, C::ecBlockUnindent, C::ecCut, C::ecPaste, C::ecCopy,
        C::ecToggleMode, C::ecColumnSelect, C::ecLineSelect, C::ecNormalSelect, C::ecSelWordRight, C::ecSelDown,
        C::ecWordLeft, C::ecTab};
    static const std::string texts[] = {"{", "}", "x", " ", "ab\ncd", "\r\n", "if () then\n\r\n\rendif", "  "};
    // The range from 0 to lineCount + 1, with columns up to 12, also uses positions before the
    // first line and after the last.
    const int line = std::uniform_int_distribution<int>(0, model.lineCount() + 1)(random);
    const int column = std::uniform_int_distribution<int>(0, 12)(random);
    // Five branches with equal odds; the default branch runs a command from the list.
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
    case 0: model.setCaret({line, column}); break;
    case 1: model.setSelection(model.caret(), {line, column}); break;
    // The texts mix LF, CR LF and lone CR breaks, and braces that the highlighter tracks.
    case 2: model.replaceSelection(texts[random() % std::size(texts)]); break;
    // One of the five characters in the literal, picked at random.
    case 3: model.typeChar("{}a b"[random() % 5]); break;
    default: model.execute(commands[random() % std::size(commands)]); break;
    }
}

TEST(RandomEditing, UndoingEverythingRestoresTheStartAndRedoingRestoresTheEnd)
{
    // Forty seeds, each with its own highlighter, clipboard and model, so no run affects another.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        BraceHighlighter highlighter;
        MemoryClipboard clipboard;
        EditorModel model;
        model.setHighlighter(&highlighter);
        model.setClipboard(&clipboard);
        model.loadFromBytes("function f\n  {\n  x = 1\n  }\nendfunction\n\nlast line  \n");
        const Snapshot start = snapshot(model);

        for (int i = 0; i < 120; ++i) {
            randomAction(model, random);
            // Checked after actions 0, 10 and so on up to 110, twelve times per seed.
            if (i % 10 == 0) {
                ASSERT_EQ(states(model), freshStates(model)) << "seed " << seed << " action " << i;
            }
        }
        // A last edit, so the end state is the state after a step (moves alone are no steps).
        model.replaceSelection("END");
        const Snapshot end = snapshot(model);
        int steps = 0;
        // Counting the undos lets the redo loop repeat exactly that many steps.
        while (model.canUndo()) {
            model.undo();
            ++steps;
        }
        EXPECT_EQ(linesOf(model), start.lines) << "seed " << seed;
        // Undoing every step returns to the loaded text, so the model is no longer modified.
        EXPECT_FALSE(model.modified()) << "seed " << seed;
        EXPECT_EQ(states(model), freshStates(model)) << "seed " << seed;
        for (int i = 0; i < steps; ++i) model.redo();
        EXPECT_EQ(snapshot(model), end) << "seed " << seed;
        EXPECT_EQ(states(model), freshStates(model)) << "seed " << seed;
    }
}

} // namespace
} // namespace qm

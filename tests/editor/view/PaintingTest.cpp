// Painting checked on grabbed images: token colours, the text area, special lines, the selection, the gutter and the margin line.
#include "ViewTestSupport.h"

#include "controls/QtColors.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// Paints a shown editor into an image with grabViewport and checks pixels in cell and row
// rectangles. The checks cover token colours and backgrounds, tab expansion, lines given special
// colours through OnSpecialLineColors and the selection. They also cover the gutter's width,
// numbers and bookmark margin, the right-margin line, the caret's shape, font changes and UTF-8
// text. Lines and columns count from 1, and rowRect and cellsRect turn them into pixel rectangles
// relative to the top line. kErrorText and kErrorBackground are the colours markLineAsError hands
// out. TColor keeps red in its low byte, as the test that sets 0x000000FF and expects pure red
// shows.
constexpr TColor kErrorText = 0x000000AA;
constexpr TColor kErrorBackground = 0x00CDCDE4;

QRect rowRect(TSynEdit &editor, int line)
{
    // The row's top is its distance from the top line times the line height; the rectangle runs
    // from the text's left edge to the viewport's right edge.
    const int top = (line - editor.model().topLine()) * editor.lineHeight();
    return {editor.textLeft(), top, editor.viewport()->width() - editor.textLeft(), editor.lineHeight()};
}

// The cells [first, last] of a line (columns from 1).
QRect cellsRect(TSynEdit &editor, int line, int first, int last)
{
    // Uniting the first and last cell covers every cell between them, since cells of one line
    // share a row.
    return cellRect(editor, {line, first}).united(cellRect(editor, {line, last}));
}

void markLineAsError(TSynEdit &editor, int errorLine)
{
    // The handler replaces any earlier one; every line but errorLine returns untouched and keeps
    // the colours the painter passed in.
    editor.OnSpecialLineColors = [errorLine](int line, bool &special, TColor &foreground, TColor &background) {
        if (line != errorLine) return;
        special = true;
        foreground = kErrorText;
        background = kErrorBackground;
    };
}

TEST(Painting, TokensTakeTheirAttributeColoursOnTheWindowBackground)
{
    ShownEditor shown("set x = 42 // note\n");
    const QImage image = grabViewport(*shown);
    const QColor window = toQColor(clWindow);
    EXPECT_TRUE(containsColor(image, cellRect(*shown, {1, 5}), window));
    // In set x = 42 // note the number takes columns 9 and 10 and the comment columns 12 to 18,
    // while column 5 is the x.
    EXPECT_TRUE(containsInk(image, cellsRect(*shown, 1, 9, 10), rgbOf(clBlue))) << "the number in blue";
    // The comment token carries its own background; the text after the line's end does not.
    EXPECT_TRUE(containsColor(image, cellsRect(*shown, 1, 12, 18), rgbOf(0x00EEEEEE)));
    EXPECT_FALSE(containsColor(image, cellsRect(*shown, 1, 20, 30), rgbOf(0x00EEEEEE)));
    EXPECT_TRUE(containsColor(image, cellsRect(*shown, 1, 20, 30), window));
}

TEST(Painting, TabsAreShownExpandedToTheNextStop)
{
    ShownEditor shown("\t42\n");
    const QImage image = grabViewport(*shown);
    const int cell = shown->charWidth();
    // A tab in column 1 spans eight cells up to the stop at column 9, so the number's ink lies
    // wholly in the next eight cells.
    const QRect tab(shown->textLeft(), 0, 8 * cell, shown->lineHeight());
    EXPECT_FALSE(containsInk(image, tab, rgbOf(clBlue)));
    EXPECT_TRUE(containsInk(image, tab.translated(8 * cell, 0), rgbOf(clBlue)));
    EXPECT_EQ(shown->pixelOf({1, 2}).x(), tab.right() + 1) << "the byte after the tab stands in column 9";
}

TEST(Painting, ASpecialLineIsPaintedInItsColoursToTheRightEdge)
{
    ShownEditor shown("call A()\nset x = 1 // c\ncall B()\n");
    markLineAsError(*shown, 2);
    const QImage image = grabViewport(*shown);
    const QRect special = rowRect(*shown, 2);
    // The far right of the row, past every character, is in the error background.
    const QRect rightEnd(special.right() - 4, special.top(), 4, special.height());
    // Every pixel of a 4-pixel strip at the row's right edge must be the error background.
    EXPECT_EQ(countColor(image, rightEnd, rgbOf(kErrorBackground)), rightEnd.width() * rightEnd.height());
    // The comment's own background and the number's blue give way to the line's colours.
    EXPECT_FALSE(containsColor(image, special, rgbOf(0x00EEEEEE)));
    EXPECT_FALSE(containsInk(image, special, rgbOf(clBlue)));
    // Column 9 of set x = 1 // c is the 1, drawn in the error text colour instead of blue.
    EXPECT_TRUE(containsInk(image, cellsRect(*shown, 2, 9, 9), rgbOf(kErrorText)));
    // The lines around it keep the normal colours.
    EXPECT_FALSE(containsColor(image, rowRect(*shown, 1), rgbOf(kErrorBackground)));
    EXPECT_FALSE(containsColor(image, rowRect(*shown, 3), rgbOf(kErrorBackground)));
}

TEST(Painting, SelectedTextOnASpecialLineShowsTheColoursExchanged)
{
    ShownEditor shown("call A()\nset xyz = 1\n");
    markLineAsError(*shown, 2);
    shown->model().setSelection({2, 5}, {2, 8});
    const QImage image = grabViewport(*shown);
    // The selection end is exclusive, so (2,5) to (2,8) covers columns 5 to 7, the xyz, while
    // columns 1 to 3 hold set.
    const QRect selected = cellsRect(*shown, 2, 5, 7);
    const QRect unselected = cellsRect(*shown, 2, 1, 3);
    const int area = selected.width() * selected.height();
    // Mostly background in the text colour, with the letters in the background colour.
    EXPECT_GT(countColor(image, selected, rgbOf(kErrorText)), area / 2);
    EXPECT_TRUE(containsInk(image, selected, rgbOf(kErrorBackground)));
    EXPECT_GT(countColor(image, unselected, rgbOf(kErrorBackground)), area / 2);
}

TEST(Painting, TheSelectionUsesTheHighlightColours)
{
    ShownEditor shown("call A()\nset xyz = 1\n");
    shown->model().setSelection({2, 5}, {2, 8});
    const QImage image = grabViewport(*shown);
    const QColor highlight = toQColor(clHighlight);
    EXPECT_TRUE(containsColor(image, cellsRect(*shown, 2, 5, 7), highlight));
    EXPECT_FALSE(containsColor(image, cellsRect(*shown, 2, 1, 3), highlight));
    // Columns 9 to 12 are the rest of the line after the selection and one cell past its end.
    EXPECT_FALSE(containsColor(image, cellsRect(*shown, 2, 9, 12), highlight));
    EXPECT_FALSE(containsColor(image, rowRect(*shown, 1), highlight));
}

TEST(Painting, TheSpecialLineEventIsAskedOnceForEveryPaintedLineWithTheDefaultColours)
{
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "set x = x + 1\n";
    ShownEditor shown(text);
    std::vector<int> asked;
    TColor defaultForeground = 0;
    TColor defaultBackground = 0;
    shown->OnSpecialLineColors = [&](int line, bool &special, TColor &foreground, TColor &background) {
        asked.push_back(line);
        EXPECT_FALSE(special);
        defaultForeground = foreground;
        defaultBackground = background;
    };
    shown->model().setTopLine(5001);
    grabViewport(*shown);
    const int visible = shown->model().visibleLineCount();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), 5001);
    // One extra call allows for a partly visible row at the bottom.
    EXPECT_LE(static_cast<int>(asked.size()), visible + 1) << "only the visible rows are painted";
    EXPECT_GE(static_cast<int>(asked.size()), visible);
    // The painter passes the default colours in, with special still false, before the handler may
    // change them.
    EXPECT_EQ(defaultForeground, clGray);
    EXPECT_EQ(defaultBackground, clWindow);
}

TEST(Painting, AWhitespaceAttributeWithABackgroundColoursTheTextArea)
{
    ShownEditor shown("x\n");
    shown.highlighter->SpaceAttri().SetBackground(0x00FFEEDD);
    // Pending events are processed before the grab so the changed attribute is in effect.
    QApplication::processEvents();
    const QImage image = grabViewport(*shown);
    EXPECT_TRUE(containsColor(image, cellsRect(*shown, 1, 20, 30), rgbOf(0x00FFEEDD)));
    // Row 4 lies below the single text line, so the whitespace background also fills the empty
    // area.
    EXPECT_TRUE(containsColor(image, rowRect(*shown, 4), rgbOf(0x00FFEEDD))) << "rows below the text too";
}

TEST(Painting, AnAttributeChangeRepaintsWithTheNewColour)
{
    ShownEditor shown("set x = 42\n");
    shown.highlighter->NumberAttri().SetForeground(0x000000FF);
    const QImage image = grabViewport(*shown);
    // The number at columns 9 and 10 must show the new red without the test asking for a repaint.
    EXPECT_TRUE(containsInk(image, cellsRect(*shown, 1, 9, 10), QColor(255, 0, 0)));
}

TEST(Painting, TheGutterHoldsThreeDigitPlacesOrAsManyAsTheLastLineNeeds)
{
    ShownEditor shown("a\nb\n");
    const int cell = shown->charWidth();
    // The width is a 16-pixel margin, three digit places, then 2 plus 2 pixels; three places is
    // the minimum for a short text.
    EXPECT_EQ(shown->gutterWidth(), 16 + 3 * cell + 2 + 2);
    std::string many;
    for (int i = 0; i < 12345; ++i) many += "x\n";
    shown->model().loadFromBytes(many);
    // 12,345 lines need five digit places.
    EXPECT_EQ(shown->gutterWidth(), 16 + 5 * cell + 2 + 2);
    shown->model().clear();
    // Clearing the text drops back to the three-place minimum.
    EXPECT_EQ(shown->gutterWidth(), 16 + 3 * cell + 2 + 2);
}

TEST(Painting, TheGutterShowsRightAlignedNumbersOnItsColour)
{
    ShownEditor shown("a\nb\nc\n");
    const QImage image = grabViewport(*shown);
    const int lineHeight = shown->lineHeight();
    const int cell = shown->charWidth();
    const QColor gutter = rgbOf(0x00E1E1E1);
    // The digit places start right after the 16-pixel margin.
    const QRect numbers(16, 0, 3 * cell, lineHeight);
    EXPECT_TRUE(containsColor(image, QRect(0, 0, shown->gutterWidth(), lineHeight), gutter));
    // "1" stands in the last digit place; the two places before it stay empty.
    EXPECT_FALSE(containsInk(image, numbers.adjusted(0, 0, -cell, 0), rgbOf(clGray)));
    EXPECT_TRUE(containsInk(image, QRect(16 + 2 * cell, 0, cell, lineHeight), rgbOf(clGray)));
    // Rows below the last line have no number.
    EXPECT_FALSE(containsInk(image, numbers.translated(0, 5 * lineHeight), rgbOf(clGray)));
}

TEST(Painting, ABookmarkShowsInTheGutterMargin)
{
    ShownEditor shown("a\nb\nc\n");
    const QImage before = grabViewport(*shown);
    shown->model().setBookmark(3, {2, 1});
    const QImage after = grabViewport(*shown);
    const QRect margin(0, shown->lineHeight(), 16, shown->lineHeight());
    EXPECT_NE(before.copy(margin), after.copy(margin));
    const QRect otherRow = margin.translated(0, shown->lineHeight());
    EXPECT_EQ(before.copy(otherRow), after.copy(otherRow));
}

TEST(Painting, TheRightMarginLineStandsAfterColumn80)
{
    ShownEditor shown("x\n", QSize(1000, 200));
    const QImage image = grabViewport(*shown);
    // The margin line stands 80 cells after the text's left edge; the 1000-pixel viewport keeps it
    // in view.
    const int x = shown->textLeft() + 80 * shown->charWidth();
    const QColor margin = rgbOf(0x00C0C0C0);
    EXPECT_EQ(countColor(image, QRect(x, 0, 1, 100), margin), 100);
    // Pixels just to its left carry none of the margin colour, so the line is narrow rather than a
    // band.
    EXPECT_EQ(countColor(image, QRect(x - 3, 0, 2, 100), margin), 0);
}

TEST(Painting, TheCaretIsAVerticalLineInInsertModeAndABlockInOverwriteMode)
{
    ShownEditor shown("x\n");
    // The window must be active so the editor has focus and draws its caret.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.editor.get()));
    shown->setCaretPos({1, 5});
    const QRect cell = cellRect(*shown, {1, 5});
    // The caret inverts the pixels it covers, so on the window background it shows the bitwise
    // complement of clWindow.
    const QColor inverted = QColor(~toQColor(clWindow).rgb() & 0xFFFFFF);
    QImage image = grabViewport(*shown);
    // In insert mode the caret is two pixels wide at the cell's left edge, and nothing else in the
    // cell is inverted.
    EXPECT_EQ(countColor(image, QRect(cell.left(), cell.top(), 2, cell.height()), inverted), 2 * cell.height());
    EXPECT_EQ(countColor(image, cell.adjusted(2, 0, 0, 0), inverted), 0);

    // Insert switches to overwrite mode, where the caret fills the whole cell.
    QTest::keyClick(shown.editor.get(), Qt::Key_Insert);
    image = grabViewport(*shown);
    EXPECT_EQ(countColor(image, cell, inverted), cell.width() * cell.height());

    shown->clearFocus();
    image = grabViewport(*shown);
    EXPECT_EQ(countColor(image, cell, inverted), 0) << "no caret without the focus";
}

TEST(Painting, AFontChangeRecomputesTheCellSize)
{
    ShownEditor shown("x\n");
    const int height = shown->lineHeight();
    const int width = shown->charWidth();
    QFont bigger = shown->font();
    bigger.setPixelSize(26);
    shown->setFont(bigger);
    EXPECT_GT(shown->lineHeight(), height);
    EXPECT_GT(shown->charWidth(), width);
    // The gutter width follows the new character width by the same formula as before.
    EXPECT_EQ(shown->gutterWidth(), 16 + 3 * shown->charWidth() + 4);
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

TEST(Painting, Utf8CharactersArePaintedInTheirCellsAndWideOnesTakeTwo)
{
    // Two wide characters (6 bytes, 4 cells), a space, then a number in blue.
    ShownEditor shown("\xE4\xBD\xA0\xE5\xA5\xBD 42 \xD0\x96\n");
    ASSERT_EQ(shown->model().encoding(), TextEncoding::Utf8);
    const int cell = shown->charWidth();
    // The wide characters take bytes 1 to 6 and four cells and the space is byte 7, so byte column
    // 8 starts after five cells; byte column 4 starts the second wide character, after two cells.
    EXPECT_EQ(shown->pixelOf({1, 8}).x(), shown->textLeft() + 5 * cell) << "the 4 stands in the sixth cell";
    EXPECT_EQ(shown->pixelOf({1, 4}).x(), shown->textLeft() + 2 * cell);
    const QImage image = grabViewport(*shown);
    EXPECT_TRUE(containsInk(image, cellsRect(*shown, 1, 8, 9), rgbOf(clBlue)));
    const QColor window = toQColor(clWindow);
    const auto inked = [&](const QRect &rect) {
        const int pixels = rect.width() * rect.height();
        // A region counts as inked when more than one column height of its pixels differ from the
        // window colour.
        return countColor(image, rect, window) < pixels - rect.height();
    };
    EXPECT_TRUE(inked(QRect(shown->textLeft(), 0, 2 * cell, shown->lineHeight())))
        << "the first wide character is drawn (from a fallback face where the editor font lacks it)";
    EXPECT_TRUE(inked(QRect(shown->textLeft() + 2 * cell, 0, 2 * cell, shown->lineHeight())));
    // Byte column 11 follows the 4, the 2 and the space at bytes 8 to 10.
    EXPECT_TRUE(inked(cellRect(*shown, {1, 11}))) << "the Cyrillic letter after the number";
    EXPECT_FALSE(inked(cellRect(*shown, {1, 7}))) << "the space";
    // A click on the right half of a wide character places the caret after it, never inside.
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                      QPoint(shown->textLeft() + 2 * cell - 2, shown->lineHeight() / 2));
    // The click two pixels short of the end of the first wide character's two cells falls in its
    // right half and puts the caret at byte column 4, after its three bytes.
    EXPECT_EQ(shown->caretPos(), (TextPos{1, 4}));
}

TEST(Painting, ALongUtf8LineScrolledToItsEndShowsItsLastCharactersInTheirCells)
{
    // 20,000 groups of a wide, a Cyrillic and an ASCII character, then a number: painting starts from
    // a place the model knows near the caret, and must land every cell where a walk from the start would.
    std::string line;
    // Each group is 6 bytes and 4 cells: 3 bytes in 2 cells, 2 bytes in 1 cell, then 1 byte in 1
    // cell.
    for (int i = 0; i < 20000; ++i) line += "\xE4\xBD\xA0\xD0\x96" "a";
    line += " 42";
    ShownEditor shown(line + "\n");
    ASSERT_EQ(shown->model().encoding(), TextEncoding::Utf8);
    // The line has 120,000 group bytes plus 3, so the column after its last byte is 120,004.
    const int end = static_cast<int>(line.size()) + 1;
    shown->setCaretPos({1, end});
    QApplication::processEvents();
    // 80,000 cells for the groups plus 3 for the blank and number put the caret's display column
    // at 80,004.
    EXPECT_EQ(shown->model().displayColumn({1, end}), 20000 * 4 + 4);
    const QImage image = grabViewport(*shown);
    // end - 2 and end - 1 are the 4 and the 2; end - 3 is the blank before them.
    EXPECT_TRUE(containsInk(image, cellsRect(*shown, 1, end - 2, end - 1), rgbOf(clBlue))) << "the number, in blue";
    EXPECT_FALSE(containsInk(image, cellRect(*shown, {1, end - 3}), rgbOf(clBlue))) << "the blank before it";
    // end - 9 is 119,995, the first byte of the last group.
    const QRect wide = cellsRect(*shown, 1, end - 9, end - 9); // the last wide character's first cell
    // Some pixels of those two cells must be inked, so the wide character is drawn where it
    // belongs.
    EXPECT_LT(countColor(image, wide.united(wide.translated(wide.width(), 0)), toQColor(clWindow)),
              2 * wide.width() * wide.height());
}

TEST(Painting, ACombiningMarkIsDrawnOnItsLetterAndTakesNoCell)
{
    // "e" with a combining acute, a precomposed e-acute and a plain "e", each followed by "x x": the
    // accents ink the e's cell, not the next one, and every x stands where the plain line has it.
    ShownEditor shown("\"e\xCC\x81x x\"\n\"\xC3\xA9x x\"\n\"ex x\"\n");
    ASSERT_EQ(shown->model().encoding(), TextEncoding::Utf8);
    const QImage image = grabViewport(*shown);
    const QColor window = toQColor(clWindow);
    const auto ink = [&](int line, int column) {
        const QRect cell = cellRect(*shown, {line, column});
        // Counts the pixels in a cell that differ from the window colour.
        return cell.width() * cell.height() - countColor(image, cell, window);
    };
    const int plainE = ink(3, 2);
    for (const auto &[line, xColumn] : {std::pair{1, 5}, std::pair{2, 4}}) {
        EXPECT_EQ(shown->pixelOf({line, xColumn}).x(), shown->pixelOf({3, 3}).x()) << "line " << line;
        EXPECT_GT(ink(line, 2), plainE) << "the accent over the e, line " << line;
        EXPECT_EQ(ink(line, xColumn), ink(3, 3)) << "the x untouched, line " << line;
        EXPECT_EQ(ink(line, xColumn + 1), 0) << "nothing in the space, line " << line;
    }
}

} // namespace
} // namespace qm::test

// TSynEdit: the editor control a user sees and types into, a thin Qt view over an EditorModel.
#pragma once

#include "EditorGlyphs.h"
#include "GutterPainter.h"
#include "KeyHookChain.h"
#include "KeyMapping.h"
#include "LinePainter.h"
#include "SynEditSettings.h"
#include "SystemClipboard.h"
#include "editor/model/EditorModel.h"
#include "editor/model/LineColumns.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// The widget paints only the lines in view, each through the highlighter contract, with the gutter,
// the right margin line and the caret; it turns keys into keystroke-table commands or typed
// characters and mouse actions into caret and selection changes; everything else (text, caret,
// selection, undo, scrolling position) lives in the model, which tells the widget what to repaint.
//
// Bytes are shown and typed in the document's encoding (Windows-1252: one byte one cell; UTF-8: one
// character one cell, two for a wide one; LineColumns.h); tabs are shown expanded to the next
// multiple of 8 cells.
class TSynEdit : public QAbstractScrollArea, private EditorModelObserver {
    Q_OBJECT

public:
    // `Special` starts false and FG/BG hold the line's default colours (the editor font's colour
    // and the text area's background); a handler that sets `Special` paints the line in FG on BG.
    using TSpecialLineColorsEvent = std::function<void(int line, bool &special, TColor &foreground, TColor &background)>;
    // Key hooks return true when they consumed the key; a key consumed on key-down types nothing.
    // Key-down hooks also see the modifier keys themselves (Ctrl pressed alone is a key-down).
    using TKeyDownHook = std::function<bool(const EditorKey &key)>;
    using TKeyPressHook = std::function<bool(char32_t character)>;

    // An editor with a document of its own.
    explicit TSynEdit(QWidget *parent = nullptr);
    // An editor over a model the caller keeps alive for longer than the widget.
    explicit TSynEdit(EditorModel &model, QWidget *parent = nullptr);
    ~TSynEdit() override;

    EditorModel &model() { return *model_; }
    const EditorModel &model() const { return *model_; }

    // ---- Settings ----
    // The highlighter the model scans with and the painter colours with; the caller owns it.
    void setHighlighter(TSynCustomHighlighter *highlighter) { model_->setHighlighter(highlighter); }
    TSynCustomHighlighter *highlighter() const { return model_->highlighter(); }
    const TSynEditSettings &settings() const { return settings_; }
    void setSettings(const TSynEditSettings &settings);
    QMenu *PopupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu *menu) { popupMenu_ = menu; }

    // Called once for every painted line at every paint, with the line number from 1.
    TSpecialLineColorsEvent OnSpecialLineColors;
    // A left click with Ctrl held outside the selection, once the caret stands where it fell.
    std::function<void(TextPos at)> OnCtrlClick;

    // Backgrounds of their own for parts of a painted line (the matches of a search, for example):
    // bytes [begin, end) from 0 of the line. They go under the text and never over the selection.
    struct LineMark {
        std::size_t begin = 0;
        std::size_t end = 0;
        TColor background = clNone;
    };
    // Called for every painted line with the line number from 1, its bytes and an empty list to fill.
    // Set it only while there are marks to show: with it, an edit repaints its whole line.
    using TLineMarksEvent = std::function<void(int line, std::string_view text, std::vector<LineMark> &marks)>;
    TLineMarksEvent OnLineMarks;

    // ---- Key hooks (the completion components join here) ----
    // Key-down hooks see every key before the keystroke table; key-press hooks see the character of
    // a key the table did not take, before it is typed. Both run in the order they were joined.
    int joinKeyDown(TKeyDownHook hook) { return keyDownHooks_.join(std::move(hook)); }
    void leaveKeyDown(int ticket) { keyDownHooks_.leave(ticket); }
    int joinKeyPress(TKeyPressHook hook) { return keyPressHooks_.join(std::move(hook)); }
    void leaveKeyPress(int ticket) { keyPressHooks_.leave(ticket); }

    // ---- Caret, selection and lines ----
    TextPos caretPos() const { return model_->caret(); }
    int caretLine() const { return model_->caret().line; }
    int caretColumn() const { return model_->caret().column; }
    // Clamped into the text by the model, which scrolls just far enough to show the caret.
    void setCaretPos(TextPos pos) { model_->setCaret(pos); }
    void setCaretLine(int line) { model_->setCaretLine(line); }
    void setCaretColumn(int column) { model_->setCaretColumn(column); }
    // The top-left corner of the caret's character cell, in this widget's coordinates.
    QPoint caretPixelPosition() const;
    int lineHeight() const { return glyphs_.cellHeight(); }
    int charWidth() const { return glyphs_.cellWidth(); }
    bool hasSelection() const { return model_->hasSelection(); }
    std::string selectedText() const { return model_->selectedText(); }
    // `Lines`: the document's lines, numbered from 1.
    int lineCount() const { return model_->lineCount(); }
    std::string_view lineText(int line) const { return model_->line(line); }
    bool Modified() const { return model_->modified(); }
    void setModified(bool value) { model_->setModified(value); }
    // A read-only editor shows, selects and copies but refuses every change of the text (see
    // EditorModel::readOnly); it takes no drops. The program's editor is always writable.
    bool ReadOnly() const { return model_->readOnly(); }
    void SetReadOnly(bool value) { model_->setReadOnly(value); }

    // Repaints the whole text area (after ErrorLines or the error colouring changed, for example).
    void invalidate();

    // ---- Geometry (viewport coordinates) ----
    int gutterWidth() const { return gutterLayout_.width(); }
    // Where the first visible column starts.
    int textLeft() const { return gutterWidth() + kTextOffset; }
    // The text position under a viewport point (nearest character boundary; beyond the end of a
    // line allowed; rows above or below the text give the first or last line).
    TextPos positionAt(QPoint viewportPoint) const;
    // The top-left corner of a position's character cell in the viewport.
    QPoint pixelOf(TextPos pos) const;

    // ---- The desktop's habits (SynEditDesktop.cpp) ----
    // The X11 primary selection: set whenever text is selected, pasted at the clicked place by the
    // middle button as one undo step. Tests hand in one of their own; the caller keeps it alive.
    void setPrimarySelection(EditorClipboard *primary) { primary_ = primary; }
    void pastePrimaryAt(TextPos pos);
    // Zoom for the running session: Ctrl+wheel and Ctrl++ / Ctrl+- step the font size up or down
    // through kZoomPixels; line height, gutter and caret follow the font.
    // "Courier New" at 10 points (13 pixels at 96 pixels per inch), or a fixed-pitch look-alike.
    static constexpr int kNormalFontPixels = 13;
    static constexpr int kZoomPixels[] = {8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 28, 32, 40, 48};
    void zoomBy(int steps);
    int fontPixels() const;
    // The font's size over the normal size, for what scales along (the completion list).
    double zoomFactor() const;

    // Moves the current normal-mode selection to `drop` (or copies it there) as one undo step; the
    // dropped text ends up selected.
    void dropSelectionAt(TextPos drop, bool copy);

signals:
    void caretPositionChanged();
    void textChanged();
    void modifiedFlagChanged(bool modified);
    // The document's encoding changed (Open, New, the conversion, undoing it).
    void encodingShown(qm::TextEncoding encoding);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    static constexpr int kTextOffset = 2; // pixels between the gutter and the first column

    void initialize();

    // EditorModelObserver
    void linesChanged(int first, int last) override;
    void lineTextChanged(int line, int fromColumn) override;
    void linesInserted(int at, int count) override;
    void linesDeleted(int at, int count) override;
    void linesRestyled(int first, int last) override;
    void caretMoved(TextPos from, TextPos to) override;
    void selectionChanged(int first, int last) override;
    void topLineChanged(int topLine) override;
    void leftColumnChanged(int leftColumn) override;
    void modifiedChanged(bool modified) override;
    void insertModeChanged(bool insertMode) override;
    void bookmarksChanged() override;
    void highlighterLookChanged() override;
    void encodingChanged() override;

    // ---- Layout (SynEdit.cpp) ----
    void updateMetrics();       // cell size from the font and the styles the highlighter uses
    void updateLayout();        // gutter width, visible lines and columns, scroll bars
    bool updateGutterWidth();   // true when it changed
    void updateScrollBars();
    void updateLines(int first, int last);
    void updateLineFrom(int line, int byteColumn);
    void updateFromLine(int first);
    void updateCaretCell(TextPos pos);
    void restartCaretBlink();
    void scrollPainted(int dx, int dy, const QRect &area);
    void showScrollHint(int value);

    // ---- Painting (SynEditPaint.cpp) ----
    TColor textAreaColor() const;
    LinePalette linePalette() const;
    std::optional<SpecialColors> specialColorsOf(int line, const LinePalette &palette) const;
    void paintTextLine(QPainter &painter, int line, int top, const LineGeometry &geometry, const LinePalette &palette,
                       const SelectionShape *selection);
    void paintCaret(QPainter &painter, TextPos pos, bool block);

    // ---- Keys (SynEditKeys.cpp) ----
    // False when the document refused the character.
    bool typeCharacter(char32_t character);

    // ---- Mouse (SynEditMouse.cpp) ----
    TextPos selectionAnchor() const;
    void extendSelectionTo(QPoint viewportPoint);
    void autoScrollStep();
    bool insideSelection(TextPos pos) const;

    // ---- Drag and drop (SynEditDragDrop.cpp) ----
    void startBlockDrag();

    // ---- The desktop's habits (SynEditDesktop.cpp) ----
    // The zoom step a key asks for: +1, -1, or 0 when the key is no zoom key.
    static int zoomStepOf(const QKeyEvent &event);
    void updatePrimarySelection();

    std::unique_ptr<EditorModel> ownedModel_;
    EditorModel *model_ = nullptr;
    SystemClipboard clipboard_;
    PrimarySelection systemPrimary_;
    EditorClipboard *primary_ = &systemPrimary_;
    QTimer primaryUpdate_; // gathers the selection changes of one event (a mouse drag) into one update
    TSynEditSettings settings_;
    EditorGlyphs glyphs_;
    LinePainter linePainter_{glyphs_};
    GutterPainter gutterPainter_{glyphs_};
    GutterLayout gutterLayout_;
    QPointer<QMenu> popupMenu_;
    KeyHookChain<const EditorKey &> keyDownHooks_;
    KeyHookChain<char32_t> keyPressHooks_;

    // Reused while painting, so a paint allocates nothing per line.
    std::string displayText_;
    std::vector<LineToken> tokens_;
    std::vector<LineMark> marks_;
    std::vector<MarkSpan> markSpans_;
    Utf8LineCells utf8Cells_;

    // The top line and left column the pixels on screen were painted for.
    int shownTopLine_ = 1;
    int shownLeftColumn_ = 1;

    QTimer caretBlink_;
    bool caretShown_ = true;
    bool caretBlinks_ = true;
    bool syncingScrollBars_ = false;

    // Mouse state.
    bool selectingWithMouse_ = false;
    bool dragPending_ = false;     // pressed inside the selection: a drag may start
    QPoint pressPoint_;
    TextPos mouseAnchor_;
    QPoint lastMousePoint_;
    QPoint wheelRemainder_;
    QTimer autoScroll_;

    // Drag and drop state.
    bool draggingBlock_ = false;   // this editor started the running drag
    bool blockDroppedHere_ = false;
    std::optional<TextPos> dropCaret_;
};

} // namespace qm

// FindBar: the find and replace bar under the editor, driving a search session over the editor's document in slices.
#pragma once

#include "editor/search/FindSession.h"
#include "editor/view/SynEdit.h"

#include <optional>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qm {

// Hidden until asked for. The search runs as you type, from where the caret stood when the bar opened,
// in slices of at most kSliceMilliseconds on the user interface's thread, so a keystroke never waits for
// a search of a large file; typing again or Esc drops a running search. While the bar is open, every
// match in the painted lines gets a pale background through the editor's line-marks hook.
class FindBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSliceMilliseconds = 8;
    static constexpr TColor kMatchBackground = 0x0080E8FF; // pale yellow, 0x00BBGGRR
    static constexpr TColor kErrorTint = 0x00D0D0FF;       // pale red for a field without matches

    FindBar(TSynEdit &editor, QWidget *parent = nullptr);
    ~FindBar() override;

    // Shows the bar (with the replacement row when `replace`), fills the search field with the selection
    // when it lies on one line or else the word at the caret, selects the field's text and focuses it.
    void open(bool replace);
    // Esc: hides the bar, drops a running search and gives the editor the focus, the match selected.
    void close();
    // F3 / Enter and Shift+F3 / Shift+Enter: the next or previous match, wrapping at the ends. Without a
    // search text yet, they open the bar instead.
    void findNext();
    void findPrevious();
    // Replaces the current match (when it is the editor's selection) and moves to the next one.
    void replaceCurrent();
    // Replaces every match (in the selection, with "In selection") as one undo step.
    void replaceAll();

    // For tests and the probe-like checks of the window: the widgets and the session.
    QLineEdit *findField() const { return findField_; }
    QLineEdit *replaceField() const { return replaceField_; }
    QCheckBox *matchCaseBox() const { return matchCase_; }
    QCheckBox *wholeWordBox() const { return wholeWord_; }
    QCheckBox *regexBox() const { return regex_; }
    QCheckBox *inSelectionBox() const { return inSelection_; }
    QLabel *statusLabel() const { return status_; }
    QLabel *wrappedLabel() const { return wrapped_; }
    bool replaceRowShown() const;
    const FindSession &session() const { return session_; }
    // Runs the pending search slices until the session is idle (tests).
    void finishSearch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    SearchOptions options() const;
    // Compiles the field's text; shows the error and returns false when it cannot be used.
    bool compilePattern();
    void searchAsTyped();
    void startFind(TextPos from, FindDirection direction);
    void findAgain(FindDirection direction);
    // Shows that a search runs and does its first slice at once.
    void showSearching();
    void runSlice();
    void showResult();
    void showStatus(const QString &text, bool problem);
    void tintField(bool noMatches);
    void documentChanged();
    // The document was converted or reopened in the other encoding: the pattern is compiled anew.
    void encodingChanged();
    void markMatches(int line, std::string_view text, std::vector<TSynEdit::LineMark> &marks) const;
    // The word the caret touches and the column it starts at.
    std::pair<int, std::string> wordAtCaret() const;

    // The replace field's text in the document's encoding; none when the document cannot store it.
    std::optional<std::string> replacementText();
    TSynEdit &editor_;
    QPointer<TSynEdit> editorAlive_;
    FindSession session_;
    std::shared_ptr<const SearchPattern> pattern_;
    TextPos origin_;
    mutable bool marksGivenUp_ = false; // the pattern proved too costly while marking a painted line

    QWidget *replaceRow_ = nullptr;
    QLineEdit *findField_ = nullptr;
    QLineEdit *replaceField_ = nullptr;
    QCheckBox *matchCase_ = nullptr;
    QCheckBox *wholeWord_ = nullptr;
    QCheckBox *regex_ = nullptr;
    QCheckBox *inSelection_ = nullptr;
    QPushButton *replaceButton_ = nullptr;
    QPushButton *replaceAllButton_ = nullptr;
    QLabel *status_ = nullptr;
    QLabel *wrapped_ = nullptr;
    QTimer *slices_ = nullptr;
    QTimer *wrappedShown_ = nullptr;
};

} // namespace qm

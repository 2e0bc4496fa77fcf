// The find bar's widgets and their wiring: fields, options, status, the sliced search and the match marks.
#include "FindBar.h"

#include "controls/QtColors.h"
#include "editor/search/ReplaceAll.h"
#include "editor/search/SearchWords.h"
#include "editor/view/DocumentText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace qm {

namespace {

// How long the "Wrapped" label stays up after a search has wrapped round.
constexpr int kWrappedShownMilliseconds = 1500;
// Marks per painted line at most: a line full of one-byte matches needs no more to look marked.
constexpr std::size_t kMaxMarksPerLine = 512;

// The layout is installed on the parent itself, with tight margins, for one row of the bar.
QHBoxLayout *row(QWidget *parent)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    return layout;
}

} // namespace

// editorAlive_ tracks the same editor apart from the reference, so the destructor can tell whether
// it still exists.
FindBar::FindBar(TSynEdit &editor, QWidget *parent) : QWidget(parent), editor_(editor), editorAlive_(&editor)
{
    buildWidgets();
    // An interval of 0 fires on each pass of the event loop, so a long search runs in slices
    // between events.
    slices_ = new QTimer(this);
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &FindBar::runSlice);
    // This comes after buildWidgets because wrapped_ is created there.
    wrappedShown_ = new QTimer(this);
    wrappedShown_->setSingleShot(true);
    wrappedShown_->setInterval(kWrappedShownMilliseconds);
    connect(wrappedShown_, &QTimer::timeout, wrapped_, &QLabel::hide);

    // textEdited, unlike textChanged, does not fire for setText in open, which starts its own
    // search.
    connect(findField_, &QLineEdit::textEdited, this, &FindBar::searchAsTyped);
    for (QCheckBox *box : {matchCase_, wholeWord_, regex_}) connect(box, &QCheckBox::toggled, this, &FindBar::searchAsTyped);
    connect(replaceButton_, &QPushButton::clicked, this, &FindBar::replaceCurrent);
    connect(replaceAllButton_, &QPushButton::clicked, this, &FindBar::replaceAll);
    connect(&editor_, &TSynEdit::textChanged, this, &FindBar::documentChanged);
    connect(&editor_, &TSynEdit::encodingShown, this, &FindBar::encodingChanged);
    hide();
}

FindBar::~FindBar()
{
    // The editor may be gone already (siblings are destroyed in the order they were made).
    if (editorAlive_) editorAlive_->OnLineMarks = nullptr;
}

void FindBar::buildWidgets()
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto *findRow = new QWidget(this);
    auto *find = row(findRow);
    find->addWidget(new QLabel(QStringLiteral("Find:"), findRow));
    findField_ = new QLineEdit(findRow);
    findField_->setMinimumWidth(160);
    find->addWidget(findField_, 1);
    matchCase_ = new QCheckBox(QStringLiteral("Match case"), findRow);
    wholeWord_ = new QCheckBox(QStringLiteral("Whole word"), findRow);
    regex_ = new QCheckBox(QStringLiteral("Regular expression"), findRow);
    for (QCheckBox *box : {matchCase_, wholeWord_, regex_}) find->addWidget(box);
    status_ = new QLabel(findRow);
    status_->setMinimumWidth(90);
    find->addWidget(status_);
    wrapped_ = new QLabel(QStringLiteral("Wrapped"), findRow);
    wrapped_->hide();
    find->addWidget(wrapped_);
    rows->addWidget(findRow);

    replaceRow_ = new QWidget(this);
    auto *replace = row(replaceRow_);
    replace->addWidget(new QLabel(QStringLiteral("Replace:"), replaceRow_));
    replaceField_ = new QLineEdit(replaceRow_);
    replace->addWidget(replaceField_, 1);
    replaceButton_ = new QPushButton(QStringLiteral("Replace"), replaceRow_);
    replaceAllButton_ = new QPushButton(QStringLiteral("Replace All"), replaceRow_);
    inSelection_ = new QCheckBox(QStringLiteral("In selection"), replaceRow_);
    replace->addWidget(replaceButton_);
    replace->addWidget(replaceAllButton_);
    replace->addWidget(inSelection_);
    rows->addWidget(replaceRow_);
    // Tab goes from the search text to the replacement first, the options after.
    setTabOrder(findField_, replaceField_);

    // This must run after every child exists. Escape and Enter then work from any field, box or
    // button.
    for (QWidget *child : findChildren<QWidget *>()) child->installEventFilter(this);
}

bool FindBar::replaceRowShown() const { return replaceRow_->isVisible(); }

SearchOptions FindBar::options() const
{
    return {matchCase_->isChecked(), wholeWord_->isChecked(), regex_->isChecked(), editor_.model().encoding()};
}

std::pair<int, std::string> FindBar::wordAtCaret() const
{
    const EditorModel &model = editor_.model();
    const std::string_view line = model.line(model.caret().line);
    // The caret column is 1-based. Subtracting 1 gives a byte offset, which is clamped when the
    // caret stands past the line's end.
    const auto caret = std::min(static_cast<std::size_t>(model.caret().column - 1), line.size());
    const auto [begin, end] = wordAround(line, caret, model.encoding());
    // The result is the word's 1-based start column. Example: on the line "call Foo()" with the
    // caret at column 7, wordAround gives bytes [5, 8), so the result is (6, "Foo").
    return {static_cast<int>(begin) + 1, std::string(line.substr(begin, end - begin))};
}

void FindBar::open(bool replace)
{
    const EditorModel &model = editor_.model();
    const bool multiLine = model.hasSelection() && model.selectionBegin().line != model.selectionEnd().line;
    // The search begins at origin_, which searchAsTyped reuses on every keystroke.
    origin_ = model.hasSelection() ? model.selectionBegin() : model.caret();
    std::string seed;
    // A one-line selection seeds the search text. A multi-line selection seeds nothing; it ticks
    // "In selection" instead.
    if (model.hasSelection() && !multiLine) {
        seed = model.selectedText();
    } else if (!model.hasSelection()) {
        // The search starts at the word's start, so the word itself is the first match.
        const auto [wordStart, word] = wordAtCaret();
        seed = word;
        if (!seed.empty()) origin_.column = wordStart;
    }
    // An empty seed keeps the previous search text.
    if (!seed.empty()) findField_->setText(decodeDocumentText(seed, model.encoding()));

    replaceRow_->setVisible(replace);
    if (replace) inSelection_->setChecked(multiLine);
    show();
    // The paint hook is installed only while the bar is open; both close and the destructor remove
    // it.
    editor_.OnLineMarks = [this](int line, std::string_view text, std::vector<TSynEdit::LineMark> &marks) {
        markMatches(line, text, marks);
    };
    findField_->selectAll();
    findField_->setFocus();
    // setText fired no textEdited, so the first search is started here.
    searchAsTyped();
}

void FindBar::close()
{
    // Slicing stops and the session is dropped, so no timer goes on searching behind a hidden bar.
    // The invalidate clears the match marks.
    slices_->stop();
    session_.reset();
    hide();
    editor_.OnLineMarks = nullptr;
    editor_.setFocus();
    editor_.invalidate();
}

bool FindBar::compilePattern()
{
    // The search text is encoded to the document's bytes, because matching runs on raw line bytes.
    const std::string text = encodeDocumentText(findField_->text(), editor_.model().encoding());
    pattern_.reset();
    // An empty text or a regex error leaves pattern_ null and returns false.
    if (text.empty()) {
        showStatus({}, false);
        tintField(false);
        return false;
    }
    auto compiled = SearchPattern::compile(text, options());
    if (auto *error = std::get_if<PatternError>(&compiled)) {
        showStatus(QStringLiteral("Regular expression error at %1: %2")
                       .arg(error->offset)
                       .arg(QString::fromStdString(error->message)),
                   true);
        tintField(false);
        return false;
    }
    pattern_ = std::make_shared<const SearchPattern>(std::move(std::get<SearchPattern>(compiled)));
    // A new pattern gets a fresh chance to mark lines.
    marksGivenUp_ = false;
    return true;
}

// Each edit searches from origin_, not from the caret. Typing "fo" and then "foo" therefore
// extends the same match instead of jumping past it.
void FindBar::searchAsTyped()
{
    slices_->stop();
    session_.reset();
    const bool usable = compilePattern();
    editor_.invalidate();
    // With "In selection" the selection is the range to replace in: the search marks, but moves nothing.
    const bool keepSelection = replaceRowShown() && inSelection_->isChecked();
    if (usable && !keepSelection) startFind(origin_, FindDirection::Forward);
}

void FindBar::findNext() { findAgain(FindDirection::Forward); }

void FindBar::findPrevious() { findAgain(FindDirection::Backward); }

void FindBar::findAgain(FindDirection direction)
{
    // With an empty search text, Find Next opens the bar instead.
    if (findField_->text().isEmpty()) {
        open(false);
        return;
    }
    // pattern_ can be null after an encoding change or a conversion by a replacement, hence the
    // compile here.
    if (!pattern_ && !compilePattern()) return;
    session_.findFromSelection(pattern_, editor_.model(), direction);
    showSearching();
}

void FindBar::startFind(TextPos from, FindDirection direction)
{
    session_.find(pattern_, from, direction);
    showSearching();
}

void FindBar::showSearching()
{
    wrapped_->hide();
    showStatus(QStringLiteral("Searching..."), false);
    // A small document is done within the first slice, with nothing left to the event loop.
    runSlice();
}

void FindBar::runSlice()
{
    // Each call works until its deadline. step returns true when there is a result to show.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSliceMilliseconds);
    const bool wasFinding = session_.phase() == FindSession::Phase::Finding;
    while (session_.busy() && std::chrono::steady_clock::now() < deadline) {
        if (session_.step(editor_.model(), deadline)) showResult();
    }
    // The selection moves only when the phase leaves Finding. Later counting slices therefore do
    // not reselect the match.
    if (wasFinding && session_.phase() != FindSession::Phase::Finding && session_.current()) {
        editor_.model().setSelection(session_.current()->begin, session_.current()->end);
        if (session_.wrapped()) {
            wrapped_->show();
            wrappedShown_->start();
        }
    }
    // While work remains, the zero-interval timer brings the next slice.
    if (session_.busy()) slices_->start();
    else slices_->stop();
}

// Runs every slice at once without returning to the event loop. Nothing here bounds the time.
void FindBar::finishSearch()
{
    while (session_.busy()) runSlice();
}

void FindBar::showResult()
{
    switch (session_.phase()) {
    case FindSession::Phase::Failed:
        showStatus(QStringLiteral("The pattern needs too much work on line %1; the search stopped").arg(session_.failedLine()),
                   true);
        // The repaint clears the marks, since markMatches draws none after a failure.
        editor_.invalidate();
        return;
    case FindSession::Phase::Done:
        if (!session_.current()) {
            showStatus(QStringLiteral("No matches"), true);
            tintField(true);
        } else {
            // Example: the third of twelve matches shows as "3 of 12".
            showStatus(QStringLiteral("%1 of %2").arg(*session_.index()).arg(*session_.total()), false);
            tintField(false);
        }
        return;
    default:
        // Once the current match is found, the total is still being counted.
        if (session_.current()) showStatus(QStringLiteral("Counting..."), false);
        return;
    }
}

void FindBar::showStatus(const QString &text, bool problem)
{
    status_->setText(text);
    QPalette colors = status_->palette();
    // Problems show in red; otherwise the bar's own text colour returns, undoing an earlier red.
    colors.setColor(QPalette::WindowText, problem ? Qt::red : palette().color(QPalette::WindowText));
    status_->setPalette(colors);
}

void FindBar::tintField(bool noMatches)
{
    QPalette colors = findField_->palette();
    colors.setColor(QPalette::Base, noMatches ? toQColor(kErrorTint) : palette().color(QPalette::Base));
    findField_->setPalette(colors);
}

void FindBar::documentChanged()
{
    // The change is ignored while the bar is hidden, without a pattern, or with no search under
    // way.
    if (!isVisible() || !pattern_ || session_.phase() == FindSession::Phase::Idle) return;
    session_.documentChanged();
    // Slicing resumes if the session has work after the change.
    if (session_.busy()) slices_->start();
}

void FindBar::encodingChanged()
{
    // The search text stands for other bytes now, and matching follows the new encoding.
    slices_->stop();
    session_.reset();
    pattern_.reset();
    // A hidden bar leaves pattern_ null; findAgain compiles it when next used.
    if (isVisible()) compilePattern();
    editor_.invalidate();
}

void FindBar::replaceCurrent()
{
    EditorModel &model = editor_.model();
    const std::optional<TextMatch> &current = session_.current();
    // This is worked out before replacementText, because a conversion to UTF-8 drops the session's
    // current match.
    const bool onCurrent = current && model.selectionBegin() == current->begin && model.selectionEnd() == current->end;
    // Taking the replacement may convert the document to UTF-8, which moves the selection with its
    // text and drops the search: from here on the selection is where the current match stands.
    const std::optional<std::string> stored = replacementText();
    // An empty optional ends the replace with nothing done.
    if (!stored) return;
    const std::string &replacement = *stored;
    if (!pattern_ && !compilePattern()) return;
    if (const auto problem = replacementProblem(replacement)) {
        showStatus(QString::fromStdString(*problem), true);
        return;
    }
    if (onCurrent) {
        // Match again where it stood: the text may have changed since it was found.
        const TextPos begin = model.selectionBegin();
        const TextPos end = model.selectionEnd();
        const std::string_view line = model.line(begin.line);
        LineMatch again;
        // The match is replaced only if the pattern still matches exactly the selected span, on a
        // single line. Example: a selection from column 5 to column 8 needs a span of bytes [4,
        // 7). Otherwise Find Next runs instead.
        if (pattern_->findInLine(line, static_cast<std::size_t>(begin.column - 1), again) == MatchStatus::Found &&
            again.span.begin + 1 == static_cast<std::size_t>(begin.column) &&
            again.span.end + 1 == static_cast<std::size_t>(end.column) && end.line == begin.line) {
            model.replaceSelection(pattern_->replacementFor(line, again, replacement));
            // After the replacement, the search goes on forward from the caret, which now follows
            // the replaced text.
            startFind(model.caret(), FindDirection::Forward);
            return;
        }
    }
    findNext();
}

std::optional<std::string> FindBar::replacementText()
{
    // Through the model, so a Windows-1252 document asks to become UTF-8 rather than store "?"; a
    // conversion changes the bytes the search text stands for, so the pattern is compiled anew.
    const TextEncoding before = editor_.model().encoding();
    auto stored = editor_.model().textForDocument(encodeDocumentText(replaceField_->text(), TextEncoding::Utf8),
                                                  TextEncoding::Utf8);
    // Dropping the pattern makes the next use compile it against the new bytes.
    if (editor_.model().encoding() != before) pattern_.reset();
    return stored;
}

void FindBar::replaceAll()
{
    const std::optional<std::string> stored = replacementText();
    if (!stored) return;
    const std::string &replacement = *stored;
    // The pattern is always compiled anew here, unlike in replaceCurrent.
    if (!compilePattern()) return;
    if (const auto problem = replacementProblem(replacement)) {
        showStatus(QString::fromStdString(*problem), true);
        return;
    }
    // The running search is dropped, because the replacements rewrite the text it was walking.
    slices_->stop();
    session_.reset();
    EditorModel &model = editor_.model();
    std::optional<std::pair<TextPos, TextPos>> range;
    // Without "In selection", range stays empty and replaceAll works on the whole document.
    if (inSelection_->isChecked()) range = selectionReplaceRange(model);
    const ReplaceAllResult result = qm::replaceAll(model, *pattern_, replacement, range);
    if (result.stoppedAtLine)
        showStatus(QStringLiteral("Replaced %1; the pattern needs too much work on line %2").arg(result.replaced).arg(*result.stoppedAtLine),
                   true);
    else if (result.replaced == 0)
        showStatus(QStringLiteral("No matches"), true);
    else
        showStatus(QStringLiteral("Replaced %1").arg(result.replaced), false);
    // The field is tinted only when nothing was replaced, including a stop on the first line.
    tintField(result.replaced == 0);
    editor_.invalidate();
}

void FindBar::markMatches(int /*line*/, std::string_view text, std::vector<TSynEdit::LineMark> &marks) const
{
    if (!isVisible() || !pattern_ || marksGivenUp_ || session_.phase() == FindSession::Phase::Failed) return;
    LineMatch m;
    // Allowing from == text.size() lets a match sit at the line's end. nextStart gives where the
    // following search begins, and the loop ends at 512 marks.
    for (std::size_t from = 0; from <= text.size() && marks.size() < kMaxMarksPerLine; from = pattern_->nextStart(text, m)) {
        const MatchStatus status = pattern_->findInLine(text, from, m);
        // A pattern too costly for one painted line would make every paint slow: no marks for it at all.
        if (status == MatchStatus::LimitHit) marksGivenUp_ = true;
        if (status != MatchStatus::Found) break;
        // Empty matches are found, but they draw no mark.
        if (!m.span.empty()) marks.push_back({m.span.begin, m.span.end, kMatchBackground});
    }
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled; every other event passes on unchanged.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter in the search text finds the next match, and Shift+Enter finds the previous one.
    if (enter && watched == findField_) {
        if (key->modifiers() & Qt::ShiftModifier) findPrevious();
        else findNext();
        return true;
    }
    if (enter && watched == replaceField_) {
        replaceCurrent();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm

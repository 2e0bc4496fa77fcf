// The first baseline: QPlainTextEdit with a QSyntaxHighlighter that colours through the same JASS highlighter.
#include "BenchSubject.h"

#include "controls/QtFonts.h"
#include "editor/view/Windows1252.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>

namespace qm::bench {

namespace {

// Feeds each Qt block through the shared JASS highlighter's token scan and carries the scan state
// from block to block in Qt's block state.
class JassSyntaxHighlighter final : public QSyntaxHighlighter {
public:
    JassSyntaxHighlighter(const JassStyles &styles, QTextDocument *document) : QSyntaxHighlighter(document), styles_(styles)
    {
        for (std::size_t i = 0; i < styles.attributes.size(); ++i) {
            const TSynHighlighterAttributes &attribute = *styles.attributes[i];
            QTextCharFormat &format = formats_[i];
            // An attribute without a colour leaves the format's brush unset, so the editor
            // palette's colour shows through.
            if (attribute.Foreground() != clNone) format.setForeground(JassStyles::color(attribute.Foreground(), {}));
            if (attribute.Background() != clNone) format.setBackground(JassStyles::color(attribute.Background(), {}));
            format.setFontWeight(attribute.Style().contains(TFontStyle::fsBold) ? QFont::Bold : QFont::Normal);
            format.setFontItalic(attribute.Style().contains(TFontStyle::fsItalic));
        }
    }

protected:
    void highlightBlock(const QString &text) override
    {
        TSynGoodGeneralSyn &highlighter = *styles_.highlighter;
        // The highlighter takes bytes. Windows-1252 is a single-byte encoding, so token byte
        // offsets can be used directly as character positions in setFormat.
        bytes_ = Windows1252::codec().encode(text);
        const int previous = previousBlockState();
        // Qt reports -1 for the first block or an unset state, so scanning starts from the normal
        // state; otherwise it resumes constructs that span lines.
        highlighter.WriteScanState(previous < 0 ? TSynGoodGeneralSyn::kNormalScanState : previous);
        highlighter.BeginLine(bytes_, currentBlock().blockNumber());
        for (; !highlighter.LineFinished(); highlighter.AdvanceToken()) {
            const int style = styles_.styleOf(highlighter.TokenAttributes());
            // Style 0 is a token whose attribute is not one of the nine, so it keeps the default
            // format.
            if (style > 0)
                setFormat(highlighter.TokenStart(), static_cast<int>(highlighter.TokenView().size()), formats_[style - 1]);
        }
        // When this state changes, QSyntaxHighlighter rehighlights the following block, so the
        // state stays consistent down the document.
        setCurrentBlockState(highlighter.ReadScanState());
    }

private:
    const JassStyles &styles_;
    std::array<QTextCharFormat, 9> formats_;
    std::string bytes_;
};

class PlainTextSubject final : public BenchSubject {
public:
    // The highlighter_ member is declared after styles_ and editor_, so both already exist when it
    // is built. Reordering the members would hand it an unconstructed object.
    PlainTextSubject() : highlighter_(styles_, editor_.document())
    {
        editor_.setFont(FixedPitchFont(13));
        editor_.setLineWrapMode(QPlainTextEdit::NoWrap);
        editor_.setFrameShape(QFrame::NoFrame);
        QPalette palette = editor_.palette();
        // Grey is used for text whose attribute sets no foreground.
        palette.setColor(QPalette::Text, QColor(128, 128, 128));
        editor_.setPalette(palette);
    }

    QWidget *widget() override { return &editor_; }
    QWidget *paintTarget() override { return editor_.viewport(); }
    void open(const std::string &path) override
    {
        QFile file(QString::fromStdString(path));
        // An unreadable file leaves the editor's text as it was.
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.readAll();
        editor_.setPlainText(Windows1252::codec().decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    }
    int lineCount() override { return editor_.document()->blockCount(); }
    void placeCaret(int line, int column) override
    {
        QTextCursor cursor(editor_.document()->findBlockByNumber(line - 1));
        // Column 1 means no move, so the caret stays at the start of the block.
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column - 1);
        editor_.setTextCursor(cursor);
        editor_.ensureCursorVisible();
    }
    // A block's length counts its trailing separator, so the result is the visible character
    // count.
    int lineLength(int line) override { return editor_.document()->findBlockByNumber(line - 1).length() - 1; }
    // Without wrapping, the scroll value is the number of the first visible block, counted from 0.
    int topLine() override { return editor_.verticalScrollBar()->value() + 1; }

private:
    JassStyles styles_;
    QPlainTextEdit editor_;
    JassSyntaxHighlighter highlighter_;
};

} // namespace

std::unique_ptr<BenchSubject> makePlainTextSubject() { return std::make_unique<PlainTextSubject>(); }

} // namespace qm::bench

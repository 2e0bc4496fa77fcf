// The second baseline: QsciScintilla with a custom lexer that colours through the same JASS highlighter.
#include "BenchSubject.h"

#include "controls/QtFonts.h"

#include <Qsci/qscilexercustom.h>
#include <Qsci/qsciscintilla.h>

#include <QFile>

#include <string>
#include <vector>

namespace qm::bench {

namespace {

// Styles 1..9 are the highlighter's attributes; 0 is text without attribute. The end state of each
// line is kept as Scintilla's line state, so a restyle starts any line in its own state.
class JassLexer final : public QsciLexerCustom {
public:
    // The reference is kept, not copied, so the JassStyles must outlive the lexer;
    // ScintillaSubject declares styles_ before lexer_, so the styles are built first.
    explicit JassLexer(const JassStyles &styles) : styles_(styles) {}

    const char *language() const override { return "JASS"; }
    QString description(int style) const override
    {
        if (style == 0) return QStringLiteral("Default");
        // Style N reads attributes[N - 1], so style 3 names attributes[2]; any style outside 0..9
        // gets an empty description.
        if (style >= 1 && style <= 9) return QString::fromStdString(styles_.attributes[static_cast<std::size_t>(style - 1)]->Name());
        return {};
    }
    QColor defaultColor(int style) const override
    {
        const QColor gray(128, 128, 128);
        if (style < 1 || style > 9) return gray;
        // Style 0 and any out-of-range style fall back to gray; in range, gray is also passed as
        // the fallback when the attribute's foreground cannot be turned into a colour.
        return JassStyles::color(styles_.attributes[static_cast<std::size_t>(style - 1)]->Foreground(), gray);
    }
    QColor defaultPaper(int style) const override
    {
        if (style < 1 || style > 9) return Qt::white;
        return JassStyles::color(styles_.attributes[static_cast<std::size_t>(style - 1)]->Background(), Qt::white);
    }
    QFont defaultFont(int style) const override
    {
        // Every style gets the same 13-point fixed-pitch font; only bold and italic follow the
        // attribute's style set.
        QFont font = FixedPitchFont(13);
        if (style >= 1 && style <= 9) {
            const TFontStyles s = styles_.attributes[static_cast<std::size_t>(style - 1)]->Style();
            font.setBold(s.contains(TFontStyle::fsBold));
            font.setItalic(s.contains(TFontStyle::fsItalic));
        }
        return font;
    }

    void styleText(int start, int end) override
    {
        QsciScintilla *sci = editor();
        if (!sci) return;
        TSynGoodGeneralSyn &highlighter = *styles_.highlighter;
        const long firstLine = sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
        const long lastLine = sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
        // Styling starts at the beginning of the first touched line even when start lies mid-line,
        // because the highlighter scans whole lines.
        const long lineStart = sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
        startStyling(static_cast<int>(lineStart));
        int state = firstLine > 0 ? static_cast<int>(sci->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE,
                                                                         static_cast<unsigned long>(firstLine - 1)))
                                  : TSynGoodGeneralSyn::kNormalScanState;
        for (long line = firstLine; line <= lastLine; ++line) {
            const long length = sci->SendScintilla(QsciScintillaBase::SCI_LINELENGTH, static_cast<unsigned long>(line));
            // One byte more than the line, zero-filled, so the copied line is terminated after
            // SCI_GETLINE fills it.
            buffer_.assign(static_cast<std::size_t>(length) + 1, '\0');
            sci->SendScintilla(QsciScintillaBase::SCI_GETLINE, static_cast<unsigned long>(line), buffer_.data());
            std::size_t textLength = static_cast<std::size_t>(length);
            while (textLength > 0 && (buffer_[textLength - 1] == '\n' || buffer_[textLength - 1] == '\r')) --textLength;
            // The state has to be written before BeginLine so the scan of this line continues from
            // the end of the previous one.
            highlighter.WriteScanState(state);
            highlighter.BeginLine(std::string_view(buffer_.data(), textLength), static_cast<int>(line));
            int styled = 0;
            for (; !highlighter.LineFinished(); highlighter.AdvanceToken()) {
                const int tokenLength = static_cast<int>(highlighter.TokenView().size());
                setStyling(tokenLength, styles_.styleOf(highlighter.TokenAttributes()));
                styled += tokenLength;
            }
            // The trimmed line ending gets style 0, so styling reaches the next line's start: with
            // length 5 and 3 bytes of tokens, 2 bytes get style 0.
            if (length > styled) setStyling(static_cast<int>(length) - styled, 0);
            state = highlighter.ReadScanState();
            // The end state is stored per line, so a later restyle can start at the next line
            // without rescanning from the top.
            sci->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, static_cast<unsigned long>(line), static_cast<long>(state));
        }
    }

private:
    const JassStyles &styles_;
    // Reused across lines and calls, so each line does not allocate a new buffer.
    std::vector<char> buffer_;
};

class ScintillaSubject final : public BenchSubject {
public:
    ScintillaSubject() : lexer_(styles_)
    {
        editor_.setUtf8(false);
        editor_.setLexer(&lexer_);
        editor_.setFrameShape(QFrame::NoFrame);
        editor_.setMarginType(0, QsciScintilla::NumberMargin);
        // The line-number margin is as wide as the text "00000", room for five digits.
        editor_.setMarginWidth(0, QStringLiteral("00000"));
        editor_.setMarginsBackgroundColor(QColor(0xE1, 0xE1, 0xE1));
        editor_.setEdgeMode(QsciScintilla::EdgeLine);
        editor_.setEdgeColumn(80);
    }

    QWidget *widget() override { return &editor_; }
    QWidget *paintTarget() override { return editor_.viewport(); }
    void open(const std::string &path) override
    {
        QFile file(QString::fromStdString(path));
        // If the file cannot be opened, the editor keeps whatever text it had.
        if (!file.open(QIODevice::ReadOnly)) return;
        QByteArray bytes = file.readAll();
        editor_.SendScintilla(QsciScintillaBase::SCI_SETTEXT, static_cast<unsigned long>(0), bytes.constData());
        // Emptying the undo buffer keeps the load itself from being undone.
        editor_.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }
    int lineCount() override { return editor_.lines(); }
    void placeCaret(int line, int column) override
    {
        // The bench counts lines and columns from 1, Scintilla from 0: (1, 1) becomes (0, 0).
        editor_.setCursorPosition(line - 1, column - 1);
        editor_.ensureCursorVisible();
    }
    int lineLength(int line) override { return editor_.lineLength(line - 1); }
    // Converted back to the bench's 1-based line numbers.
    int topLine() override { return editor_.firstVisibleLine() + 1; }

private:
    JassStyles styles_;
    JassLexer lexer_;
    // Members are destroyed in reverse order, so editor_ goes before the lexer_ it was given, and
    // lexer_ before the styles_ it refers to.
    QsciScintilla editor_;
};

} // namespace

std::unique_ptr<BenchSubject> makeScintillaSubject() { return std::make_unique<ScintillaSubject>(); }

} // namespace qm::bench

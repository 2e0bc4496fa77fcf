// The editors under measurement behind one interface: open a file, place the caret, and name the widget that paints.
#pragma once

#include "highlight/SynHighlighterGoodGeneral.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

namespace qm::bench {

class BenchSubject {
public:
    virtual ~BenchSubject() = default;
    // The top-level widget that is shown at 870 x 640 and receives the keys.
    virtual QWidget *widget() = 0;
    // The widget whose paint events count as the editor's repaints.
    virtual QWidget *paintTarget() = 0;
    // Reads the file from disk and shows it, as a program's Open does.
    virtual void open(const std::string &path) = 0;
    virtual int lineCount() = 0;
    // Caret on a line (from 1) at a column (from 1), scrolled into view.
    virtual void placeCaret(int line, int column) = 0;
    virtual int lineLength(int line) = 0;
    virtual int topLine() = 0;
    // Called before each round of measured keystrokes.
    virtual void beforeTyping() {}
};

std::unique_ptr<BenchSubject> makeSynEditSubject();
std::unique_ptr<BenchSubject> makeIndexedSynEditSubject(); // with the document index live
std::unique_ptr<BenchSubject> makePlainTextSubject();
std::unique_ptr<BenchSubject> makeScintillaSubject();

// The JASS highlighter's attributes in a fixed order (style numbers 1..9 of the baselines), so every
// editor paints the same colours and styles.
struct JassStyles {
    JassStyles();
    std::unique_ptr<TSynGoodGeneralSyn> highlighter;
    std::array<const TSynHighlighterAttributes *, 9> attributes{};
    // 1..9 for an attribute, 0 for none.
    int styleOf(const TSynHighlighterAttributes *attribute) const;
    static QColor color(TColor color, const QColor &fallback);
};

} // namespace qm::bench

// TSynEdit under measurement: the editor control with the JASS highlighter, opened through the model's file reading.
#include "BenchSubject.h"

#include "editor/view/SynEdit.h"

namespace qm::bench {

namespace {

class SynEditSubject final : public BenchSubject {
public:
    SynEditSubject() { editor_.setHighlighter(styles_.highlighter.get()); }

    QWidget *widget() override { return &editor_; }
    QWidget *paintTarget() override { return editor_.viewport(); }
    void open(const std::string &path) override { editor_.model().loadFromFile(path); }
    int lineCount() override { return editor_.lineCount(); }
    void placeCaret(int line, int column) override { editor_.setCaretPos({line, column}); }
    int lineLength(int line) override { return static_cast<int>(editor_.lineText(line).size()); }
    int topLine() override { return editor_.model().topLine(); }

private:
    JassStyles styles_;
    TSynEdit editor_;
};

} // namespace

std::unique_ptr<BenchSubject> makeSynEditSubject() { return std::make_unique<SynEditSubject>(); }

} // namespace qm::bench

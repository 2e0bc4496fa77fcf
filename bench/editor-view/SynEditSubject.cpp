// TSynEdit under measurement: the editor control with the JASS highlighter, opened through the model's file reading,
// alone or with the program's document index live.
#include "BenchSubject.h"

#include "aids/GameLibraryIndex.h"
#include "app/DocumentIndexer.h"
#include "editor/view/SynEdit.h"

namespace qm::bench {

namespace {

class SynEditSubject : public BenchSubject {
public:
    SynEditSubject() { editor_.setHighlighter(styles_.highlighter.get()); }

    QWidget *widget() override { return &editor_; }
    QWidget *paintTarget() override { return editor_.viewport(); }
    void open(const std::string &path) override { editor_.model().loadFromFile(path); }
    int lineCount() override { return editor_.lineCount(); }
    void placeCaret(int line, int column) override { editor_.setCaretPos({line, column}); }
    int lineLength(int line) override { return static_cast<int>(editor_.lineText(line).size()); }
    int topLine() override { return editor_.model().topLine(); }

protected:
    JassStyles styles_;
    TSynEdit editor_;
};

// The editor as the program runs it: its document index follows the text. Each typing round starts a
// build of the whole document first, so the keys are measured while the worker thread reads the text.
class IndexedSynEditSubject final : public SynEditSubject {
public:
    void beforeTyping() override { indexer_.rebuildNow(); }

private:
    DocumentIndexer indexer_{editor_.model(), gameLibraryIndex()};
};

} // namespace

std::unique_ptr<BenchSubject> makeSynEditSubject() { return std::make_unique<SynEditSubject>(); }
std::unique_ptr<BenchSubject> makeIndexedSynEditSubject() { return std::make_unique<IndexedSynEditSubject>(); }

} // namespace qm::bench

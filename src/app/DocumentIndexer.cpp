// The document index's pause timer, snapshot, worker build and swap.
#include "DocumentIndexer.h"
#include "jass/ScriptIndex.h"

#include "editor/model/EditorModel.h"
#include "editor/model/EditorModelObserver.h"

namespace qm {

// Tells the indexer of every change of the text.
class DocumentIndexer::TextWatcher : public EditorModelObserver {
public:
    explicit TextWatcher(DocumentIndexer &indexer) : indexer_(indexer) {}
    void linesChanged(int, int) override { indexer_.textChanged(); }
    void linesInserted(int, int) override { indexer_.textChanged(); }
    void linesDeleted(int, int) override { indexer_.textChanged(); }

private:
    DocumentIndexer &indexer_;
};

DocumentIndexer::DocumentIndexer(EditorModel &model, std::shared_ptr<const jass::ScriptIndex> library, QObject *parent)
    : QObject(parent), model_(model), watcher_(std::make_unique<TextWatcher>(*this)), library_(std::move(library)),
      index_(std::make_shared<const jass::ScriptIndex>(jass::ScriptIndex::build({}, library_)))
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &DocumentIndexer::startBuild);
    worker_.setMaxThreadCount(1);
    model_.addObserver(watcher_.get());
}

DocumentIndexer::~DocumentIndexer()
{
    model_.removeObserver(watcher_.get());
    worker_.waitForDone();
}

void DocumentIndexer::textChanged()
{
    ++generation_;
    pause_.start();
}

void DocumentIndexer::rebuildNow()
{
    pause_.stop();
    startBuild();
}

void DocumentIndexer::startBuild()
{
    if (building_) {
        buildWaiting_ = true;
        return;
    }
    if (current())
        return;
    building_ = true;
    // The snapshot is the one copy of the lines the worker reads; the document stays free to change.
    auto snapshot = std::make_shared<const LineStore>(model_.snapshotLines());
    const std::uint64_t generation = generation_;
    worker_.start([this, snapshot = std::move(snapshot), library = library_, generation]() mutable {
        std::string text;
        snapshot->appendText(text, "\n");
        snapshot.reset(); // the lines are in the text now; no need to hold both while the index grows
        auto built = std::make_shared<const jass::ScriptIndex>(jass::ScriptIndex::build(std::move(text), library));
        QMetaObject::invokeMethod(
            this, [this, built = std::move(built), generation] { buildFinished(built, generation); },
            Qt::QueuedConnection);
    });
}

void DocumentIndexer::buildFinished(std::shared_ptr<const jass::ScriptIndex> index, std::uint64_t generation)
{
    building_ = false;
    if (generation == generation_) {
        index_ = std::move(index);
        indexGeneration_ = generation;
        emit indexChanged();
    }
    if (buildWaiting_) {
        buildWaiting_ = false;
        startBuild();
    }
}

} // namespace qm

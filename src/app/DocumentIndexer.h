// Keeps an index of the editor's document: rebuilt from a snapshot of the lines on a worker thread once typing pauses.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace jass {
class ScriptIndex;
}

namespace qm {

class EditorModel;

// Every change of the text restarts a pause timer; when it runs out, the user-interface thread takes
// a snapshot of the lines and a worker thread builds the index from it. The user-interface thread
// only swaps in a finished index, and only one built from the text as it still is (a generation
// number counts the changes): a build overtaken by an edit is discarded. One build runs at a time;
// a pause that ends during a build starts the next build when it finishes.
class DocumentIndexer : public QObject {
    Q_OBJECT

public:
    static constexpr int kPauseMs = 250;

    // The model must outlive the indexer.
    DocumentIndexer(EditorModel &model, std::shared_ptr<const jass::ScriptIndex> library, QObject *parent = nullptr);
    // Waits for a build still running: its result has nowhere to go.
    ~DocumentIndexer() override;

    // The latest finished index; an empty one before the first build. Never null.
    std::shared_ptr<const jass::ScriptIndex> index() const { return index_; }
    // Whether the index was built from the text as it is now.
    bool current() const { return indexGeneration_ == generation_; }
    // Builds at once instead of after the pause.
    void rebuildNow();

signals:
    // A newer index is in place.
    void indexChanged();

private:
    class TextWatcher;
    void textChanged();
    void startBuild();
    void buildFinished(std::shared_ptr<const jass::ScriptIndex> index, std::uint64_t generation);

    EditorModel &model_;
    std::unique_ptr<TextWatcher> watcher_;
    std::shared_ptr<const jass::ScriptIndex> library_;
    std::shared_ptr<const jass::ScriptIndex> index_;
    QTimer pause_;
    QThreadPool worker_;
    std::uint64_t generation_ = 0;      // counts the text's changes
    std::uint64_t indexGeneration_ = 0; // the text the index was built from
    bool building_ = false;
    bool buildWaiting_ = false;
};

} // namespace qm

// Speed and memory of the editor model on generated JASS documents: load, save, edits and undo in the middle, copy.
#include "common/JassTextGenerator.h"
#include "common/Utf8JassText.h"
#include "common/ProcessMemory.h"
#include "editor/model/EditorModel.h"
#include "editor/model/FileBytes.h"
#include "editor/model/TextEncoding.h"
#include "highlight/JassHighlighter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <malloc.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Document {
    std::string text;
    std::string path; // the same text as a file
};

const Document &document(std::int64_t lines)
{
    static std::map<std::int64_t, Document> cache;
    auto &doc = cache[lines];
    if (doc.text.empty()) {
        doc.text = qm::bench::generateJassText(static_cast<std::size_t>(lines));
        doc.path = (fs::temp_directory_path() / ("qm-bench-model-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(lines) + ".j"))
                       .string();
        std::ofstream(doc.path, std::ios::binary) << doc.text;
    }
    return doc;
}

// A model set up as the main window's editor, holding a document.
struct LoadedEditor {
    std::unique_ptr<qm::TSynGoodGeneralSyn> highlighter = qm::createJassHighlighter();
    qm::EditorModel model;
    explicit LoadedEditor(const Document &doc)
    {
        model.setHighlighter(highlighter.get());
        model.loadFromBytes(doc.text);
        model.scanThrough(model.lineCount());
    }
};

void setBytes(benchmark::State &state, const Document &doc)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.text.size()));
}

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Bytes the heap has handed out, mapped chunks included.
std::size_t heapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The floor: reading the file into one string.
void BM_ReadFileFloor(benchmark::State &state)
{
    const auto &doc = document(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(qm::readScriptFile(doc.path));
    setBytes(state, doc);
}

// Open as the editor does it: read, split into lines, then scan the states of the first screen.
void BM_OpenFile(benchmark::State &state)
{
    const auto &doc = document(state.range(0));
    auto highlighter = qm::createJassHighlighter();
    for (auto _ : state) {
        qm::EditorModel model;
        model.setHighlighter(highlighter.get());
        model.loadFromFile(doc.path);
        model.scanThrough(30);
        benchmark::DoNotOptimize(model.lineCount());
    }
    setBytes(state, doc);
}

// Load from bytes with every line's state scanned, as an editor that scans eagerly would.
void BM_LoadBytesAndScanAll(benchmark::State &state)
{
    const auto &doc = document(state.range(0));
    auto highlighter = qm::createJassHighlighter();
    for (auto _ : state) {
        qm::EditorModel model;
        model.setHighlighter(highlighter.get());
        model.loadFromBytes(doc.text);
        model.scanThrough(model.lineCount());
        benchmark::DoNotOptimize(model.lineCount());
    }
    setBytes(state, doc);
}

void BM_SaveToBytes(benchmark::State &state)
{
    const auto &doc = document(state.range(0));
    LoadedEditor editor(doc);
    for (auto _ : state) benchmark::DoNotOptimize(editor.model.saveToBytes());
    setBytes(state, doc);
}

// Each iteration types one character in the middle (timed), then undoes it (not timed).
void BM_TypeInMiddle(benchmark::State &state)
{
    LoadedEditor editor(document(state.range(0)));
    const qm::TextPos middle{editor.model.lineCount() / 2, 3};
    for (auto _ : state) {
        editor.model.setCaret(middle);
        const auto start = Clock::now();
        editor.model.typeChar('x');
        state.SetIterationTime(seconds(start));
        editor.model.undo();
    }
}

// Each iteration types in the middle (not timed), then undoes it (timed).
void BM_UndoInMiddle(benchmark::State &state)
{
    LoadedEditor editor(document(state.range(0)));
    const qm::TextPos middle{editor.model.lineCount() / 2, 3};
    for (auto _ : state) {
        editor.model.setCaret(middle);
        editor.model.typeChar('x');
        const auto start = Clock::now();
        editor.model.undo();
        state.SetIterationTime(seconds(start));
    }
}

// The editor text replacement of a 5-line template in the middle (timed), undone afterwards.
void BM_ReplaceFiveLinesInMiddle(benchmark::State &state)
{
    LoadedEditor editor(document(state.range(0)));
    const qm::TextPos middle{editor.model.lineCount() / 2, 1};
    const std::string text = "if () then\n\relseif () then\n\rendif";
    for (auto _ : state) {
        editor.model.setCaret(middle);
        const auto start = Clock::now();
        editor.model.replaceSelection(text);
        state.SetIterationTime(seconds(start));
        editor.model.undo();
    }
}

void BM_SelectAllAndCopy(benchmark::State &state)
{
    const auto &doc = document(state.range(0));
    LoadedEditor editor(doc);
    for (auto _ : state) {
        editor.model.execute(qm::TSynEditorCommand::ecSelectAll);
        benchmark::DoNotOptimize(editor.model.copySelection());
    }
    setBytes(state, doc);
}

// Heap memory a loaded and fully scanned document holds, as a multiple of the file's size.
void BM_MemoryPerFileByte(benchmark::State &state)
{
    const auto &doc = document(state.range(0));
    double ratio = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        LoadedEditor editor(doc);
        ratio = static_cast<double>(heapInUse() - before) / static_cast<double>(doc.text.size());
        benchmark::DoNotOptimize(editor.model.lineCount());
    }
    state.counters["memory/file"] = ratio;
    state.counters["file MB"] = static_cast<double>(doc.text.size()) / 1e6;
}

// Opening a file as the editor does: the highest resident memory on the way and what stays, both over
// the resident size before, as multiples of the file's size. Freed heap is handed back first, so
// earlier benchmarks' leftovers cannot hide the growth.
void BM_OpenFilePeakMemory(benchmark::State &state)
{
    const auto &doc = document(state.range(0));
    auto highlighter = qm::createJassHighlighter();
    double peak = 0;
    double held = 0;
    for (auto _ : state) {
        ::malloc_trim(0);
        if (!qm::bench::resetPeakResident()) {
            state.SkipWithError("the peak resident size cannot be reset here");
            return;
        }
        const long before = qm::bench::residentKilobytes();
        qm::EditorModel model;
        model.setHighlighter(highlighter.get());
        model.loadFromFile(doc.path);
        model.scanThrough(30);
        peak = static_cast<double>(qm::bench::peakResidentKilobytes() - before) * 1024.0;
        ::malloc_trim(0);
        held = static_cast<double>(qm::bench::residentKilobytes() - before) * 1024.0;
        benchmark::DoNotOptimize(model.lineCount());
    }
    const auto fileBytes = static_cast<double>(doc.text.size());
    state.counters["peak/file"] = peak / fileBytes;
    state.counters["held/file"] = held / fileBytes;
    state.counters["file MB"] = fileBytes / 1e6;
}

// Which encoding a file is opened in: the whole text is validated as UTF-8 without being decoded.
// The generated script is ASCII (Windows-1252 by the rule); its UTF-8 version has a tenth of its
// strings in Chinese and Cyrillic.
void BM_DetectEncoding(benchmark::State &state)
{
    const auto &doc = document(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(qm::detectEncoding(doc.text));
    setBytes(state, doc);
}

void BM_DetectEncodingUtf8(benchmark::State &state)
{
    static std::map<std::int64_t, std::string> cache;
    std::string &text = cache[state.range(0)];
    if (text.empty()) text = qm::bench::utf8Variant(document(state.range(0)).text);
    if (qm::detectEncoding(text) != qm::TextEncoding::Utf8) state.SkipWithError("the UTF-8 version is not UTF-8");
    for (auto _ : state) benchmark::DoNotOptimize(qm::detectEncoding(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

constexpr std::int64_t kSizes[] = {10'000, 100'000, 1'000'000};

void sizes(benchmark::internal::Benchmark *b)
{
    for (auto n : kSizes) b->Arg(n);
}

BENCHMARK(BM_ReadFileFloor)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetectEncoding)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetectEncodingUtf8)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBytesAndScanAll)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToBytes)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeInMiddle)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoInMiddle)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplaceFiveLinesInMiddle)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectAllAndCopy)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerFileByte)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFilePeakMemory)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The documents were written as files for the read benchmarks.
    for (auto n : kSizes) {
        std::error_code ignored;
        fs::remove(fs::temp_directory_path() / ("qm-bench-model-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(n) + ".j"),
                   ignored);
    }
    return 0;
}

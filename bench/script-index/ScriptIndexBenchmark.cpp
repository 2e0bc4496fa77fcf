// Speed of the script index on generated JASS: the worker's build, the user-interface thread's snapshot and outline, a lookup.
#include "aids/GameLibraryIndex.h"
#include "aids/OutlineModel.h"
#include "common/JassTextGenerator.h"
#include "editor/model/EditorModel.h"
#include "jass/ScriptIndex.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const std::string &script(std::int64_t lines)
{
    static std::map<std::int64_t, std::string> cache;
    std::string &text = cache[lines];
    if (text.empty())
        text = qm::bench::generateJassText(static_cast<std::size_t>(lines));
    return text;
}

const jass::ScriptIndex &builtIndex(std::int64_t lines)
{
    static std::map<std::int64_t, std::unique_ptr<jass::ScriptIndex>> cache;
    auto &index = cache[lines];
    if (!index)
        index = std::make_unique<jass::ScriptIndex>(jass::ScriptIndex::build(script(lines), qm::gameLibraryIndex()));
    return *index;
}

// What the worker thread does after a pause: the index of the whole script from its text (the text
// joined from the snapshot of the lines is measured with it).
void BM_IndexBuild(benchmark::State &state)
{
    const std::string &text = script(state.range(0));
    qm::EditorModel model;
    model.loadFromBytes(text);
    const qm::LineStore snapshot = model.snapshotLines();
    const auto library = qm::gameLibraryIndex();
    std::size_t declarations = 0;
    for (auto _ : state) {
        std::string joined;
        snapshot.appendText(joined, "\n");
        const jass::ScriptIndex index = jass::ScriptIndex::build(std::move(joined), library);
        declarations = index.declarations().size();
        benchmark::DoNotOptimize(declarations);
    }
    state.counters["declarations"] = static_cast<double>(declarations);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_IndexBuild)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What the user-interface thread does before a build: a copy of the document's lines.
void BM_Snapshot(benchmark::State &state)
{
    qm::EditorModel model;
    model.loadFromBytes(script(state.range(0)));
    for (auto _ : state) {
        const qm::LineStore snapshot = model.snapshotLines();
        benchmark::DoNotOptimize(snapshot.count());
    }
}
BENCHMARK(BM_Snapshot)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What the user-interface thread does with a finished index: the Outline page's groups.
void BM_OutlineGroups(benchmark::State &state)
{
    const jass::ScriptIndex &index = builtIndex(state.range(0));
    for (auto _ : state) {
        const auto groups = qm::buildOutline(index, "");
        benchmark::DoNotOptimize(groups.data());
    }
}
BENCHMARK(BM_OutlineGroups)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// F12 at the caret: the name under it and its declaration, in the middle of the 1M-line script.
void BM_NameLookup(benchmark::State &state)
{
    const jass::ScriptIndex &index = builtIndex(1'000'000);
    // A local used on a line in the middle of a function, looked up where it stands.
    const jass::FunctionSpan &function = index.functions()[index.functions().size() / 2];
    const jass::Declaration &local = index.localsOf(function).empty() ? index.declarations()[function.declaration]
                                                                      : index.localsOf(function).front();
    const std::string line = "    set " + std::string(local.name) + " = " + std::string(local.name) + " + 1";
    const auto lineNumber = function.lastLine - 1;
    for (auto _ : state) {
        const jass::Definition found = index.definitionAt(line, lineNumber, 6 + static_cast<std::uint32_t>(local.name.size()) + 4);
        benchmark::DoNotOptimize(found.declaration);
    }
}
BENCHMARK(BM_NameLookup)->Unit(benchmark::kMicrosecond);

// A library name, which misses the script's tables first.
void BM_LibraryNameLookup(benchmark::State &state)
{
    const jass::ScriptIndex &index = builtIndex(1'000'000);
    const std::string line = "    call DisplayTextToPlayer(GetLocalPlayer(), 0, 0, \"text\")";
    for (auto _ : state) {
        const jass::Definition found = index.definitionAt(line, 500'000, 12);
        benchmark::DoNotOptimize(found.declaration);
    }
}
BENCHMARK(BM_LibraryNameLookup)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// Speed of Tidy Code on generated scripts whose every indented line has lost its indentation, so every line changes.
#include "aids/TidyCode.h"
#include "aids/TidyCommand.h"
#include "aids/TokenGuard.h"
#include "common/JassTextGenerator.h"
#include "editor/model/EditorModel.h"
#include "highlight/JassHighlighter.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <sstream>

namespace {

// A generated script with the indentation of every line taken away: the worst case, everything is rewritten.
const std::string &flattenedScript(std::int64_t lines)
{
    static std::map<std::int64_t, std::string> cache;
    std::string &text = cache[lines];
    if (text.empty()) {
        std::istringstream in(qm::bench::generateJassText(static_cast<std::size_t>(lines)));
        for (std::string line; std::getline(in, line);) {
            text += line.substr(std::min(line.size(), line.find_first_not_of(' ')));
            text += '\n';
        }
    }
    return text;
}

// The formatter and the check on the script's text, without the editor.
void BM_TidyTextAndCheck(benchmark::State &state)
{
    const std::string &text = flattenedScript(state.range(0));
    for (auto _ : state) {
        const qm::LineBatch tidied = qm::tidyLines(text, 0, static_cast<int>(state.range(0)));
        std::string after;
        after.reserve(tidied.byteCount() + static_cast<std::size_t>(tidied.count()));
        for (int i = 0; i < tidied.count(); ++i) {
            after += tidied.line(i);
            after += '\n';
        }
        benchmark::DoNotOptimize(qm::sameTokens(text, after));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// F8 as the editor runs it: join the lines, tidy, check, write back as one undo step. The editor is set up
// as the main window's, with the first screen scanned by its highlighter as after opening.
void BM_TidyCodeInTheEditor(benchmark::State &state)
{
    const std::string &text = flattenedScript(state.range(0));
    auto highlighter = qm::createJassHighlighter();
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<qm::EditorModel>();
        editor->setHighlighter(highlighter.get());
        editor->loadFromBytes(text);
        editor->scanThrough(60);
        state.ResumeTiming();
        if (qm::tidyCode(*editor) != qm::TidyOutcome::Tidied)
            state.SkipWithError("the script was not tidied");
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A second F8 on the tidied script: everything is read, nothing changes, so no check and no write.
void BM_TidyCodeOnATidyScript(benchmark::State &state)
{
    qm::EditorModel editor;
    editor.loadFromBytes(flattenedScript(state.range(0)));
    qm::tidyCode(editor);
    for (auto _ : state)
        if (qm::tidyCode(editor) != qm::TidyOutcome::Unchanged)
            state.SkipWithError("a tidy script changed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_TidyTextAndCheck)->Arg(70'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyCodeInTheEditor)->Arg(70'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyCodeOnATidyScript)->Arg(70'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

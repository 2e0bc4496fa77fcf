// The check cycle's costs on the user-interface thread: writing input.j aside, reading and interpreting a huge report, and the error list with 100,000 lines against a widget-item list.
#include "app/ErrorList.h"
#include "check/ExchangeFiles.h"
#include "check/ReportInterpreter.h"
#include "common/ProcessMemory.h"
#include "editor/model/FileBytes.h"
#include "editor/view/Windows1252.h"
#include "platform/FileDescriptor.h"
#include "platform/StringList.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path scratchFolder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "quillmere-bench-check-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

std::string scriptOfLines(std::int64_t lines)
{
    std::string text;
    for (std::int64_t i = 0; i < lines; ++i) text += "    call SetUnitLifeBJ(udg_Hero, 100.00)\r\n";
    return text;
}

std::vector<std::string> errorItems(std::int64_t count)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count) + 1);
    for (std::int64_t i = 1; i <= count; ++i)
        items.push_back("Line " + std::to_string(i) + ":5: Undeclared variable udg_Something_" + std::to_string(i));
    items.push_back("Syntax Check completed - " + std::to_string(count) + " errors");
    return items;
}

// input.j as the check writes it now (aside, then renamed) ...
void BM_WriteInputFileAside(benchmark::State &state)
{
    const std::string text = scriptOfLines(state.range(0));
    const std::string path = (scratchFolder() / "input.j").string();
    for (auto _ : state) qm::writeInputFile(path, text);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// ... and as it was written before, truncated in place: the floor.
void BM_WriteInputFileInPlace(benchmark::State &state)
{
    const std::string text = scriptOfLines(state.range(0));
    const std::string path = (scratchFolder() / "input-in-place.j").string();
    for (auto _ : state) {
        qm::FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        qm::writeAll(fd.get(), text);
        fd.close();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// A save of a script: temporary file, flush, attributes, rename.
void BM_SaveScriptAtomically(benchmark::State &state)
{
    const std::string text = scriptOfLines(state.range(0));
    const std::string path = (scratchFolder() / "saved.j").string();
    for (auto _ : state) qm::writeFileAtomically(path, text);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// A 100 MB report: what one poll tick spends taking it (read up to the limit, split, interpret).
void BM_TakeHugeReport(benchmark::State &state)
{
    const std::string path = (scratchFolder() / "output.txt").string();
    {
        std::string report = "h1\nh2\n";
        const std::string line = "input.j:12:5: Undeclared variable udg_Something; did you mean udg_Somethings?\n";
        while (report.size() < 100u << 20) report += line;
        qm::writeFileAtomically(path, report);
    }
    for (auto _ : state) {
        const auto read = qm::readStableFile(path, qm::kReportReadLimit);
        qm::InterpretedReport report = qm::interpretReport(qm::splitTextLines(read->bytes), read->cutShort);
        benchmark::DoNotOptimize(report.items.data());
    }
}

// Filling the error list and drawing it once, as a report is taken.
void BM_ErrorListReplace(benchmark::State &state)
{
    const std::vector<std::string> items = errorItems(state.range(0));
    qm::ErrorList list;
    list.resize(670, 147);
    list.show();
    for (auto _ : state) {
        list.setLines(items, -1);
        benchmark::DoNotOptimize(list.grab());
        state.PauseTiming();
        list.setLines({}, -1);
        state.ResumeTiming();
    }
}

// The same with one widget item per line, as the list was before.
void BM_ItemWidgetListReplace(benchmark::State &state)
{
    const std::vector<std::string> items = errorItems(state.range(0));
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(670, 147);
    list.show();
    for (auto _ : state) {
        list.setUpdatesEnabled(false);
        list.clear();
        for (const std::string &item : items) list.addItem(qm::Windows1252::codec().decode(item));
        list.setUpdatesEnabled(true);
        benchmark::DoNotOptimize(list.grab());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
}

// Memory the list keeps: while it holds 100,000 lines, and after the next, short report replaced them.
void BM_ErrorListMemory(benchmark::State &state)
{
    qm::ErrorList list;
    list.resize(670, 147);
    list.show();
    for (auto _ : state) {
        const long before = qm::bench::residentKilobytes();
        list.setLines(errorItems(state.range(0)), -1);
        benchmark::DoNotOptimize(list.grab());
        const long holding = qm::bench::residentKilobytes();
        list.setLines({"Syntax Check completed"}, -1);
        const long after = qm::bench::residentKilobytes();
        state.counters["held_MB"] = static_cast<double>(holding - before) / 1024.0;
        state.counters["kept_after_replace_MB"] = static_cast<double>(after - before) / 1024.0;
    }
}

} // namespace

BENCHMARK(BM_WriteInputFileAside)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteInputFileInPlace)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveScriptAtomically)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeHugeReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErrorListReplace)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemWidgetListReplace)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErrorListMemory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(scratchFolder(), ignored);
    return 0;
}

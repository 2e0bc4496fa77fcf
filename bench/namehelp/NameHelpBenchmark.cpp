// Speed of the help with names: tooltip and signature lookups, the patch report of 1M lines, the checker with and without the patch rule.
#include "CheckerScripts.h"

#include "aids/NameHelp.h"
#include "jass/BuiltinTables.h"
#include "jass/PatchNeeds.h"
#include "jass/PatchTable.h"
#include "jass/Session.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const qm::LibraryDeclarations &library()
{
    static const qm::LibraryDeclarations lookup(qm::builtinApiIndex(), jass::builtinPatches());
    return lookup;
}

const std::string &millionLines()
{
    static const std::string script = jass::bench::generateValidScript(1'000'000);
    return script;
}

// A long line with nested calls, strings and rawcodes, as signature help meets it.
constexpr std::string_view kCallLine =
    "        call DisplayTimedTextToPlayer(GetOwningPlayer(CreateUnit(Player(0), 'hfoo', GetRandomReal(0, 1) * 2.0, "
    "GetUnitY(udg_hero[GetRandomInt(0, 11)]), 270.0)), 0, 0, 10, \"spawned (\" + I2S(GetHandleId(u)) + \"), ok\" + ";

// The first lookup of a session builds the library's index; it is paid once, at the first tooltip.
void FirstLookupBuildsTheIndex(benchmark::State &state)
{
    for (auto _ : state) {
        const qm::ApiIndex index(qm::jassApi());
        const qm::LibraryDeclarations lookup(index, jass::builtinPatches());
        benchmark::DoNotOptimize(lookup.find("CreateUnit", {1, 1}));
    }
}
BENCHMARK(FirstLookupBuildsTheIndex)->Unit(benchmark::kMillisecond);

void HoverLookup(benchmark::State &state)
{
    const std::string line = "    local unit u = CreateUnit(Player(0), 'hfoo', GetRandomReal(0, 1), 0, 270)";
    for (auto _ : state) benchmark::DoNotOptimize(qm::hoverAt(line, {1, 24}, library(), false));
}
BENCHMARK(HoverLookup)->Unit(benchmark::kMicrosecond);

void SignatureLookup(benchmark::State &state)
{
    const std::string line(kCallLine);
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::signatureAt(line, {1, static_cast<int>(line.size()) + 1}, library()));
}
BENCHMARK(SignatureLookup)->Unit(benchmark::kMicrosecond);

// Tools > Game Patch Report on the generated 1M-line script: library, check and collection.
void PatchReportOneMillionLines(benchmark::State &state)
{
    const std::string &script = millionLines();
    for (auto _ : state) benchmark::DoNotOptimize(jass::scriptPatchReport(script));
    state.counters["lines"] = 1'000'000;
}
BENCHMARK(PatchReportOneMillionLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// The checker over the library and the 1M-line script, without a target patch and with one.
void CheckerOneMillionLines(benchmark::State &state, std::string targetPatch)
{
    const std::string &script = millionLines();
    jass::CheckOptions options;
    options.targetPatch = targetPatch;
    std::size_t errors = 0;
    for (auto _ : state) {
        jass::Session session;
        session.loadLibraryTable(std::string(jass::builtinLibraryTable()));
        errors = session.check("input.j", script, options).errors.size();
    }
    state.counters["errors"] = static_cast<double>(errors);
}
BENCHMARK_CAPTURE(CheckerOneMillionLines, without_patch, std::string())->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(CheckerOneMillionLines, patch_1_27, std::string("1.27"))->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(CheckerOneMillionLines, patch_1_00, std::string("1.00"))->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();

// Checker speed: the built-in library alone, valid scripts of 100k and 1M lines, 10,000 undeclared names.
#include "CheckerScripts.h"

#include "jasscheck/Runner.h"
#include "jass/Session.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Reads the table file named by JASSCHECK_TABLE only on the first call and returns that same
// string on every later call. If the read fails, it prints the reason and ends the process with
// status 1, so no benchmark can run without the table.
const std::string& libraryTable()
{
    static const std::string table = [] {
        std::string bytes;
        std::string reason;
        if (!jass::readWholeFile(JASSCHECK_TABLE, bytes, reason)) {
            std::fprintf(stderr, "cannot read %s: %s\n", JASSCHECK_TABLE, reason.c_str());
            std::exit(1);
        }
        return bytes;
    }();
    return table;
}

// Checks the script after the library like Make.bat does; returns lines checked and errors found.
std::pair<std::uint64_t, std::size_t> checkWithLibrary(const std::string& script)
{
    // Each call makes a new session, so every timing covers loading the library as well as
    // checking the script, in the order Make.bat uses.
    jass::Session session;
    std::uint64_t lines = 0;
    // The lines of every library file's report are added in, so the count returned covers the
    // library plus input.j.
    for (const jass::FileReport& report : session.loadLibraryTable(libraryTable()))
        lines += report.lines;
    const jass::FileReport input = session.check("input.j", script, {});
    return {lines + input.lines, input.errors.size()};
}

void LibraryAlone(benchmark::State& state)
{
    for (auto _ : state) {
        // A new session each iteration, so the table is always loaded into an empty session rather
        // than one that already holds it.
        jass::Session session;
        benchmark::DoNotOptimize(session.loadLibraryTable(libraryTable()));
    }
}
BENCHMARK(LibraryAlone)->Unit(benchmark::kMillisecond);

void ValidScript(benchmark::State& state)
{
    const std::string script = jass::bench::generateValidScript(static_cast<std::size_t>(state.range(0)));
    std::uint64_t lines = 0;
    for (auto _ : state) {
        const auto [checked, errors] = checkWithLibrary(script);
        // Stops the benchmark at the first error, so lines/s is never reported for a script that
        // did not pass.
        if (errors != 0) {
            state.SkipWithError("the generated script is not valid");
            return;
        }
        lines += checked;
    }
    // kIsRate divides the lines summed over all iterations by the elapsed time, giving lines per
    // second.
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    // Divides by the requested count, not by the lines actually written, which can be a few more.
    state.counters["bytes/line"] = static_cast<double>(script.size()) / static_cast<double>(state.range(0));
}
BENCHMARK(ValidScript)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void UndeclaredNames(benchmark::State& state)
{
    const std::string script = jass::bench::generateUndeclaredNamesScript(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const auto [checked, errors] = checkWithLibrary(script);
        // Exactly one error per undeclared name is expected, whether or not a suggestion was found
        // for it.
        if (errors != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("wrong number of errors");
            return;
        }
    }
}
BENCHMARK(UndeclaredNames)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

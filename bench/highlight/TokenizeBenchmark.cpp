// Tokenizing one million generated JASS lines the way the editor does, against a scan that only finds line ends.
#include "common/JassTextGenerator.h"
#include "highlight/JassHighlighter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kLines = 1'000'000;

struct Corpus {
    std::string text;
    std::vector<std::string_view> lines; // without their LF, as the editor holds them
};

const Corpus &corpus()
{
    static const Corpus c = [] {
        Corpus made{qm::bench::generateJassText(kLines), {}};
        made.lines.reserve(kLines);
        std::string_view rest = made.text;
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
            made.lines.push_back(rest.substr(0, end));
        return made;
    }();
    return c;
}

void reportThroughput(benchmark::State &state)
{
    const auto &c = corpus();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.text.size()));
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(c.lines.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

// What the editor does for every line: BeginLine, then TokenStart, TokenView and TokenAttributes of
// each token through the base class, until LineFinished.
void BM_TokenizeLineByLine(benchmark::State &state)
{
    const auto &c = corpus();
    auto jass = qm::createJassHighlighter();
    qm::TSynCustomHighlighter &highlighter = *jass;
    for (auto _ : state) {
        std::uintptr_t sink = 0;
        int index = 0;
        for (std::string_view line : c.lines) {
            for (highlighter.BeginLine(line, index++); !highlighter.LineFinished(); highlighter.AdvanceToken()) {
                sink += static_cast<std::uintptr_t>(highlighter.TokenStart()) + highlighter.TokenView().size() +
                        reinterpret_cast<std::uintptr_t>(highlighter.TokenAttributes());
            }
        }
        benchmark::DoNotOptimize(sink);
    }
    reportThroughput(state);
}
BENCHMARK(BM_TokenizeLineByLine)->Unit(benchmark::kMillisecond);

// The reference: find every line end of the same text and nothing else.
void BM_PlainLineEndScan(benchmark::State &state)
{
    const std::string_view text = corpus().text;
    for (auto _ : state) {
        std::size_t lineEnds = 0;
        for (std::size_t pos = 0; (pos = text.find('\n', pos)) != std::string_view::npos; ++pos) ++lineEnds;
        benchmark::DoNotOptimize(lineEnds);
    }
    reportThroughput(state);
}
BENCHMARK(BM_PlainLineEndScan)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the tokenizer's share of the plain scan's speed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the mean stands for the benchmark.
        for (const auto &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
            const auto rate = run.counters.find("bytes_per_second");
            if (rate != run.counters.end()) bytesPerSecond_[run.run_name.function_name] = rate->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto tokenize = bytesPerSecond_.find("BM_TokenizeLineByLine");
        const auto plain = bytesPerSecond_.find("BM_PlainLineEndScan");
        if (tokenize == bytesPerSecond_.end() || plain == bytesPerSecond_.end() || plain->second <= 0) return;
        std::cout << "\nText: " << corpus().lines.size() << " lines, " << corpus().text.size() << " bytes\n"
                  << "Tokenizer: " << tokenize->second / 1e6 << " MB/s, plain line-end scan: " << plain->second / 1e6
                  << " MB/s, ratio 1/" << plain->second / tokenize->second << " (goal: 1/10 or better)\n";
    }

private:
    std::map<std::string, double> bytesPerSecond_;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// Timing harness for the search on the generated 1M-line script: find the one match at the end, count a common word in
// user-interface slices, Replace All and its undo; grep -c on the same file beside each figure as the floor. Then the
// same finds and counts on the script's UTF-8 version (a tenth of its strings Chinese and Cyrillic), searched by characters.
#include "common/JassTextGenerator.h"
#include "common/ProcessMemory.h"
#include "common/Utf8JassText.h"
#include "editor/model/EditorModel.h"
#include "editor/search/DocumentScan.h"
#include "editor/search/FindSession.h"
#include "editor/search/ReplaceAll.h"
#include "highlight/JassHighlighter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
constexpr auto kSlice = std::chrono::milliseconds(8); // the find bar's slice

double msSince(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// This thread's processor time: a slice's own work, without the time other programs took the processor.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::shared_ptr<const qm::SearchPattern> pattern(const std::string &text, qm::SearchOptions options,
                                                 qm::TextEncoding encoding = qm::TextEncoding::Windows1252)
{
    options.encoding = encoding;
    auto compiled = qm::SearchPattern::compile(text, options);
    if (std::holds_alternative<qm::PatternError>(compiled)) {
        std::cerr << "bench_search: pattern '" << text << "' does not compile\n";
        std::exit(1);
    }
    return std::make_shared<const qm::SearchPattern>(std::move(std::get<qm::SearchPattern>(compiled)));
}

// grep on the same file: the median processor time (user and system) of the command, as the ratios compare
// processor times; the program's start is included, a millisecond or so.
double grepMs(const std::string &arguments, const std::string &path, qm::TextEncoding encoding = qm::TextEncoding::Windows1252)
{
    // Not to /dev/null: GNU grep then stops at the first match, as -q does. On UTF-8 text grep too
    // works by characters.
    const std::string locale = encoding == qm::TextEncoding::Utf8 ? "LC_ALL=C.UTF-8 " : "";
    const std::string command = locale + "grep " + arguments + " '" + path + "' > '" + path + ".count'";
    const auto childrenMs = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
    };
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const double before = childrenMs();
        if (std::system(command.c_str()) == -1) return -1;
        times.push_back(childrenMs() - before);
    }
    return median(times);
}

// Wall time and this thread's processor time of one measured step.
struct Stopwatch {
    Clock::time_point wall = Clock::now();
    double cpu = threadCpuMs();
    std::pair<double, double> stop() const { return {msSince(wall), threadCpuMs() - cpu}; }
};

struct Figures {
    std::vector<double> wall;
    std::vector<double> cpu;
    void add(std::pair<double, double> t)
    {
        wall.push_back(t.first);
        cpu.push_back(t.second);
    }
};

struct Editor {
    std::unique_ptr<qm::TSynGoodGeneralSyn> highlighter = qm::createJassHighlighter();
    qm::EditorModel model;
    explicit Editor(const std::string &text)
    {
        model.setHighlighter(highlighter.get());
        model.loadFromBytes(text);
        model.scanThrough(60); // as after Open: the first screen painted
    }
};

// Medians; the ratio is taken on processor time, which the other programs on a busy machine do not inflate.
void figure(const std::string &name, const Figures &f, double grep, const std::string &extra = "")
{
    const double wall = median(f.wall);
    const double cpu = median(f.cpu);
    std::printf("%-52s %8.2f ms (processor %7.2f ms)   grep -c %7.2f ms   ratio %5.2fx%s\n", name.c_str(), wall, cpu, grep,
                cpu / grep, extra.c_str());
}

// Finds the one match at the end from the top, ignoring case, with case and as a regular expression.
bool findTheMatchAtTheEnd(const qm::EditorModel &model, const std::string &needle, const std::string &path,
                          qm::TextEncoding encoding, const std::string &prefix)
{
    for (const auto &[label, options, grepArgs] :
         {std::tuple{"find the one match at the end, ignoring case", qm::SearchOptions{}, std::string("-ci")},
          std::tuple{"find the one match at the end, match case", qm::SearchOptions{true, false, false}, std::string("-c")},
          std::tuple{"find the one match at the end, regular expression", qm::SearchOptions{false, false, true}, std::string("-ciE")}}) {
        const auto p = pattern(needle, options, encoding);
        Figures times;
        for (int i = 0; i < kRuns; ++i) {
            qm::FindSession session;
            const Stopwatch watch;
            session.find(p, {1, 1}, qm::FindDirection::Forward);
            while (session.phase() == qm::FindSession::Phase::Finding) session.step(model, std::nullopt);
            times.add(watch.stop());
            if (!session.current() || session.current()->begin.line != model.lineCount()) return false;
        }
        figure(prefix + label, times, grepMs(grepArgs + " " + needle, path, encoding));
    }
    return true;
}

// Counts `word` in the bar's slices as each option set finds it: the total and the longest slice.
void countInSlices(const qm::EditorModel &model, const std::string &word, const std::string &path, qm::TextEncoding encoding,
                   const std::string &prefix, bool regexToo = true)
{
    std::vector<std::tuple<std::string, qm::SearchOptions, std::string>> runs{
        {"count \"" + word + "\" (whole word, match case)", qm::SearchOptions{true, true, false}, std::string("-cw")},
        {"count \"" + word + "\" (ignoring case)", qm::SearchOptions{}, std::string("-ci")}};
    if (regexToo)
        runs.emplace_back("count \"" + word + "\" (regular expression \\b" + word + "\\b)", qm::SearchOptions{true, false, true},
                          std::string("-cwE"));
    for (const auto &[label, options, grepArgs] : runs) {
        const auto p = pattern(options.regex ? "\\b" + word + "\\b" : word, options, encoding);
        Figures totals;
        double longestSlice = 0;
        double longestSliceCpu = 0;
        int count = 0;
        for (int i = 0; i < kRuns; ++i) {
            qm::FindSession session;
            const Stopwatch watch;
            session.find(p, {1, 1}, qm::FindDirection::Forward);
            while (session.busy()) {
                const auto sliceStart = Clock::now();
                const double cpuStart = threadCpuMs();
                session.step(model, sliceStart + kSlice);
                longestSlice = std::max(longestSlice, msSince(sliceStart));
                longestSliceCpu = std::max(longestSliceCpu, threadCpuMs() - cpuStart);
            }
            totals.add(watch.stop());
            count = session.total().value_or(-1);
        }
        char extra[128];
        std::snprintf(extra, sizeof extra, "   %d matches, longest slice %.2f ms wall, %.2f ms processor", count,
                      longestSlice, longestSliceCpu);
        figure(prefix + label, totals, grepMs(grepArgs + " '" + word + "'", path, encoding), extra);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t lines = argc > 1 ? std::stoul(argv[1]) : 1'000'000;
    std::string text = qm::bench::generateJassText(lines);
    // The one match at the end: a name no generated line holds, on the last line.
    const std::string needle = "QuillmereNeedle";
    text += "call " + needle + "()\n";
    const std::string path = (std::filesystem::temp_directory_path() / ("qm-bench-search-" + std::to_string(::getpid()) + ".j")).string();
    std::ofstream(path, std::ios::binary) << text;
    std::printf("bench_search: %zu lines, %.1f MB\n", lines + 1, text.size() / 1e6);

    Editor editor(text);
    qm::EditorModel &model = editor.model;

    // 1. Find the next match from the top when the only one is at the end.
    if (!findTheMatchAtTheEnd(model, needle, path, qm::TextEncoding::Windows1252, "")) return 1;

    // 2. Count a common word in the bar's slices: the total and the longest slice.
    const char *candidates[] = {"call", "set", "local", "then", "integer", "unit", "endif", "return"};
    std::string word;
    int bestCount = 0;
    for (const char *candidate : candidates) {
        const auto p = pattern(candidate, {true, true, false});
        qm::ForwardScan scan(*p, {1, 1}, qm::documentEnd(model));
        qm::TextMatch m;
        int n = 0;
        while (scan.next(model, std::nullopt, m) == qm::ScanStatus::Found) ++n;
        std::printf("  whole word \"%s\": %d matches\n", candidate, n);
        if (word.empty() || std::abs(n - 100'000) < std::abs(bestCount - 100'000)) {
            word = candidate;
            bestCount = n;
        }
    }
    countInSlices(model, word, path, qm::TextEncoding::Windows1252, "");

    // 3. Replace All of the common word and its undo, with the memory the operation takes.
    {
        const auto p = pattern(word, {true, true, false});
        Figures replaceTimes;
        Figures undoTimes;
        double peakRatio = 0;
        int replaced = 0;
        for (int i = 0; i < kRuns; ++i) {
            const bool peakReset = qm::bench::resetPeakResident();
            const long before = qm::bench::residentKilobytes();
            const Stopwatch replaceWatch;
            replaced = qm::replaceAll(model, *p, word + "_x").replaced;
            replaceTimes.add(replaceWatch.stop());
            const long peak = qm::bench::peakResidentKilobytes();
            if (peakReset) peakRatio = std::max(peakRatio, (peak - before) * 1024.0 / static_cast<double>(text.size()));
            const Stopwatch undoWatch;
            model.undo();
            undoTimes.add(undoWatch.stop());
            if (model.modified()) return 1;
        }
        const double grep = grepMs("-cw " + word, path);
        char extra[96];
        std::snprintf(extra, sizeof extra, "   %d replaced, memory +%.2fx the file at the peak", replaced, peakRatio);
        figure("Replace All \"" + word + "\" -> \"" + word + "_x\"", replaceTimes, grep, extra);
        figure("undo of that Replace All", undoTimes, grep);
    }
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".count");

    // 4. The script's UTF-8 version, searched by characters: the same finds and counts, and a Cyrillic
    // word in any case.
    {
        const std::string utf8Text = qm::bench::utf8Variant(text);
        const std::string utf8Path = path + ".utf8.j";
        std::ofstream(utf8Path, std::ios::binary) << utf8Text;
        Editor utf8Editor(utf8Text);
        if (utf8Editor.model.encoding() != qm::TextEncoding::Utf8) return 1;
        std::printf("UTF-8 version: %.1f MB\n", utf8Text.size() / 1e6);
        if (!findTheMatchAtTheEnd(utf8Editor.model, needle, utf8Path, qm::TextEncoding::Utf8, "UTF-8: ")) return 1;
        countInSlices(utf8Editor.model, word, utf8Path, qm::TextEncoding::Utf8, "UTF-8: ");
        countInSlices(utf8Editor.model, "\xD0\xB2\xD0\xBE\xD0\xBB\xD0\xBD\xD0\xB0", utf8Path, qm::TextEncoding::Utf8,
                      "UTF-8: ", false); // "волна", written "Волна" in the strings
        std::filesystem::remove(utf8Path);
        std::filesystem::remove(utf8Path + ".count");
    }
    return 0;
}

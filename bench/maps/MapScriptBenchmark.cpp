// Times opening the script of a 50 MB map into the editor model and saving it back, and the memory a save takes.
#include "TestMaps.h"
#include "common/JassTextGenerator.h"
#include "common/ProcessMemory.h"

#include "editor/model/EditorModel.h"
#include "maps/MapScript.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <malloc.h>
#include <stdlib.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A map of about `totalBytes`: the script (stored compressed, as the map editor stores it) and
// models, textures and sounds that do not compress, some stored compressed and some raw.
std::string buildMap(const std::string &folder, const std::string &script, std::size_t totalBytes)
{
    std::vector<qm::test::MapEntry> entries = qm::test::typicalEntries(script);
    const std::size_t piece = 2'000'000;
    for (std::size_t made = script.size() / 4, i = 0; made < totalBytes; made += piece, ++i)
        entries.push_back({"Units\\Model" + std::to_string(i) + ".mdx", qm::test::binaryBytes(piece, 100 + i),
                           i % 2 ? qm::test::compressedFlags() : qm::test::storedFlags(), qm::test::zlib()});
    const std::string map = folder + "/Big Map.w3x";
    qm::test::buildArchive(map, entries, true);
    return map;
}

} // namespace

int main()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-bench-map-XXXXXX").string();
    const std::string folder = ::mkdtemp(pattern.data());
    const std::string script = qm::bench::generateJassText(100'000); // about 3.5 MB, a large map's script
    const std::string map = buildMap(folder, script, 50'000'000);
    const auto mapBytes = std::filesystem::file_size(map);

    constexpr int kRuns = 7;
    std::vector<double> openTimes, saveTimes;
    qm::EditorModel editor;
    qm::maps::ScriptSource source;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        source = qm::maps::locateScript(map);
        editor.loadFromBytes(qm::maps::readArchiveScript(source));
        openTimes.push_back(millisecondsSince(start));
    }
    long savePeakKb = 0;
    for (int run = 0; run < kRuns; ++run) {
        editor.typeChar('x');
        ::malloc_trim(0); // freed memory goes back, so the save's own allocations show in the peak
        const long before = qm::bench::residentKilobytes();
        const bool peakReset = qm::bench::resetPeakResident();
        const auto start = Clock::now();
        qm::maps::writeArchiveScript(source, editor.saveToBytes());
        saveTimes.push_back(millisecondsSince(start));
        if (peakReset) savePeakKb = std::max(savePeakKb, qm::bench::peakResidentKilobytes() - before);
    }

    const double scriptMb = script.size() / 1e6;
    std::printf("map\t%.1f MB (script %.2f MB)\n", mapBytes / 1e6, scriptMb);
    std::printf("open script into the editor, median of %d\t%.1f ms\tgoal 200 ms\n", kRuns, median(openTimes));
    std::printf("save script into the map (copy, replace, read back, sync, rename), median of %d\t%.1f ms\tgoal 1500 ms\n",
                kRuns, median(saveTimes));
    std::printf("peak memory added by a save\t%.2f MB\t%.2f x the script\tgoal: script size plus a constant\n",
                savePeakKb / 1e3, savePeakKb * 1e3 / static_cast<double>(script.size()));
    std::filesystem::remove_all(folder);
    return 0;
}

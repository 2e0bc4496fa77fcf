// A save into a map killed after each of its steps (the probe ends itself with SIGKILL) leaves a readable map.
#include "MapFolder.h"
#include "TestMaps.h"

#include "maps/MapScript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <sys/wait.h>

namespace qm {
namespace {

using test::MapFolder;

// kNew is kOld with one leading comment line, so the script read back after a killed save shows
// which version the map holds.
const std::string kOld = "function main takes nothing returns nothing\nendfunction\n";
const std::string kNew = "// edited\n" + kOld;

// Runs the probe's map-write with the script on its input; returns the wait status.
int runProbeWrite(const std::string &map, const std::string &script, const std::string &killAfter)
{
    // The scratch folder for the probe's input is separate from the map's folder, so the map
    // folder's entryCount sees only the map and what the save leaves there.
    MapFolder scratch;
    const std::string input = scratch.write("script.j", script);
    // The variable names the step after which the probe kills itself; "never" is expected to run
    // through and exit 0. Paths are single-quoted so names with spaces pass as one argument.
    const std::string command = "QUILLMERE_PROBE_KILL_AFTER=" + killAfter + " '" QM_TEST_PROGRAM_DIR
                                "/quillmere-probe' map-write '" + map + "' < '" + input + "' > /dev/null";
    // std::system returns a wait status, decoded by the caller with WIFSIGNALED and WEXITSTATUS.
    return std::system(command.c_str());
}

TEST(MapSaveKilled, AfterEachStepTheMapIsReadableWithTheOldOrTheNewScript)
{
    const struct {
        const char *step;
        const std::string &scriptAfter;
    } cases[] = {{"copied", kOld}, {"replaced", kOld}, {"verified", kOld}, {"synced", kOld}, {"renamed", kNew}};
    for (const auto &c : cases) {
        MapFolder folder;
        const std::string map = folder.file("Killed.w3x");
        test::buildArchive(map, test::typicalEntries(kOld), true);
        const std::string original = MapFolder::read(map);

        const int status = runProbeWrite(map, kNew, c.step);
        // Accepts either a direct signal death or a shell that reports its killed child as exit
        // code 128 + SIGKILL, which is 137.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL))
            << c.step << ": the probe was to be killed, status " << status;
        const maps::ScriptSource source = maps::locateScript(map);
        EXPECT_EQ(maps::readArchiveScript(source), c.scriptAfter) << c.step;
        // Comparing addresses picks the cases bound to kOld; only those must leave the map
        // byte-identical.
        if (&c.scriptAfter == &kOld) {
            EXPECT_EQ(MapFolder::read(map), original) << c.step << ": untouched";
        }
    }
}

TEST(MapSaveKilled, TheCopyAKilledSaveLeftIsRemovedByALaterSaveOnceItIsOld)
{
    MapFolder folder;
    const std::string map = folder.file("Left.w3x");
    test::buildArchive(map, test::typicalEntries(kOld), true);
    runProbeWrite(map, kNew, "copied");
    // The killed save leaves one file beside the map.
    ASSERT_EQ(folder.entryCount(), 2u) << "the killed save's copy";
    EXPECT_EQ(runProbeWrite(map, kNew, "never"), 0);
    EXPECT_EQ(folder.entryCount(), 2u) << "a young copy may still be another editor's save in progress";
    // Backdating every file but the map by an hour makes the leftover old enough for the next save
    // to delete it.
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path() != map)
            std::filesystem::last_write_time(entry.path(), std::filesystem::file_time_type::clock::now() -
                                                               std::chrono::hours(1));
    // Saving kOld here shows this later save went through, and the count of 1 shows the leftover
    // was removed.
    EXPECT_EQ(runProbeWrite(map, kOld, "never"), 0);
    EXPECT_EQ(folder.entryCount(), 1u);
    EXPECT_EQ(maps::readArchiveScript(maps::locateScript(map)), kOld);
}

TEST(MapSaveKilled, AnUninterruptedProbeSaveSaysSaved)
{
    MapFolder folder;
    const std::string map = folder.file("Whole.w3x");
    test::buildArchive(map, test::typicalEntries(kOld), false);
    EXPECT_EQ(runProbeWrite(map, kNew, "never"), 0);
    EXPECT_EQ(maps::readArchiveScript(maps::locateScript(map)), kNew);
}

} // namespace
} // namespace qm

// The pieces of replacing a file: path parts as bytes and the sweep that removes only stale temporary files of one name.
#include "platform/ReplaceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qm {
namespace {

namespace fs = std::filesystem;

// folderOf and nameOf cut at the last slash. A root file keeps "/" as its folder, and a bare name
// gets ".". Bytes like é or a line break pass through untouched.
TEST(ReplaceFile, PathPartsAreCutAtTheLastSlash)
{
    const struct {
        std::string path, folder, name;
    } cases[] = {
        {"/a/b/input.j", "/a/b", "input.j"},
        {"/input.j", "/", "input.j"},
        {"input.j", ".", "input.j"},
        {"/caf\xe9\n/in put.j", "/caf\xe9\n", "in put.j"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(nameOf(c.path), c.name) << c.path;
    }
}

TEST(ReplaceFile, TheSweepRemovesOnlyOldPlainFilesOfTheNamesPattern)
{
    std::string pattern = (fs::temp_directory_path() / "quillmere-sweep-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const fs::path dir = pattern;
    // Every file is backdated 30 minutes so it counts as old for the sweep.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(30);
    const auto makeFile = [&](const std::string &name) {
        std::ofstream(dir / name) << "x";
        fs::last_write_time(dir / name, old);
    };
    // This plain file matches the pattern: a dot, the name, a dot and six characters. The link and
    // the folder below match the pattern too, but must survive.
    makeFile(".input.j.a1B2c3");
    makeFile("input.j");
    makeFile("target");
    fs::create_symlink(dir / "target", dir / ".input.j.link00"); // a link is never ours to remove
    fs::create_directory(dir / ".input.j.dir000");

    removeLeftoverTempFiles(dir.string(), "input.j");
    EXPECT_FALSE(fs::exists(dir / ".input.j.a1B2c3"));
    for (const char *kept : {"input.j", "target", ".input.j.link00", ".input.j.dir000"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / kept))) << kept;
    // The sweep matches exactly this mkstemp-style template.
    EXPECT_EQ(tempFilePattern(dir.string(), "input.j"), dir.string() + "/.input.j.XXXXXX");
    fs::remove_all(dir);
}

} // namespace
} // namespace qm

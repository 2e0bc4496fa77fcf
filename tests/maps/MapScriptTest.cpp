// Opening and saving the script of map archives and folder maps, and the maps that cannot be opened.
#include "MapFolder.h"
#include "TestMaps.h"

#include "maps/MapError.h"
#include "maps/MapScript.h"
#include "maps/MpqArchive.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qm {
namespace {

using maps::MapError;
using maps::ScriptHome;
using test::MapFolder;

// Concatenates `line` `times` times; zero or a negative count gives an empty string.
std::string repeated(const std::string &line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

// Long enough that every method shrinks it, so it is stored compressed.
const std::string kScript = "function main takes nothing returns nothing\r\n" + repeated("    call DoNothing()\r\n", 200) +
                            "endfunction\r\n";
// kEdited puts a globals block in front and 9000 semicolons after kScript, so it is longer than
// kScript and differs from its first byte.
const std::string kEdited = "globals\r\n    integer x = 1\r\nendglobals\r\n" + kScript + std::string(9000, ';') + "\r\n";

// Every entry but the ones the archive keeps about itself.
std::map<std::string, std::string> contentEntries(const std::string &map)
{
    // The two internal entries are dropped, so comparisons before and after a save cover only the
    // map's own content.
    auto entries = test::readAllEntries(map);
    entries.erase("(listfile)");
    entries.erase("(attributes)");
    return entries;
}

// Returns the what() text of a MapError, or "(no error)" when the action finishes. Any other
// exception type passes through.
std::string messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const MapError &error) {
        return error.what();
    }
    return "(no error)";
}

// One storage variant for the script entry: `what` names the test instance, `mapHeader` puts a
// 512-byte header before the archive, and `flags` and `compression` apply to the script entry
// only.
struct ArchiveCase {
    const char *what;
    bool mapHeader;
    const char *scriptName;
    std::uint32_t flags;
    std::uint32_t compression;
};

class ArchiveRoundTrip : public ::testing::TestWithParam<ArchiveCase> {};

TEST_P(ArchiveRoundTrip, OpensEditsSavesAndKeepsEveryOtherEntry)
{
    const ArchiveCase &c = GetParam();
    MapFolder folder;
    const std::string map = folder.file("Example Map.w3x");
    // typicalEntries puts the script first, so entries[0] is the script entry.
    auto entries = test::typicalEntries(kScript, c.scriptName);
    entries[0].flags = c.flags;
    entries[0].compression = c.compression;
    if (!c.mapHeader) // StormLib reads single-unit entries only in archives at the start of the file
        entries.push_back({"war3mapMap.blp", std::string(50000, 'x'), test::singleUnitFlags(), test::zlib()});
    test::buildArchive(map, entries, c.mapHeader);
    // buildArchive writes a 512-byte header, and it is kept here to check that a save leaves it
    // unchanged.
    const std::string header = MapFolder::read(map).substr(0, 512);
    const auto before = contentEntries(map);
    const auto storage = test::entryStorage(map, c.scriptName);
    // Checked only when the flags are exactly the compressed set, so the stored and encrypted
    // cases skip this check.
    if (c.flags == test::compressedFlags()) EXPECT_EQ(storage.compression, c.compression) << "the method is seen";

    maps::ScriptSource source = maps::locateScript(map);
    ASSERT_EQ(source.home, ScriptHome::ArchiveMap);
    EXPECT_EQ(source.entry, c.scriptName);
    EXPECT_EQ(maps::readArchiveScript(source), kScript);

    maps::writeArchiveScript(source, kEdited);
    // source is non-const because writeArchiveScript renews its stamp. Without that renewal, the
    // editor's own save would count as an outside change.
    EXPECT_FALSE(maps::changedOnDisk(source)) << "saving renews the stamp";
    const maps::ScriptSource reopened = maps::locateScript(map);
    EXPECT_EQ(maps::readArchiveScript(reopened), kEdited);
    auto after = contentEntries(map);
    EXPECT_EQ(after.at(c.scriptName), kEdited);
    // Putting kScript back into the script entry lets a single map comparison check every other
    // entry's bytes and the set of names.
    after[c.scriptName] = kScript;
    EXPECT_EQ(after, before) << "every other entry stays byte for byte, and none is added or lost";
    EXPECT_EQ(test::entryStorage(map, c.scriptName), storage) << "same flags and compression";
    if (c.mapHeader) EXPECT_EQ(MapFolder::read(map).substr(0, 512), header) << "the map header stays";
    // Only the map file remains in the folder.
    EXPECT_EQ(folder.entryCount(), 1u) << "no temporary copy is left";

    // A second save over the first one works the same way.
    maps::writeArchiveScript(source, kScript);
    // The second save goes through the same source object, whose stamp the first save renewed.
    EXPECT_EQ(maps::readArchiveScript(maps::locateScript(map)), kScript);
    EXPECT_EQ(contentEntries(map), before);
}

// The lambda makes each case's `what` the instance name, so a test is named, for example,
// Maps/ArchiveRoundTrip.OpensEditsSavesAndKeepsEveryOtherEntry/BareZlib.
INSTANTIATE_TEST_SUITE_P(
    Maps, ArchiveRoundTrip,
    ::testing::Values(ArchiveCase{"HeaderZlib", true, "war3map.j", test::compressedFlags(), test::zlib()},
                      ArchiveCase{"BareZlib", false, "war3map.j", test::compressedFlags(), test::zlib()},
                      ArchiveCase{"HeaderBzip2", true, "war3map.j", test::compressedFlags(), test::bzip2()},
                      ArchiveCase{"HeaderStored", true, "war3map.j", test::storedFlags(), 0},
                      ArchiveCase{"HeaderEncrypted", true, "war3map.j", test::encryptedFlags(), test::zlib()},
                      ArchiveCase{"ScriptsFolder", true, "scripts\\war3map.j", test::compressedFlags(), test::zlib()}),
    [](const auto &info) { return std::string(info.param.what); });

// An archive named map.dat is still found as a map, while a text file whose name ends in .w3x.j is
// treated as plain script, even though its text contains MPQ.
TEST(MapScript, TheExtensionDoesNotDecide)
{
    MapFolder folder;
    const std::string archive = folder.file("map.dat");
    test::buildArchive(archive, test::typicalEntries(kScript), true);
    EXPECT_EQ(maps::locateScript(archive).home, ScriptHome::ArchiveMap);
    const std::string text = folder.write("looks-like.w3x.j", "MPQ is just text here\n");
    EXPECT_EQ(maps::locateScript(text).home, ScriptHome::PlainFile);
}

TEST(MapScript, AFolderMapIsItsScriptFile)
{
    MapFolder folder;
    const std::string map = folder.file("Folder.w3x");
    // A folder holding only war3map.w3i is not a folder map; the checks below show it becomes one
    // once a script file appears.
    folder.write("Folder.w3x/war3map.w3i", "info");
    EXPECT_FALSE(maps::isFolderMap(map));
    const std::string nested = folder.write("Folder.w3x/scripts/war3map.j", kScript);
    EXPECT_TRUE(maps::isFolderMap(map));
    EXPECT_EQ(maps::locateScript(map).scriptFile, nested) << "scripts/war3map.j where only that exists";
    // Once war3map.j exists at the root, it is chosen over scripts/war3map.j.
    const std::string script = folder.write("Folder.w3x/war3map.j", kScript);
    const maps::ScriptSource source = maps::locateScript(map);
    EXPECT_EQ(source.home, ScriptHome::FolderMap);
    EXPECT_EQ(source.path, map);
    EXPECT_EQ(source.scriptFile, script);
    EXPECT_FALSE(maps::changedOnDisk(source));
    // Rewriting the script file with different, longer text makes the earlier source report a
    // change.
    folder.write("Folder.w3x/war3map.j", kEdited);
    EXPECT_TRUE(maps::changedOnDisk(source));
}

TEST(MapScript, SaveAsWritesACopyAndLeavesTheOriginal)
{
    MapFolder folder;
    const std::string map = folder.file("a.w3x");
    test::buildArchive(map, test::typicalEntries(kScript), true);
    const std::string original = MapFolder::read(map);
    const maps::ScriptSource source = maps::locateScript(map);
    // The returned source points at the new file, which uses the .w3m extension; the original
    // source stays as it was.
    const maps::ScriptSource copy = maps::writeArchiveScriptAs(source, folder.file("b.w3m"), kEdited);
    EXPECT_EQ(copy.path, folder.file("b.w3m"));
    EXPECT_EQ(MapFolder::read(map), original);
    auto entries = contentEntries(copy.path);
    EXPECT_EQ(entries.at("war3map.j"), kEdited);
    entries["war3map.j"] = kScript;
    EXPECT_EQ(entries, contentEntries(map));
}

TEST(MapScript, ChangesOnDiskAreSeen)
{
    MapFolder folder;
    const std::string map = folder.file("a.w3x");
    test::buildArchive(map, test::typicalEntries(kScript), true);
    const maps::ScriptSource source = maps::locateScript(map);
    EXPECT_FALSE(maps::changedOnDisk(source));
    // A plain-file source for a file that does not exist reports no change.
    EXPECT_FALSE(maps::changedOnDisk(maps::plainScriptSource(folder.file("x.j"))));
    test::buildArchive(map, test::typicalEntries(kEdited), true); // another program saves the map
    EXPECT_TRUE(maps::changedOnDisk(source));
}

TEST(MapScript, AMapWithoutAListOfNamesIsStillOpenedAndSaved)
{
    MapFolder folder;
    const std::string map = folder.file("protected.w3x");
    const auto entries = test::typicalEntries(kScript);
    // The false fourth argument builds the archive with no (listfile) and no (attributes) entry.
    test::buildArchive(map, entries, true, false);
    maps::ScriptSource source = maps::locateScript(map);
    EXPECT_EQ(maps::readArchiveScript(source), kScript);
    maps::writeArchiveScript(source, kEdited);
    EXPECT_EQ(maps::readArchiveScript(maps::locateScript(map)), kEdited);
    const maps::MpqArchive archive(map, maps::MpqArchive::Mode::Read);
    // Starts at 1 to skip entries[0], the script entry that was rewritten; every other entry must
    // still read back through MpqArchive.
    for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_EQ(archive.read(entries[i].name), entries[i].bytes);
}

TEST(MapScript, ASavedMapKeepsItsPermissionsAndExtendedAttributes)
{
    MapFolder folder;
    const std::string map = folder.file("a.w3x");
    test::buildArchive(map, test::typicalEntries(kScript), true);
    ::chmod(map.c_str(), 0640);
    // The setxattr result is only recorded here, so the permission check below still runs on file
    // systems that refuse user attributes.
    const bool tagged = ::setxattr(map.c_str(), "user.quillmere.test", "kept", 4, 0) == 0;
    maps::ScriptSource source = maps::locateScript(map);
    maps::writeArchiveScript(source, kEdited);
    struct stat st {};
    ASSERT_EQ(::stat(map.c_str(), &st), 0);
    // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (!tagged) GTEST_SKIP() << "this file system takes no user attributes";
    char value[8] = {};
    // getxattr returns the value's length, 4 for "kept". The buffer starts zeroed, so std::string
    // stops after those four bytes.
    EXPECT_EQ(::getxattr(map.c_str(), "user.quillmere.test", value, sizeof value), 4);
    EXPECT_EQ(std::string(value), "kept");
}

// ---- Maps that cannot be opened ----

std::string truncatedCopy(const MapFolder &folder, const std::string &map)
{
    // Keeps the first half of the bytes; a 10000-byte map becomes 5000 bytes.
    const std::string bytes = MapFolder::read(map);
    return folder.write("truncated.w3x", bytes.substr(0, bytes.size() / 2));
}

std::string tablesDamaged(const MapFolder &folder, const std::string &map)
{
    // The hash and block tables sit at the end of a freshly written archive.
    std::string bytes = MapFolder::read(map);
    // Overwrites the last 1500 bytes with a pattern that varies byte by byte. The typical entries
    // include a 70000-byte stored sound, so the map is far longer than 1500 bytes and the
    // subtraction stays in range.
    for (std::size_t i = bytes.size() - 1500; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
    return folder.write("damaged.w3x", bytes);
}

TEST(MapScript, MapsThatCannotBeOpenedSayWhyAndNameTheMap)
{
    MapFolder folder;
    const std::string good = folder.file("good.w3x");
    test::buildArchive(good, test::typicalEntries(kScript), true);
    const std::string lua = folder.file("lua.w3x");
    test::buildArchive(lua, test::typicalEntries("print('hi')", "war3map.lua"), true);
    auto withoutScript = test::typicalEntries(kScript);
    // Removing the first entry removes the script, because typicalEntries puts it first.
    withoutScript.erase(withoutScript.begin());
    const std::string noScript = folder.file("noscript.w3x");
    test::buildArchive(noScript, withoutScript, true);
    const std::string notAMap = folder.file("data.mpq");
    // A bare archive with no header and one unlisted model entry, so it has neither a script nor
    // map data.
    test::buildArchive(notAMap, {{"units\\footman.mdx", test::binaryBytes(4000, 9), 0, 0}}, false);
    const std::string luaFolder = folder.file("LuaFolder");
    folder.write("LuaFolder/war3map.lua", "print('hi')");
    const std::string emptyFolder = folder.file("Empty");
    folder.write("Empty/readme.txt", "x");
    const std::string textW3x = folder.write("text.w3x", "just text\n");

    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {lua, "This map's script is Lua (war3map.lua); Quillmere edits JASS scripts."},
        {luaFolder, "This map's script is Lua (war3map.lua); Quillmere edits JASS scripts."},
        {noScript, "Cannot open map " + noScript + ".\nThe map holds no script (war3map.j)."},
        {notAMap, "Cannot open map " + notAMap + ".\nThe archive is not a Warcraft III map: it holds no war3map.j and no map data."},
        {truncatedCopy(folder, good), "Cannot open map " + folder.file("truncated.w3x") + ".\nThe map archive is damaged or truncated."},
        {textW3x, "Cannot open map " + textW3x + ".\nThe map archive is damaged or truncated."},
        {emptyFolder, "Cannot open map " + emptyFolder + ".\nThe folder holds no map script (war3map.j)."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(messageOf([&] { maps::readArchiveScript(maps::locateScript(c.path)); }), c.message) << c.path;

    // The damaged copy is made from the good map, which the loop above only read.
    const std::string damaged = tablesDamaged(folder, good);
    EXPECT_EQ(messageOf([&] { maps::readArchiveScript(maps::locateScript(damaged)); }),
              "Cannot open map " + damaged + ".\nThe archive's tables cannot be read: the map is damaged or protected.");
}

// ---- Saves that fail leave the map as it was ----

TEST(MapScript, AReadOnlyMapIsNotSavedAndSaysSo)
{
    MapFolder folder;
    const std::string map = folder.file("a.w3x");
    test::buildArchive(map, test::typicalEntries(kScript), true);
    maps::ScriptSource source = maps::locateScript(map);
    ::chmod(map.c_str(), 0444);
    // The original bytes are read after chmod; 0444 still allows reading.
    const std::string original = MapFolder::read(map);
    EXPECT_EQ(messageOf([&] { maps::writeArchiveScript(source, kEdited); }),
              "Cannot save map " + map + ".\nThe map is read-only.");
    EXPECT_EQ(MapFolder::read(map), original);
    // A save refused as read-only leaves no temporary copy behind.
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(MapScript, AFullDiskLeavesTheOldMap)
{
    MapFolder folder;
    const std::string map = folder.file("a.w3x");
    auto entries = test::typicalEntries(kScript);
    // Adds 400000 bytes of mostly random, stored data, so the map is large enough for both limits
    // to fall inside a copy or a write.
    entries.push_back({"war3map.mmp", test::binaryBytes(400000, 5), 0, 0});
    test::buildArchive(map, entries, true);
    const std::string original = MapFolder::read(map);
    // A child process whose files may not grow past a limit meets the same failure as on a full disk,
    // once in the copy and once while the new script is written into the copy.
    for (const std::size_t limit : {original.size() / 2, original.size() + 100}) {
        // Forking confines the file-size limit and the ignored SIGXFSZ to the child, so the test
        // process itself keeps writing normally.
        const pid_t child = ::fork();
        // The child reports through its exit code, since assertions in it would not reach the
        // parent. _exit ends it at once, so it never goes on into the parent's loop and no
        // destructor, the shared folder's included, runs in it.
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limits are both set. With SIGXFSZ ignored, a write past the limit
            // fails with an error instead of killing the process.
            const rlimit small{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &small);
            maps::ScriptSource source = maps::locateScript(map);
            // The 200000 padding bytes make the copy with the new script grow past original.size()
            // + 100, so the second limit fails during the write rather than during the copy.
            const std::string message = messageOf([&] { maps::writeArchiveScript(source, kEdited + test::binaryBytes(200000, 7)); });
            ::_exit(message.find("\n") != std::string::npos &&
                            message.find("the map was left as it was") != std::string::npos
                        ? 0
                        : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that crashed, or whose message lacked a line break or the phrase "the map was
        // left as it was", fails here.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "limit " << limit;
        // Each limit must leave the map byte-identical.
        EXPECT_EQ(MapFolder::read(map), original);
        EXPECT_EQ(folder.entryCount(), 1u) << "the copy is removed";
    }
}

} // namespace
} // namespace qm

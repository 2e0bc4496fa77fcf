// The document commands on maps: open a map's script, save it back, Save as a script or a map, and the maps that refuse.
#include "FakeDialogs.h"
#include "MapFolder.h"
#include "TestMaps.h"

#include "app/core/DocumentCommands.h"
#include "editor/model/EditorModel.h"
#include "maps/MapScript.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qm {
namespace {

using test::FakeDialogs;
using test::MapFolder;

// The script uses CR LF line ends, so byte comparisons after a save check that those ends survive.
const std::string kScript = "function main takes nothing returns nothing\r\nendfunction\r\n";

// Every archive entry except these three. Comparing the result before and after a save checks that
// only these three may change.
std::map<std::string, std::string> otherEntries(const std::string &map)
{
    auto entries = test::readAllEntries(map);
    for (const char *own : {"(listfile)", "(attributes)", "war3map.j"}) entries.erase(own);
    return entries;
}

class MapDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::buildArchive(map, test::typicalEntries(kScript), true);
        // Each test starts from the Untitled state rather than an empty name.
        commands.nameUntitled();
    }

    void openThroughDialog(const std::string &path)
    {
        dialogs.openAnswers = {path};
        commands.open();
    }
    void typeAtStart(std::string_view text)
    {
        // The caret goes to the top first, so typed text is prefixed to the script, matching
        // expectations written as "prefix" + kScript.
        editor.execute(TSynEditorCommand::ecEditorTop);
        for (char c : text) editor.typeChar(c);
    }
    std::string mapScript(const std::string &path) const
    {
        // Reads the script from the map on disk, apart from anything the editor holds.
        return maps::readArchiveScript(maps::locateScript(path));
    }
    // Returns what() of a std::exception thrown by command, or "(no error)", so messages compare
    // as plain strings.
    std::string errorOf(const std::function<void()> &command)
    {
        try {
            command();
        } catch (const std::exception &error) {
            return error.what();
        }
        return "(no error)";
    }

    MapFolder folder;
    const std::string map = folder.file("ExampleMap.w3x");
    EditorModel editor;
    FakeDialogs dialogs;
    std::pair<std::string, std::string> title;
    int checks = 0;
    // The first callback records the window and bar captions into title. The second counts checks.
    // The third is left empty.
    DocumentCommands commands{editor, dialogs,
                              {[this](const std::string &window, const std::string &bar) { title = {window, bar}; },
                               [this] { ++checks; }, {}}};
};

TEST_F(MapDocumentTest, OpenShowsTheMapsScriptAndNamesTheMap)
{
    openThroughDialog(map);
    EXPECT_EQ(editor.saveToBytes(), kScript);
    EXPECT_EQ(commands.fileName(), map);
    EXPECT_EQ(title, std::make_pair(std::string("Quillmere - ExampleMap.w3x"), std::string("Editor - ExampleMap.w3x")));
    EXPECT_FALSE(editor.modified());
    // checks counts calls of the second callback, so exactly one check ran after the open.
    EXPECT_EQ(checks, 1) << "a check runs on the map's script as on any document";
}

TEST_F(MapDocumentTest, SaveWritesTheScriptBackAndKeepsEverythingElse)
{
    // Captured before the open, so the comparison below covers everything the open and save may
    // touch.
    const auto others = otherEntries(map);
    openThroughDialog(map);
    typeAtStart("// edited ");
    ASSERT_TRUE(commands.save());
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(mapScript(map), "// edited " + kScript);
    EXPECT_EQ(otherEntries(map), others);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(MapDocumentTest, UnsavedChangesAreAskedAboutByTheMapsNameAndSavedIntoIt)
{
    openThroughDialog(map);
    typeAtStart("x");
    dialogs.yesNoAnswers = {true};
    commands.newDocument();
    // The question names the map by its file name only, not the full path.
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Do you want to save changes to ExampleMap.w3x?"});
    EXPECT_EQ(mapScript(map), "x" + kScript);
    EXPECT_EQ(commands.fileName(), "Untitled");
}

TEST_F(MapDocumentTest, AFolderMapSavesItsScriptFile)
{
    const std::string mapFolder = folder.file("FolderMap.w3x");
    // A folder map is a directory named like an archive, with war3map.j inside. Saving writes that
    // file and leaves the folder's other files alone.
    const std::string script = folder.write("FolderMap.w3x/war3map.j", kScript);
    folder.write("FolderMap.w3x/war3map.w3e", "terrain");
    openThroughDialog(mapFolder);
    EXPECT_EQ(title.first, "Quillmere - FolderMap.w3x");
    typeAtStart("// x ");
    ASSERT_TRUE(commands.save());
    EXPECT_EQ(MapFolder::read(script), "// x " + kScript);
    EXPECT_EQ(MapFolder::read(folder.file("FolderMap.w3x/war3map.w3e")), "terrain");
}

TEST_F(MapDocumentTest, AMapChangedOnDiskIsOnlySavedOverWhenTheUserSaysSo)
{
    openThroughDialog(map);
    typeAtStart("mine ");
    // Rebuilding the archive after the open stands for another program changing the map. The save
    // notices the difference and asks first.
    test::buildArchive(map, test::typicalEntries("theirs\r\n"), true);
    dialogs.yesNoAnswers = {false};
    // Answering No makes save return false, keeps the other program's script in the map and leaves
    // the editor modified.
    EXPECT_FALSE(commands.save());
    EXPECT_EQ(dialogs.questions.back(),
              "ExampleMap.w3x was changed by another program since it was opened. Save the script into it anyway?");
    EXPECT_EQ(mapScript(map), "theirs\r\n");
    EXPECT_TRUE(editor.modified());

    dialogs.yesNoAnswers = {true};
    EXPECT_TRUE(commands.save());
    EXPECT_EQ(mapScript(map), "mine " + kScript);
    EXPECT_TRUE(commands.save()) << "the map is now as this save left it: nothing to ask";
}

TEST_F(MapDocumentTest, AReadOnlyMapSaysSoAndTheDocumentStaysModified)
{
    openThroughDialog(map);
    typeAtStart("x");
    ::chmod(map.c_str(), 0444);
    EXPECT_EQ(errorOf([&] { commands.save(); }), "Cannot save map " + map + ".\nThe map is read-only.");
    EXPECT_TRUE(editor.modified());
    EXPECT_EQ(mapScript(map), kScript);
}

TEST_F(MapDocumentTest, SaveAsAScriptWritesAPlainFileThatTheDocumentBecomes)
{
    // The raw bytes of the whole archive, so the check below sees any change to the map at all.
    const std::string original = MapFolder::read(map);
    openThroughDialog(map);
    typeAtStart("x");
    const std::string plain = folder.file("extracted.j");
    dialogs.saveAnswers = {plain};
    // A .j target is written as plain text, and the document becomes that file. The later save
    // goes there and the map's bytes stay untouched.
    commands.saveAs();
    EXPECT_EQ(MapFolder::read(plain), "x" + kScript);
    EXPECT_EQ(commands.fileName(), plain);
    EXPECT_EQ(title.first, "Quillmere - extracted.j");
    typeAtStart("y");
    commands.save();
    EXPECT_EQ(MapFolder::read(plain), "yx" + kScript);
    EXPECT_EQ(MapFolder::read(map), original);
}

TEST_F(MapDocumentTest, SaveAsAMapWritesACopyWithTheNewScript)
{
    const std::string original = MapFolder::read(map);
    openThroughDialog(map);
    typeAtStart("x");
    const std::string copy = folder.file("Copy.w3m");
    dialogs.saveAnswers = {copy};
    // The copy gets the edited script and the same other entries. The original stays
    // byte-identical, and the document is the copy, unmodified.
    commands.saveAs();
    EXPECT_EQ(MapFolder::read(map), original);
    EXPECT_EQ(mapScript(copy), "x" + kScript);
    EXPECT_EQ(otherEntries(copy), otherEntries(map));
    EXPECT_EQ(commands.fileName(), copy);
    EXPECT_EQ(title.second, "Editor - Copy.w3m");
    EXPECT_FALSE(editor.modified());
}

TEST_F(MapDocumentTest, APlainScriptSavedAsAMapNeedsAMapToGoInto)
{
    const std::string script = folder.write("a.j", "call X()\n");
    openThroughDialog(script);
    dialogs.saveAnswers = {folder.file("new.w3x")};
    // rfind(prefix, 0) == 0 checks only that the message starts with the prefix; what follows the
    // newline is not compared. No file is created.
    EXPECT_EQ(errorOf([&] { commands.saveAs(); }).rfind("Cannot create file " + folder.file("new.w3x") + ".\n", 0), 0u);
    EXPECT_EQ(commands.fileName(), script) << "the document stays what it was";
    EXPECT_FALSE(std::filesystem::exists(folder.file("new.w3x")));

    // Saving a plain script into an existing map replaces only its script, and the document
    // becomes that map.
    dialogs.saveAnswers = {map}; // an existing map takes the script, and nothing else of it changes
    const auto others = otherEntries(map);
    commands.saveAs();
    EXPECT_EQ(mapScript(map), "call X()\n");
    EXPECT_EQ(otherEntries(map), others);
    EXPECT_EQ(commands.fileName(), map);
}

TEST_F(MapDocumentTest, AMapThatCannotBeOpenedLeavesTheDocument)
{
    const std::string script = folder.write("a.j", "call X()\n");
    openThroughDialog(script);
    const std::string lua = folder.file("Lua.w3x");
    // An archive whose script is war3map.lua. Opening it throws, and the document, its text and
    // the title all stay those of a.j.
    test::buildArchive(lua, test::typicalEntries("print(1)", "war3map.lua"), true);
    EXPECT_EQ(errorOf([&] { openThroughDialog(lua); }),
              "This map's script is Lua (war3map.lua); Quillmere edits JASS scripts.");
    EXPECT_EQ(commands.fileName(), script);
    EXPECT_EQ(editor.saveToBytes(), "call X()\n");
    EXPECT_EQ(title.first, "Quillmere - a.j");
}

} // namespace
} // namespace qm

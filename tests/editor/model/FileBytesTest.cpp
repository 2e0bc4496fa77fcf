// Reading and writing script files: styles, atomic replacement, links, permissions and the error messages.
#include "ModelTestSupport.h"
#include "editor/model/FileBytes.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::linesOf;
using Lines = std::vector<std::string>;

class ScriptFiles : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("qm-model-files-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }
    std::string path(const std::string &name) const { return (dir / name).string(); }
    static void write(const std::string &file, const std::string &bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::string &file) { return readFileBytes(file); }
    std::size_t entriesInDir() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    fs::path dir;
};

TEST_F(ScriptFiles, SaveWritesTheStylesBreakAfterEveryLine)
{
    const struct {
        std::string opened;
        std::string saved;
    } cases[] = {
        {"a\nb", "a\nb\n"},          // LF file, final break added
        {"a\r\nb\n", "a\r\nb\r\n"},  // any CR makes the style CR LF
        {"a\rb", "a\r\nb\r\n"},      // CR alone: one break, nothing lost
        {"one", "one\n"},            // one line without break: LF
        {"", ""},                    // no lines: empty file
    };
    for (const auto &c : cases) {
        EditorModel model;
        model.loadFromBytes(c.opened);
        EXPECT_EQ(model.saveToBytes(), c.saved) << c.opened;
    }
}

TEST_F(ScriptFiles, TheStyleSurvivesNewAndStartsAsCrLf)
{
    EditorModel model;
    EXPECT_EQ(model.lineBreakStyle(), TLineBreakStyle::CRLF);
    test::typeText(model, "x");
    EXPECT_EQ(model.saveToBytes(), "x\r\n");
    model.loadFromBytes("a\n");
    model.clear();
    test::typeText(model, "y");
    EXPECT_EQ(model.saveToBytes(), "y\n");
    model.clear();
    EXPECT_EQ(model.saveToBytes(), "");
}

TEST_F(ScriptFiles, OpenAndSaveRoundTrip)
{
    const std::string original = std::string("x\0y\r\n\xff\xe9\r\n", 9);
    write(path("in.j"), original);
    EditorModel model;
    model.loadFromFile(path("in.j"));
    model.saveToFile(path("out.j"));
    EXPECT_EQ(read(path("out.j")), original);
}

// Opening reads the file in pieces: pieces that cut a CR LF, a line or a block in two change nothing.
TEST_F(ScriptFiles, OpeningInSmallPiecesGivesWhatOpeningTheBytesGives)
{
    std::string manyLines;
    for (int i = 0; i < 1500; ++i) manyLines += "line " + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
    const std::string contents[] = {
        "",
        "a\r\nb\r\n",
        "a\rb\r",
        "LF only\nno final break",
        std::string("zero\0byte\r\n\0", 14),
        "\n\r\n\r\r\n",
        manyLines,
    };
    for (const std::string &bytes : contents) {
        write(path("in.j"), bytes);
        EditorModel expected;
        expected.loadFromBytes(bytes);
        for (std::size_t chunk : {1u, 2u, 3u, 7u, 4096u}) {
            SCOPED_TRACE("chunks of " + std::to_string(chunk) + " for " + bytes.substr(0, 20));
            EditorModel model;
            model.loadFromFile(path("in.j"), chunk);
            EXPECT_EQ(linesOf(model), linesOf(expected));
            EXPECT_EQ(model.lineBreakStyle(), expected.lineBreakStyle());
            EXPECT_EQ(model.saveToBytes(), expected.saveToBytes());
        }
    }
}

TEST_F(ScriptFiles, AFileThatCannotBeOpenedLeavesTheEditorUntouched)
{
    EditorModel model;
    model.loadFromBytes("keep\n");
    test::typeText(model, "!");
    ::mkfifo(path("pipe.j").c_str(), 0644);
    for (const std::string &bad : {path("missing.j"), dir.string(), path("pipe.j"), std::string("/dev/zero")}) {
        try {
            model.loadFromFile(bad);
            FAIL() << "no error for " << bad;
        } catch (const EFileError &e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + bad);
        }
        EXPECT_EQ(linesOf(model), Lines{"!keep"});
        EXPECT_TRUE(model.modified());
        EXPECT_TRUE(model.canUndo());
    }
}

TEST_F(ScriptFiles, SavingReplacesTheFileAndKeepsItsPermissions)
{
    write(path("s.j"), "old contents that are longer\n");
    ::chmod(path("s.j").c_str(), 0640);
    writeFileAtomically(path("s.j"), "new\n");
    EXPECT_EQ(read(path("s.j")), "new\n");
    struct stat st {};
    ::stat(path("s.j").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesInDir(), 1u); // no temporary file left behind
}

TEST_F(ScriptFiles, ANewFileGetsTheUsualPermissions)
{
    const mode_t mask = ::umask(022);
    writeFileAtomically(path("n.j"), "x\n");
    ::umask(mask);
    struct stat st {};
    ::stat(path("n.j").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(ScriptFiles, ASymbolicLinkIsFollowedAndStaysALink)
{
    fs::create_directories(dir / "real");
    write(path("real/target.j"), "old\n");
    fs::create_symlink("real/target.j", dir / "link.j");
    writeFileAtomically(path("link.j"), "through the link\n");
    EXPECT_TRUE(fs::is_symlink(dir / "link.j"));
    EXPECT_EQ(read(path("real/target.j")), "through the link\n");
}

TEST_F(ScriptFiles, UnwritableTargetsFailWithTheMessageAndChangeNothing)
{
    write(path("dir.j"), "");
    fs::remove(path("dir.j"));
    fs::create_directories(dir / "dir.j");
    const std::string missingFolder = path("no/such/folder/x.j");
    ::mkfifo(path("pipe.j").c_str(), 0644);
    for (const std::string &target : {missingFolder, path("dir.j"), std::string(), path("pipe.j")}) {
        try {
            writeFileAtomically(target, "data\n");
            FAIL() << "no error for " << target;
        } catch (const EFileError &e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + target);
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "dir.j"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.j"));
}

TEST_F(ScriptFiles, AReadOnlyFileOrFolderIsLeftAsItWas)
{
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write anything";
    write(path("ro.j"), "original\n");
    ::chmod(path("ro.j").c_str(), 0444);
    EXPECT_THROW(writeFileAtomically(path("ro.j"), "data\n"), EFileError);
    EXPECT_EQ(read(path("ro.j")), "original\n");

    fs::create_directories(dir / "locked");
    write(path("locked/w.j"), "original\n");
    ::chmod((dir / "locked").c_str(), 0555);
    EXPECT_THROW(writeFileAtomically(path("locked/w.j"), "data\n"), EFileError);
    EXPECT_EQ(read(path("locked/w.j")), "original\n");
}

} // namespace
} // namespace qm

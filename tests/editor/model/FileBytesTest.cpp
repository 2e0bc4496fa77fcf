// Reading and writing script files: styles, atomic replacement, links, permissions and the error messages.
#include "ModelTestSupport.h"
#include "editor/model/FileBytes.h"
#include "platform/StringList.h"

#include "../../support/FullDisk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::linesOf;
using Lines = std::vector<std::string>;

// Fixture that gives each test its own scratch folder under the system temp folder, so file names
// never clash between tests or between runs.
class ScriptFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // Adding the process id and the test name keeps concurrent test processes and the tests of
        // one process apart; for example, pid 412 running OpenAndSaveRoundTrip uses
        // qm-model-files-412-OpenAndSaveRoundTrip.
        dir = fs::temp_directory_path() / ("qm-model-files-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing the folder first clears files left by an earlier run with the same pid and test
        // name, so counts such as entriesInDir start from an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // Errors are collected rather than thrown, so a problem during cleanup cannot throw out of
        // TearDown.
        std::error_code ignored;
        // Giving the owner full rights on the folder again lets remove_all enter it and delete its
        // entries, even if its mode was narrowed.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }
    // Names that contain slashes, such as "real/target.j", give paths in subfolders of the scratch
    // folder.
    std::string path(const std::string &name) const { return (dir / name).string(); }
    static void write(const std::string &file, const std::string &bytes)
    {
        // Binary mode keeps zero bytes and CR bytes unchanged; the unnamed stream is closed at the
        // end of the statement, so the file is complete before the next line uses it.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::string &file) { return readFileBytes(file); }
    // Counts only the direct entries of the scratch folder, which is how the tests show that a
    // save left no temporary file behind.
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
    // Each case uses a fresh model, so the style found in one case cannot carry over into the
    // next.
    for (const auto &c : cases) {
        EditorModel model;
        model.loadFromBytes(c.opened);
        EXPECT_EQ(model.saveToBytes(), c.saved) << c.opened;
    }
}

// A fresh model saves with CR LF; loading an LF file switches it to LF; clear keeps that style;
// and a model with no lines saves as zero bytes.
TEST_F(ScriptFiles, TheStyleSurvivesNewAndStartsAsCrLf)
{
    EditorModel model;
    EXPECT_EQ(model.lineBreakStyle(), TLineBreakStyle::CRLF);
    test::typeText(model, "x");
    EXPECT_EQ(model.saveToBytes(), "x\r\n");
    model.loadFromBytes("a\n");
    // clear after an LF load keeps LF, so the "y" saves as "y\n" and not as the "y\r\n" a fresh
    // model would give.
    model.clear();
    test::typeText(model, "y");
    EXPECT_EQ(model.saveToBytes(), "y\n");
    model.clear();
    EXPECT_EQ(model.saveToBytes(), "");
}

TEST_F(ScriptFiles, OpenAndSaveRoundTrip)
{
    // The explicit length of 9 keeps the embedded zero byte, where the literal alone would end at
    // it; the contents also hold CR LF pairs and bytes above 0x7F.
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
    // 1500 lines whose breaks alternate between LF for even i and CR LF for odd i, long enough to
    // need several 4096-byte pieces.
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
        // Pieces of 1, 2, 3 and 7 bytes cut CR LF pairs and lines at many different offsets, while
        // 4096 reads most of the short inputs in one piece.
        for (std::size_t chunk : {1u, 2u, 3u, 7u, 4096u}) {
            SCOPED_TRACE("chunks of " + std::to_string(chunk) + " for " + bytes.substr(0, 20));
            EditorModel model;
            // The second argument is the piece size the file is read in.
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
    // Typing at the start of the loaded line gives "!keep", which leaves an edit to undo and marks
    // the model modified.
    test::typeText(model, "!");
    ::mkfifo(path("pipe.j").c_str(), 0644);
    // A missing file, a folder, a FIFO and a device; each must fail with the path in the message
    // and no reason line.
    for (const std::string &bad : {path("missing.j"), dir.string(), path("pipe.j"), std::string("/dev/zero")}) {
        try {
            model.loadFromFile(bad);
            FAIL() << "no error for " << bad;
        } catch (const EFileError &e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + bad);
        }
        // After every failed open the edited text, the modified flag and the undo history are
        // still there.
        EXPECT_EQ(linesOf(model), Lines{"!keep"});
        EXPECT_TRUE(model.modified());
        EXPECT_TRUE(model.canUndo());
    }
}

TEST_F(ScriptFiles, SavingReplacesTheFileAndKeepsItsPermissions)
{
    write(path("s.j"), "old contents that are longer\n");
    ::chmod(path("s.j").c_str(), 0640);
    // Writing over a longer file must leave only the new bytes, with the file's 0640 mode
    // unchanged.
    writeFileAtomically(path("s.j"), "new\n");
    EXPECT_EQ(read(path("s.j")), "new\n");
    struct stat st {};
    ::stat(path("s.j").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesInDir(), 1u); // no temporary file left behind
}

TEST_F(ScriptFiles, ANewFileGetsTheUsualPermissions)
{
    // With the mask set to 022, a file created with mode 0666 gets 0644; the caller's mask is put
    // back right after the save.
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
    // The link target is relative, so it is resolved from the scratch folder; after the save,
    // link.j must still be a link and the real file must hold the text.
    fs::create_symlink("real/target.j", dir / "link.j");
    writeFileAtomically(path("link.j"), "through the link\n");
    EXPECT_TRUE(fs::is_symlink(dir / "link.j"));
    EXPECT_EQ(read(path("real/target.j")), "through the link\n");
}

TEST_F(ScriptFiles, UnwritableTargetsFailWithTheMessageAndChangeNothing)
{
    // dir.j ends up as a folder, so saving to that name targets a directory.
    write(path("dir.j"), "");
    fs::remove(path("dir.j"));
    fs::create_directories(dir / "dir.j");
    // None of the folders on this path exist.
    const std::string missingFolder = path("no/such/folder/x.j");
    ::mkfifo(path("pipe.j").c_str(), 0644);
    // The sentence naming the file comes first, the system's reason on a line of its own.
    const struct {
        std::string target;
        std::string message;
    } cases[] = {
        {missingFolder, "Cannot create file " + missingFolder + ".\nNo such file or directory"},
        {path("dir.j"), "Cannot create file " + path("dir.j") + ".\nIs a directory"},
        {std::string(), "Cannot create file "},
        {path("pipe.j"), "Cannot create file " + path("pipe.j") + ".\nNot a plain file"},
    };
    // Each message is "Cannot create file ", the path, a full stop, a line break and the reason;
    // an empty target gives the prefix alone.
    for (const auto &c : cases) {
        try {
            writeFileAtomically(c.target, "data\n");
            FAIL() << "no error for " << c.target;
        } catch (const EFileError &e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The failed saves must leave the folder and the FIFO as they were.
    EXPECT_TRUE(fs::is_directory(dir / "dir.j"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.j"));
}

TEST_F(ScriptFiles, AReadOnlyFileOrFolderIsLeftAsItWas)
{
    // The superuser ignores permission bits, so the expected failures would not happen.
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

TEST_F(ScriptFiles, AFullDiskFailsWithItsReasonAndLeavesTheFileAndNoTemporaryFile)
{
    // FullDisk provides a separate file system at dir/disk; when it cannot be mounted the test is
    // skipped and its reason is shown.
    const test::FullDisk disk(dir / "disk");
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    const std::string target = disk.file("s.j");
    write(target, "old\n");
    // The disk is filled after the old file is written, so the 200,000-byte save runs out of space
    // partway through.
    disk.fill();
    try {
        writeFileAtomically(target, std::string(200'000, 'x'));
        FAIL() << "no error on a full disk";
    } catch (const EFileError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + target + ".\nNo space left on device");
    }
    EXPECT_EQ(read(target), "old\n");
    // Temporary copies are named "." plus the target name plus ".", so a file with that prefix
    // would be a leftover of the failed save.
    for (const auto &entry : fs::directory_iterator(dir / "disk"))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".s.j.")) << entry.path();
}

TEST_F(ScriptFiles, LeftoversOfAnInterruptedSaveGoOnceTheyAreTenMinutesOld)
{
    // What a save killed before its rename leaves: a hidden full-size copy named after the target.
    write(path("s.j"), "old\n");
    // Writes a file and sets its modification time the given number of minutes before now.
    const auto age = [&](const std::string &name, std::chrono::minutes minutes) {
        write(path(name), "half a save");
        fs::last_write_time(path(name), fs::file_time_type::clock::now() - minutes);
    };
    age(".s.j.Ab3xZ9", std::chrono::minutes(11));  // an old crash: removed
    age(".s.j.Qw12er", std::chrono::minutes(1));   // another copy of the editor may be writing it: kept
    age(".s.j.bak", std::chrono::minutes(60));     // not the temporary name pattern: kept
    age(".t.j.Ab3xZ9", std::chrono::minutes(60));  // another file's leftover: kept
    age(".s.j.Ab3xZ9x", std::chrono::minutes(60)); // one character too many: kept

    // This one save also sweeps leftovers: only ".s.j." followed by exactly six characters and
    // older than ten minutes is removed, so of the five files only the 11-minute ".s.j.Ab3xZ9"
    // goes.
    writeFileAtomically(path("s.j"), "new\n");
    EXPECT_EQ(read(path("s.j")), "new\n");
    EXPECT_FALSE(fs::exists(path(".s.j.Ab3xZ9")));
    for (const char *kept : {".s.j.Qw12er", ".s.j.bak", ".t.j.Ab3xZ9", ".s.j.Ab3xZ9x"})
        EXPECT_TRUE(fs::exists(path(kept))) << kept;
}

TEST_F(ScriptFiles, ExtendedAttributesSurviveASave)
{
    write(path("s.j"), "old\n");
    const std::string value = "kept across saves";
    // The test is skipped when the file system refuses user attributes, since nothing could then
    // be kept.
    if (::setxattr(path("s.j").c_str(), "user.quillmere.note", value.data(), value.size(), 0) != 0)
        GTEST_SKIP() << "this file system takes no user attributes: " << std::strerror(errno);
    writeFileAtomically(path("s.j"), "new\n");
    // The 64-byte buffer is larger than the 17-byte value; getxattr returns the real length, which
    // trims the buffer before comparing.
    std::string got(64, '\0');
    const ssize_t n = ::getxattr(path("s.j").c_str(), "user.quillmere.note", got.data(), got.size());
    ASSERT_GE(n, 0) << "the attribute was dropped";
    got.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(got, value);
    EXPECT_EQ(read(path("s.j")), "new\n");
}

TEST_F(ScriptFiles, AHardLinkedFileIsRewrittenInPlaceAndKeepsItsLinks)
{
    write(path("a.j"), "the old text, longer than the new one\n");
    fs::create_hard_link(path("a.j"), path("b.j"));
    struct stat before {};
    ::stat(path("a.j").c_str(), &before);

    // One text shorter than the old contents and one of 100,001 bytes that is longer, so the file
    // must both shrink and grow in place.
    for (const std::string &text : {std::string("short\n"), std::string(100'000, 'g') + "\n"}) {
        writeFileAtomically(path("a.j"), text);
        EXPECT_EQ(read(path("b.j")), text) << "the other link sees the new text";
        struct stat after {};
        ::stat(path("a.j").c_str(), &after);
        // The same inode and a link count of 2 show that the file was rewritten and not replaced
        // by a new one.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
    }
    // Only a.j and b.j remain, with no temporary file.
    EXPECT_EQ(entriesInDir(), 2u);
}

TEST_F(ScriptFiles, AHardLinkedFileOnAFullDiskIsLeftAsItWas)
{
    const test::FullDisk disk(dir / "disk");
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    write(disk.file("a.j"), "old\n");
    fs::create_hard_link(disk.file("a.j"), disk.file("b.j"));
    // The disk is filled after the link exists, so the in-place rewrite fails; both names must
    // still read "old\n".
    disk.fill();
    try {
        writeFileAtomically(disk.file("a.j"), std::string(200'000, 'x'));
        FAIL() << "no error on a full disk";
    } catch (const EFileError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + disk.file("a.j") + ".\nNo space left on device");
    }
    EXPECT_EQ(read(disk.file("b.j")), "old\n");
    EXPECT_EQ(read(disk.file("a.j")), "old\n");
}

} // namespace
} // namespace qm

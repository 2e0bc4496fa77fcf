// The program folder: found from the running program's real file, every byte of the folder's name kept.
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

// mkdtemp rewrites the XXXXXX of the pattern in place, so it needs the string's writable buffer.
// The destructor removes the whole tree and ignores errors, so cleanup never throws.
class TempRoot {
public:
    TempRoot()
    {
        std::string pattern = (fs::temp_directory_path() / "quillmere-folder-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempRoot()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

// Runs the program with no shell in between and returns what it printed.
std::string outputOf(const std::string &program)
{
    // The child points its stdout at the pipe's write end and execs the path directly, so folder
    // names need no quoting. If exec fails it exits 127 and the output is empty. The parent closes
    // its own write end first, so the read loop sees end of file once the child ends, and then
    // reaps it.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) output.append(buffer.data(), n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return output;
}

// The names are not valid UTF-8, end in a line break, or begin with a dash. The printed folder
// must equal the path byte for byte, plus a trailing slash.
TEST(ProgramFolder, EveryByteOfTheFolderNameIsKept)
{
    const TempRoot root;
    // A Latin-1 é (not valid UTF-8), a trailing line break, a leading dash and a space.
    for (const std::string name : {"caf\xe9", "checker\n", "-dash and space"}) {
        SCOPED_TRACE(name);
        const fs::path folder = root.path() / name;
        fs::create_directory(folder);
        fs::copy_file(QM_PROGRAM_FOLDER_ECHO, folder / "echo-folder");
        // The mode is set explicitly so the copy can be run whatever copy_file kept.
        fs::permissions(folder / "echo-folder", fs::perms(0755));
        EXPECT_EQ(outputOf((folder / "echo-folder").string()), folder.string() + "/");
    }
}

// Running through a link must give the folder of the link's target, not the link's own folder.
TEST(ProgramFolder, ALinkToTheProgramGivesTheProgramsOwnFolder)
{
    const TempRoot root;
    fs::create_directory(root.path() / "real\xe9");
    fs::copy_file(QM_PROGRAM_FOLDER_ECHO, root.path() / "real\xe9" / "echo-folder");
    fs::permissions(root.path() / "real\xe9" / "echo-folder", fs::perms(0755));
    fs::create_symlink(root.path() / "real\xe9" / "echo-folder", root.path() / "link");
    EXPECT_EQ(outputOf((root.path() / "link").string()), (root.path() / "real\xe9").string() + "/");

    EXPECT_EQ(folderOfLinkedFile((root.path() / "link").string()), (root.path() / "real\xe9").string() + "/");
    // folderOfLinkedFile gives nullopt for a path that does not exist.
    EXPECT_EQ(folderOfLinkedFile((root.path() / "missing").string()), std::nullopt);
    // It also gives nullopt for a link with a relative target, here one that names nothing.
    fs::create_symlink("relative", root.path() / "relative-link");
    EXPECT_EQ(folderOfLinkedFile((root.path() / "relative-link").string()), std::nullopt);
}

} // namespace
} // namespace qm

// Golden token dumps: quillmere-probe tokens on every data/*.j must print its reviewed data/*.tokens.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    // The file is read as raw bytes; a file that cannot be opened gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string runProbe(const std::string &command)
{
    std::string output;
    // The command runs through the shell, and standard output is read in 4 KiB chunks; if popen
    // fails, the result is empty.
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
    const int status = pclose(pipe);
    // A non-zero exit status is added to the output, so it also shows up as a difference from the
    // dump.
    if (status != 0) output += "\n(exit status " + std::to_string(status) + ")\n";
    return output;
}

// Single quotes keep paths that contain spaces as one shell word.
std::string quoted(const fs::path &path) { return "'" + path.string() + "'"; }

TEST(GoldenTokenDumps, ProbeReproducesEveryReviewedDump)
{
    const char *programDir = std::getenv("QM_PROGRAM_DIR");
    // QM_PROGRAM_DIR must name the folder that holds the probe program.
    ASSERT_NE(programDir, nullptr);
    const fs::path probe = fs::path(programDir) / "quillmere-probe";
    // The test runs in its source folder.
    const fs::path data = fs::current_path() / "data";
    ASSERT_TRUE(fs::exists(probe)) << probe;

    int compared = 0;
    for (const auto &entry : fs::directory_iterator(data)) {
        if (entry.path().extension() != ".j") continue;
        fs::path expectedPath = entry.path();
        expectedPath.replace_extension(".tokens");
        fs::path argsPath = entry.path();
        argsPath.replace_extension(".args");
        // A dump's options stand in a .args file beside it, on one line.
        std::string options;
        // Only the first line of a .args file is read, and it goes into the command unquoted, so
        // the shell splits it into separate options; with no .args file there are none.
        if (fs::exists(argsPath)) std::getline(std::istringstream(readWhole(argsPath)), options);

        // Every failure from here on names the .j file it came from.
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_TRUE(fs::exists(expectedPath)) << "no reviewed dump " << expectedPath;
        const std::string actual = runProbe(quoted(probe) + " tokens " + options + " < " + quoted(entry.path()));
        // The dump is compared byte for byte, any exit-status note included.
        if (actual != readWhole(expectedPath)) {
            // Leave the new dump where a reviewer can diff it against the reference.
            const fs::path review = fs::temp_directory_path() / ("quillmere-" + expectedPath.filename().string());
            // The file sits in the temporary folder under the dump's own name and is replaced on
            // each failing run.
            std::ofstream(review, std::ios::binary) << actual;
            ADD_FAILURE() << "dump differs from " << expectedPath << "; new dump written to " << review;
        }
        ++compared;
    }
    // This fails when the data folder holds no .j files at all.
    EXPECT_GT(compared, 0) << "no golden files in " << data;
}

} // namespace

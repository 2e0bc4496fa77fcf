// Standing properties of Tidy Code over every script the tests hold and over generated ones: the check passes,
// a second run changes nothing, and a disturbed layout tidies back to the same text.
#include "aids/TidyCommand.h"

#include "common/JassTextGenerator.h"
#include "editor/model/EditorModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

// Every .j file of the source tree outside build folders: the checker's cases, the highlighter's data...
std::vector<fs::path> scriptsOfTheTests()
{
    std::vector<fs::path> scripts;
    const fs::path root = QM_TEST_SOURCE_DIR;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name.front() == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".j") scripts.push_back(it->path());
    }
    return scripts;
}

std::string readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Tidies a script as the editor does; the text it then saves.
std::string tidiedThroughTheEditor(const std::string &file)
{
    EditorModel editor;
    editor.loadFromBytes(file);
    const TidyOutcome first = tidyCode(editor);
    EXPECT_NE(first, TidyOutcome::Refused);
    const std::string once = editor.saveToBytes();
    EXPECT_EQ(tidyCode(editor), TidyOutcome::Unchanged) << "a second run still changed the text";
    EXPECT_EQ(editor.saveToBytes(), once);
    return once;
}

TEST(TidyProperties, EveryScriptOfTheTestsPassesTheCheckAndStaysTidy)
{
    const std::vector<fs::path> scripts = scriptsOfTheTests();
    ASSERT_GE(scripts.size(), 40u);
    for (const fs::path &script : scripts) {
        SCOPED_TRACE(script.string());
        tidiedThroughTheEditor(readBytes(script));
    }
}

TEST(TidyProperties, GeneratedScriptsPassTheCheckAndStayTidy)
{
    for (const std::size_t lines : {1u, 57u, 1000u, 20000u}) {
        SCOPED_TRACE(lines);
        tidiedThroughTheEditor(bench::generateJassText(lines));
    }
}

// Blanks the way hand-edited scripts collect them: filled blank lines, trailing blanks, a line pushed
// out of place now and then, and a tab for the unit here and there. The unit stays the most common step.
std::string disturbed(const std::string &tidy, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string out;
    std::istringstream lines(tidy);
    for (std::string line; std::getline(lines, line);) {
        const int roll = static_cast<int>(rng() % 100);
        if (line.empty()) {
            out += roll < 50 ? "  \t " : "";
        } else if (roll < 10) {
            out += std::string(rng() % 12, ' ') + line.substr(line.find_first_not_of(' '));
        } else if (roll < 15 && line.rfind("    ", 0) == 0) {
            out += "\t" + line.substr(4);
        } else {
            out += line;
        }
        if (rng() % 100 < 20) out += roll % 2 ? " \t" : "   ";
        out += '\n';
    }
    return out;
}

TEST(TidyProperties, ADisturbedLayoutTidiesBackToTheSameText)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const std::string tidy = tidiedThroughTheEditor(bench::generateJassText(3000 + seed));
        EXPECT_EQ(tidiedThroughTheEditor(disturbed(tidy, seed)), tidy);
    }
}

} // namespace
} // namespace qm

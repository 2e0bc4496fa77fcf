// The probe's report subcommand: items, ErrorLines and flag of a report file, and its refusals.
#include "CheckTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace qm {
namespace {

using testing::TempProgramFolder;

// exitStatus stays -1 unless the probe ended with a normal exit.
struct ProbeResult {
    std::string output;
    int exitStatus = -1;
};

ProbeResult runProbeReport(const std::string &reportPath)
{
    // The probe is found through QM_PROGRAM_DIR; without it the test throws instead of running.
    const char *programDir = std::getenv("QM_PROGRAM_DIR");
    if (programDir == nullptr) throw std::runtime_error("QM_PROGRAM_DIR is not set");
    // Both paths are single-quoted for the shell, and stderr is discarded so that only the probe's
    // stdout is compared.
    const std::string command = std::string("'") + programDir + "/quillmere-probe' report '" + reportPath + "' 2>/dev/null";
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot start the probe");
    ProbeResult result;
    std::array<char, 4096> buffer{};
    // Reads in 4096-byte chunks until fread returns 0 at the end of the stream.
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.output.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    // Only a normal exit yields a code; ending by a signal leaves -1.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

struct ProbeCase {
    const char *name;
    std::string report;
    std::string expected;
};

void PrintTo(const ProbeCase &c, std::ostream *out) { *out << c.name; }

class ProbeReportTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeReportTest, PrintsItemsErrorLinesAndFlag)
{
    TempProgramFolder folder;
    folder.write("output.txt", GetParam().report);
    const ProbeResult result = runProbeReport(folder.file("output.txt"));
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ProbeReportTest,
    ::testing::Values(
        ProbeCase{"WorkedExample",
                  "Checking script\r\n\r\ninput.j:4: syntax error\r\ninput.j:12:7: undeclared name x\r\n\r\nParse failed: 2 errors\r\n",
                  "item: Line 4: syntax error\nitem: Line 12:7: undeclared name x\n"
                  "item: Syntax Check completed - 2 errors\nerrorlines: 4,12\nflag 1\n"},
        ProbeCase{"NoErrors", "h1\nh2\nParse successful\n", "item: Syntax Check completed\nerrorlines: \nflag 0\n"},
        ProbeCase{"OneLine", "only a header", "item: Syntax Check completed\nerrorlines: \nflag 0\n"},
        ProbeCase{"EscapedText", "h1\nh2\ninput.j:-2:\tx\\y\xE9\n",
                  "item: Line -2:\\tx\\\\y\\xE9\nitem: Syntax Check completed - 1 errors\nerrorlines: -2\nflag 1\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// An empty report and a missing one both make the probe exit with 1.
TEST(ProbeReport, RefusesWhatAPollTickWouldNotTake)
{
    TempProgramFolder folder;
    folder.write("empty.txt", "");
    EXPECT_EQ(runProbeReport(folder.file("empty.txt")).exitStatus, 1);
    EXPECT_EQ(runProbeReport(folder.file("missing.txt")).exitStatus, 1);
}

} // namespace
} // namespace qm

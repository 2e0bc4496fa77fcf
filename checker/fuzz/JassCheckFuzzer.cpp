// libFuzzer target: any bytes as a script (or as a library table) must give a bounded report, never a crash.
#include "jass/Session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// A little library in JASS, so scripts have types, natives and globals to use without the full table.
constexpr const char* kPrelude = "type agent extends handle\n"
                                 "type widget extends agent\n"
                                 "type unit extends widget\n"
                                 "type player extends agent\n"
                                 "type boolexpr extends agent\n"
                                 "type conditionfunc extends boolexpr\n"
                                 "type trigger extends agent\n"
                                 "globals\n"
                                 "    constant integer MAX = 10\n"
                                 "    unit array units\n"
                                 "endglobals\n"
                                 "constant native Player takes integer number returns player\n"
                                 "native KillUnit takes unit whichUnit returns nothing\n"
                                 "native Condition takes code func returns conditionfunc\n"
                                 "native CreateRegion takes nothing returns agent\n"
                                 "native I2S takes integer i returns string\n"
                                 "function BJDebugMsg takes string msg returns nothing\n"
                                 "endfunction\n";

void expectBounded(const jass::FileReport& report)
{
    std::map<std::uint32_t, std::uint32_t> perLine;
    for (const jass::Diagnostic& error : report.errors) {
        if (error.line == 0 || error.line > report.lines + 1 || error.message.empty())
            std::abort();
        if (++perLine[error.line] > jass::Diagnostics::kMaxPerLine + 1)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks how the rest is read: its low bits switch the optional checks on.
    const std::uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    jass::Session session;
    if (mode == 'T') {
        const std::vector<jass::FileReport> reports = session.loadLibraryTable(std::move(text));
        const std::uint32_t rows = reports[0].lines + reports[1].lines;
        for (const jass::FileReport& report : reports) {
            for (const jass::Diagnostic& error : report.errors) {
                if (error.line == 0 || error.line > rows)
                    std::abort();
            }
        }
        return 0;
    }
    jass::CheckOptions options;
    options.returnBug = mode & 1;
    options.shadow = mode & 2;
    options.filter = mode & 4;
    if (!session.check("prelude.j", kPrelude, {}).errors.empty())
        std::abort();
    expectBounded(session.check("input.j", std::move(text), options));
    return 0;
}

// Writing the benchmark scripts.
#include "CheckerScripts.h"

#include <string>

namespace jass::bench {
namespace {

// Counts LF characters, so a final line without LF is not counted.
std::size_t countLines(const std::string& text)
{
    std::size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// Appends Helper k and Work k, 33 lines in all including two blank separators. Work k uses the
// globals of index k % globals, so the pairs cycle through the declared globals. For example, with
// 13 globals, pair 15 reads gCount2, gRate2 and gUnits2.
void appendFunctionPair(std::string& out, std::size_t k, std::size_t globals)
{
    const std::string id = std::to_string(k);
    const std::string g = std::to_string(k % globals);
    out += "// Scales b by a, with a bonus for big a.\n"
           "function Helper" + id + " takes integer a, real b returns real\n"
           "    local real result = a * b\n"
           "    if a > 10 then\n"
           "        set result = result + 1.0\n"
           "    elseif a < 0 then\n"
           "        set result = -result\n"
           "    else\n"
           "        set result = result * 2\n"
           "    endif\n"
           "    return result\n"
           "endfunction\n"
           "\n"
           "function Work" + id + " takes unit u, integer n returns integer\n"
           "    local integer i = 0\n"
           "    local integer total = gCount" + g + "\n"
           "    local real x = GetUnitX(u)\n"
           "    local string s = \"count: \" + I2S(n)\n"
           "    loop\n"
           "        exitwhen i >= n\n"
           "        set total = total + i * 2 - 1\n"
           "        set x = x + Helper" + id + "(i, 0.5)\n"
           "        set i = i + 1\n"
           "    endloop\n"
           "    call SetUnitX(u, x)\n"
           "    if total > 100 and x != 0.0 or not IsUnitType(u, UNIT_TYPE_HERO) then\n"
           "        call BJDebugMsg(s + I2S(total))\n"
           "    endif\n"
           "    set gUnits" + g + "[i] = u\n"
           "    set gRate" + g + " = gRate" + g + " + 'A000' / 7\n"
           "    return total\n"
           "endfunction\n"
           "\n";
}

} // namespace

std::string generateValidScript(std::size_t lines)
{
    // One set of globals per 300 requested lines plus 10. For example, 100000 lines gives 343 sets
    // of three lines; with "globals", "endglobals" and a blank line, the header takes 1032 lines.
    const std::size_t globals = lines / 300 + 10;
    std::string out;
    // Only a capacity estimate; the text may grow past it.
    out.reserve(lines * 32);
    out += "globals\n";
    for (std::size_t g = 0; g < globals; ++g) {
        const std::string id = std::to_string(g);
        out += "    integer gCount" + id + " = " + id + "\n"
               "    real gRate" + id + " = 1.5\n"
               "    unit array gUnits" + id + "\n";
    }
    out += "endglobals\n\n";
    // The header counts toward the target. A target smaller than the header gives the header
    // alone, longer than asked.
    std::size_t written = countLines(out);
    // The loop stops as soon as the target is reached. Whole pairs are always appended, so the
    // script can run up to 32 lines past the target.
    for (std::size_t k = 0; written < lines; ++k) {
        const std::size_t before = out.size();
        appendFunctionPair(out, k, globals);
        // Only the newly appended text is counted, rather than recounting the whole script each
        // pass.
        written += countLines(out.substr(before));
    }
    return out;
}

std::string generateUndeclaredNamesScript(std::size_t count)
{
    std::string out;
    // For example, a count of 250 gives functions Uses0, Uses100 and Uses200, the last holding 50
    // names.
    constexpr std::size_t kPerFunction = 100;
    for (std::size_t start = 0; start < count; start += kPerFunction) {
        out += "function Uses" + std::to_string(start) + " takes nothing returns nothing\n";
        for (std::size_t i = start; i < start + kPerFunction && i < count; ++i) {
            const std::string id = std::to_string(i);
            // Declares counterN so that the even-numbered misspelling below has a declared name
            // one swap away.
            out += "    local integer counter" + id + " = 0\n";
        }
        // One set line per name, each using the undeclared name once, so the checker reports
        // exactly count errors.
        for (std::size_t i = start; i < start + kPerFunction && i < count; ++i) {
            const std::string id = std::to_string(i);
            // A swapped pair of letters is a near miss; a made-up word has nothing near it.
            out += i % 2 == 0 ? "    set conuter" + id + " = 1\n" : "    set zqxwv" + id + "kj = 1\n";
        }
        out += "endfunction\n";
    }
    return out;
}

} // namespace jass::bench

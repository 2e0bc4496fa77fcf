// Writes the benchmark scripts to files, for timing the jasscheck program itself (see run-checker-bench.sh).
#include "CheckerScripts.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// The first argument chooses the generator and the second gives its count. Any other form prints
// the usage and exits with status 2.
int main(int argc, char** argv)
{
    if (argc != 3 || (std::string(argv[1]) != "valid" && std::string(argv[1]) != "undeclared")) {
        std::fprintf(stderr, "usage: jasscheck_generate valid LINES | undeclared NAMES  (writes to standard output)\n");
        return 2;
    }
    // The count is parsed in base 10 and passed unchanged to the chosen generator.
    const std::size_t count = std::strtoull(argv[2], nullptr, 10);
    const std::string script = std::string(argv[1]) == "valid" ? jass::bench::generateValidScript(count)
                                                               : jass::bench::generateUndeclaredNamesScript(count);
    // Writes the raw bytes with nothing added, so the output can be redirected straight into a
    // script file.
    std::fwrite(script.data(), 1, script.size(), stdout);
    return 0;
}

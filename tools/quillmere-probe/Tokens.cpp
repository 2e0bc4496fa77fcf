// Probe subcommand runTokens (not built yet).
#include "Subcommands.h"

#include <iostream>

namespace qm::probe {

int runTokens(const Args &)
{
    std::cerr << "quillmere-probe: this subcommand is not built yet\n";
    return 2;
}

} // namespace qm::probe

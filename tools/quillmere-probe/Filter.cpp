// Probe subcommand runFilter (not built yet).
#include "Subcommands.h"

#include <iostream>

namespace qm::probe {

int runFilter(const Args &)
{
    std::cerr << "quillmere-probe: this subcommand is not built yet\n";
    return 2;
}

} // namespace qm::probe

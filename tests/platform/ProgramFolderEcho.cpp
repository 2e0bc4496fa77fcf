// Prints the running program's folder exactly as the editor finds it, for the test that runs copies of this program from odd folders.
#include "platform/ProgramFolder.h"

#include <cstdio>

int main()
{
    const auto folder = qm::runningProgramFolder();
    if (!folder) return 1;
    std::fwrite(folder->data(), 1, folder->size(), stdout);
    return 0;
}

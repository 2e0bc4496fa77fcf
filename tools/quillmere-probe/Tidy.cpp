// Probe subcommand "tidy": Tools > Tidy Code on a whole script read from standard input, the result on standard output.
#include "Subcommands.h"

#include "aids/TidyCommand.h"
#include "editor/model/EditorModel.h"

#include <iostream>
#include <iterator>
#include <string>

namespace qm::probe {

int runTidy(const Args &args)
{
    if (!args.empty()) {
        std::cerr << "usage: quillmere-probe tidy < FILE\n";
        return 2;
    }
    const std::string bytes((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    // The script goes through the editor's own load, tidy and save, line breaks included.
    EditorModel model;
    model.loadFromBytes(bytes);
    if (tidyCode(model) == TidyOutcome::Refused) {
        std::cerr << "quillmere-probe tidy: the tidied text would not read the same; nothing changed\n";
        std::cout << bytes;
        return 1;
    }
    std::cout << model.saveToBytes();
    std::cout.flush();
    return std::cout.good() ? 0 : 1;
}

} // namespace qm::probe

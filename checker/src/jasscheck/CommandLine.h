// The jasscheck command line: files in order, "-" for standard input, +NAME/-NAME flags, the library table.
#pragma once

#include "jass/CheckOptions.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jass {

struct CommandLine {
    struct Input {
        enum class Kind { File, StandardInput, LibraryTable };
        Kind kind = Kind::File;
        std::string path;
        CheckOptions options; // the flags given before this input
    };
    std::vector<Input> inputs;
    bool showHelp = false;
    bool needsPatch = false; // --needs-patch: say which game patch each file needs instead of checking
    std::string error; // non-empty for a usage error
};

// Reads the arguments after the program name. A flag applies to every file after it.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// The usage text for --help and usage errors.
std::string_view usageText();

} // namespace jass

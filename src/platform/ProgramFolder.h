// Where the running program lives: the folder of its real file, as the bytes the file system names it by.
#pragma once

#include <optional>
#include <string>

namespace qm {

// The folder of the file the link names, ending in "/", byte for byte (no character conversion, so
// any byte a folder name may hold survives, a trailing line break too). No value when the link
// cannot be read or names no absolute path.
std::optional<std::string> folderOfLinkedFile(const std::string &link);

// The folder of the running program, through /proc/self/exe (links to the program resolved).
std::optional<std::string> runningProgramFolder();

} // namespace qm

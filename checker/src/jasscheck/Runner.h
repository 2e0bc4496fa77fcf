// Runs a jasscheck command line: reads each input, checks it and writes its report.
#pragma once

#include "jasscheck/CommandLine.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace jass {

// Reads a whole file; on failure returns false with the reason.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason);
bool readWholeStream(std::FILE* stream, std::string& bytes, std::string& reason);

// Checks the inputs in order and hands the report to `write` a file at a time. Returns the exit
// status: 0 when no input has an error, 1 otherwise.
int runCommandLine(const CommandLine& commandLine, const std::function<void(std::string_view)>& write);

// --needs-patch: for each script, "FILE: game patch P and later" and a line
// "FILE:LINE:COLUMN: NAME came with game patch P" for each of the newest library names it uses.
// The library is the built-in table unless the command line names one. Returns 0, or 1 when a
// file could not be read.
int runNeedsPatch(const CommandLine& commandLine, const std::function<void(std::string_view)>& write);

} // namespace jass

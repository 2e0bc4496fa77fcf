// The report text: error lines, a status line per file and the summary line, as the editor reads them.
#pragma once

#include "jass/Session.h"

#include <cstdint>
#include <string>

namespace jass {

// Appends the file's error lines ("NAME:LINE:COLUMN: message") and its status line:
// "Parse successful: %8d lines: NAME" or "NAME failed with N error" / "N errors".
void appendFileReport(std::string& out, const FileReport& report);

// Appends the summary line after all files: "Parse successful: %8d lines: <total>" or
// "Parse failed: N error total" / "N errors total".
void appendSummary(std::string& out, std::uint64_t totalLines, std::uint64_t totalErrors);

} // namespace jass

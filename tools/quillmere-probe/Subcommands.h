// The probe's subcommands; each lives in a file of its own and returns the process exit status.
#pragma once

#include <string>
#include <vector>

namespace qm::probe {

using Args = std::vector<std::string>;

int runTokens(const Args &args); // tokens [--single-quote] [--asm-comments] < text
int runEdit(const Args &args);   // edit < script
int runReport(const Args &args); // report FILE
int runFilter(const Args &args); // filter TEXT
int runHover(const Args &args);     // hover LINE COLUMN < file
int runSignature(const Args &args); // signature LINE COLUMN < file
int runTidy(const Args &args);   // tidy < text
int runOutline(const Args &args);    // outline < script
int runDefinition(const Args &args); // definition LINE COLUMN < script
int runMapRead(const Args &args);  // map-read MAP
int runMapWrite(const Args &args); // map-write MAP < script

} // namespace qm::probe

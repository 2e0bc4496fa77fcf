// quillmere-probe: a headless command-line window onto Quillmere's core.
#include "Subcommands.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>

namespace {

// A table row holds the name matched against argv[1], the function that runs the subcommand, and
// its line in the usage list.
struct Subcommand {
    const char *name;
    int (*run)(const qm::probe::Args &);
    const char *usage;
};

// The usage list follows this order, and the lookup takes the first row whose name matches.
constexpr Subcommand kSubcommands[] = {
    {"tokens", qm::probe::runTokens, "tokens [--single-quote] [--asm-comments] < TEXT   one line per token"},
    {"edit", qm::probe::runEdit, "edit < SCRIPT   run editor commands, one a line"},
    {"report", qm::probe::runReport, "report FILE   interpret FILE as a checker report"},
    {"filter", qm::probe::runFilter, "filter TEXT   the function browser's entries for a search text (typed queries too)"},
    {"hover", qm::probe::runHover, "hover LINE COLUMN < FILE   the tooltip text of the name there, or none"},
    {"signature", qm::probe::runSignature,
     "signature LINE COLUMN < FILE   the signature help at the caret there and its active parameter, or none"},
    {"tidy", qm::probe::runTidy, "tidy < FILE   the script as Tools > Tidy Code leaves it"},
    {"outline", qm::probe::runOutline, "outline < FILE   one declaration a line: KIND NAME LINE COLUMN SIGNATURE"},
    {"definition", qm::probe::runDefinition,
     "definition LINE COLUMN < FILE   where the name there leads: LINE COLUMN, library NAME or none"},
    {"map-read", qm::probe::runMapRead, "map-read MAP   print the script of a map (archive or folder)"},
    {"map-write", qm::probe::runMapWrite, "map-write MAP < SCRIPT   save the script into the map; prints saved or the error"},
};

// Every row's usage line is printed, and 2 is returned, the status the subcommands also use for
// usage errors.
int usage()
{
    std::cerr << "usage: quillmere-probe SUBCOMMAND [ARGS]\n";
    for (const auto &s : kSubcommands) std::cerr << "  " << s.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Without a subcommand name there is nothing to run.
    if (argc < 2) return usage();
    const std::string_view name = argv[1];
    for (const auto &s : kSubcommands)
        if (name == s.name) return s.run(qm::probe::Args(argv + 2, argv + argc));
    // An unknown name prints the complaint and then the full usage, exiting with 2.
    std::cerr << "quillmere-probe: unknown subcommand '" << name << "'\n";
    return usage();
}

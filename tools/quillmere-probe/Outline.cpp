// Probe subcommands outline and definition: the script index of a file read from standard input.
#include "Subcommands.h"

#include "aids/GameLibraryIndex.h"
#include "editor/model/EditorModel.h"
#include "platform/IntParse.h"

#include <iostream>
#include <iterator>
#include <string>

namespace qm::probe {

namespace {

std::string readStandardInput()
{
    // All of standard input is read as raw bytes, with its line breaks untouched.
    std::cin >> std::noskipws;
    return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
}

} // namespace

int runOutline(const Args &args)
{
    // outline takes no arguments; any argument is a usage error with status 2.
    if (!args.empty()) {
        std::cerr << "usage: quillmere-probe outline < FILE\n";
        return 2;
    }
    const jass::ScriptIndex index = jass::ScriptIndex::build(readStandardInput(), gameLibraryIndex());
    // Declarations are printed in the index's order, each as kind name, name, line, column and
    // signature, separated by single spaces.
    for (const jass::Declaration &d : index.declarations())
        std::cout << jass::kindName(d.kind) << ' ' << d.name << ' ' << d.line << ' ' << d.column << ' '
                  << index.signature(d) << '\n';
    return 0;
}

int runDefinition(const Args &args)
{
    // Both numbers are parsed only when there are exactly two arguments; any other count falls
    // through to the usage error below.
    const std::optional<std::int32_t> line = args.size() == 2 ? parseInt32(args[0]) : std::nullopt;
    const std::optional<std::int32_t> column = args.size() == 2 ? parseInt32(args[1]) : std::nullopt;
    if (!line || !column || *line < 1 || *column < 1) {
        std::cerr << "usage: quillmere-probe definition LINE COLUMN < FILE   (LINE and COLUMN from 1)\n";
        return 2;
    }
    // The lines as the editor splits them, so LINE is the line the editor shows.
    EditorModel document;
    const std::string text = readStandardInput();
    document.loadFromBytes(text);
    // The index is built from the raw bytes, while the line text handed to definitionAt comes from
    // the model's split.
    const jass::ScriptIndex index = jass::ScriptIndex::build(text, gameLibraryIndex());
    // Both numbers have been checked to be at least 1, so the casts to unsigned keep their values.
    const jass::Definition found = index.definitionAt(document.line(*line), static_cast<std::uint32_t>(*line),
                                                      static_cast<std::uint32_t>(*column));
    // The output is "none", "library NAME" for a library declaration, or the declaration's line
    // and column in this script.
    if (!found)
        std::cout << "none\n";
    else if (found.inLibrary)
        std::cout << "library " << found.declaration->name << '\n';
    else
        std::cout << found.declaration->line << ' ' << found.declaration->column << '\n';
    // Finding nothing still exits with 0.
    return 0;
}

} // namespace qm::probe

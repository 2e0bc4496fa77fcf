// Probe subcommands hover and signature: the tooltip text and the signature help at a position of a script.
#include "Subcommands.h"

#include "aids/GameLibraryIndex.h"
#include "aids/NameHelp.h"
#include "aids/ScriptDeclarations.h"
#include "jass/PatchTable.h"
#include "jass/ScriptIndex.h"
#include "platform/IntParse.h"

#include <iostream>
#include <iterator>
#include <optional>

namespace qm::probe {

namespace {

struct Place {
    std::string line; // the text of line pos.line, empty past the end
    TextPos pos;
    std::shared_ptr<const jass::ScriptIndex> index; // of the whole script
};

// Line `number` of a text whose lines end in LF, CR LF or a lone CR.
std::string lineNumbered(std::string_view text, int number)
{
    std::size_t start = 0;
    for (int line = 1; start <= text.size(); ++line) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (line == number) return std::string(text.substr(start, end - start));
        if (end == text.size()) break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return {};
}

// Reads LINE COLUMN from the arguments and the script from standard input.
std::optional<Place> readPlace(const Args &args, std::string_view subcommand)
{
    std::optional<int> line;
    std::optional<int> column;
    if (args.size() == 2) {
        line = parseInt32(args[0]);
        column = parseInt32(args[1]);
    }
    if (!line || !column || *line < 1 || *column < 1) {
        std::cerr << "usage: quillmere-probe " << subcommand << " LINE COLUMN < FILE   (LINE and COLUMN from 1)\n";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const std::string lineText = lineNumbered(text, *line);
    return Place{lineText, {*line, *column},
                 std::make_shared<const jass::ScriptIndex>(jass::ScriptIndex::build(text, gameLibraryIndex()))};
}

// The script's own names first, then the library's, as in the editor.
struct Lookup {
    explicit Lookup(const Place &place) : script([index = place.index] { return index; })
    {
        chain.add(&script);
        chain.add(&library());
    }
    static const LibraryDeclarations &library()
    {
        static const LibraryDeclarations library(builtinApiIndex(), jass::builtinPatches());
        return library;
    }
    ScriptDeclarations script;
    ChainedDeclarations chain;
};

} // namespace

int runHover(const Args &args)
{
    const std::optional<Place> place = readPlace(args, "hover");
    if (!place) return 2;
    const Lookup lookup(*place);
    const std::optional<Hover> hover = hoverAt(place->line, place->pos, lookup.chain, true);
    if (!hover) {
        std::cout << "none\n";
        return 0;
    }
    for (const std::string &line : hoverLines(hover->info)) std::cout << line << '\n';
    return 0;
}

int runSignature(const Args &args)
{
    const std::optional<Place> place = readPlace(args, "signature");
    if (!place) return 2;
    const Lookup lookup(*place);
    const std::optional<Signature> signature = signatureAt(place->line, place->pos, lookup.chain);
    if (!signature) {
        std::cout << "none\n";
        return 0;
    }
    std::cout << signature->text.text << '\n' << signature->activeParameter << '\n';
    return 0;
}

} // namespace qm::probe

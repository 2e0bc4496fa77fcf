// Probe subcommand "tokens": tokenizes standard input line by line with the JASS highlighter and prints every token.
#include "Escapes.h"
#include "Subcommands.h"

#include "highlight/JassHighlighter.h"

#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace qm::probe {

namespace {
// Lines end at LF only, so a CR stays in its line; a final LF ends the last line and adds none.
void forEachLine(std::string_view text, auto &&visit)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}
} // namespace

int runTokens(const Args &args)
{
    auto highlighter = createJassHighlighter();
    for (const auto &arg : args) {
        if (arg == "--single-quote") {
            highlighter->SetStringDelim(TStringDelim::sdSingleQuote);
        } else if (arg == "--asm-comments") {
            highlighter->SetComments(highlighter->Comments().include(TCommentStyle::csAsmStyle));
        } else {
            std::cerr << "quillmere-probe tokens: unknown option '" << arg << "'\n"
                      << "usage: quillmere-probe tokens [--single-quote] [--asm-comments] < TEXT\n";
            return 2;
        }
    }

    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::string out;
    int lineNumber = 0;
    forEachLine(input, [&](std::string_view line) {
        ++lineNumber;
        const std::string prefix = std::to_string(lineNumber) + ':';
        for (highlighter->BeginLine(line, lineNumber - 1);; highlighter->AdvanceToken()) {
            out += prefix;
            out += std::to_string(highlighter->TokenStart());
            out += ' ';
            out += tokenKindName(highlighter->TokenKind());
            if (highlighter->LineFinished()) break;
            out += ' ';
            out += escapeBytes(highlighter->TokenView());
            out += '\n';
        }
        out += '\n';
    });
    std::cout << out;
    std::cout.flush();
    return std::cout.good() ? 0 : 1;
}

} // namespace qm::probe

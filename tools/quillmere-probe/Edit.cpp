// Probe subcommand "edit": runs a script of editor commands on a document model set up like the main window's editor.
#include "EditScript.h"
#include "EditSearch.h"
#include "Escapes.h"
#include "Subcommands.h"

#include "editor/model/EditorModel.h"
#include "highlight/JassHighlighter.h"
#include "platform/IntParse.h"

#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qm::probe {

namespace {

// Covers only the commands runCommand handles itself; printUsage appends the aids' and the
// search's own lists.
constexpr std::string_view kUsage =
    "script commands, one a line (TEXT with escapes \\n \\r \\t \\\\ \\0 \\xHH):\n"
    "  load TEXT | type TEXT | key N | caret L C | select L1 C1 L2 C2 | replace TEXT\n"
    "  saved | new | visible N | copy | cut | paste | dump\n";

void printUsage(std::ostream &out) { out << kUsage << EditAids::kUsage << EditSearch::kUsage; }

// Turns the escapes into raw bytes. A bad escape becomes a ScriptError quoting the argument.
std::string textArgument(std::string_view rest)
{
    const auto text = unescapeText(rest);
    if (!text) throw ScriptError{"malformed escape in '" + std::string(rest) + "'"};
    return *text;
}

// Splits on whitespace and parses each word with parseInt32. The count must match exactly: "caret
// 3" and "caret 3 4 5" both throw.
std::vector<int> numberArguments(std::string_view rest, std::size_t count)
{
    std::vector<int> numbers;
    std::istringstream words{std::string(rest)};
    for (std::string word; words >> word;) {
        const auto value = parseInt32(word);
        if (!value) throw ScriptError{"'" + word + "' is not a number"};
        numbers.push_back(*value);
    }
    if (numbers.size() != count)
        throw ScriptError{"expected " + std::to_string(count) + " number(s), got '" + std::string(rest) + "'"};
    return numbers;
}

void requireNoArgument(std::string_view command, std::string_view rest)
{
    if (!rest.empty()) throw ScriptError{"'" + std::string(command) + "' takes no argument"};
}

// Every enumerator has a case; the return after the switch covers any other value.
const char *modeName(TSynSelectionMode mode)
{
    switch (mode) {
    case TSynSelectionMode::smNormal: return "normal";
    case TSynSelectionMode::smColumn: return "column";
    case TSynSelectionMode::smLine: return "line";
    }
    return "normal";
}

// Lines are numbered from 1 and escaped, so control bytes show. Selection bounds are followed by
// the mode, or "selection none" is printed. The last line escapes the exact bytes saving would
// write, in the current break style.
void dump(const EditorModel &model, std::ostream &out)
{
    for (int l = 1; l <= model.lineCount(); ++l) out << "line " << l << ": " << escapeBytes(model.line(l)) << '\n';
    out << "caret " << model.caret().line << ' ' << model.caret().column << '\n';
    if (model.hasSelection()) {
        const TextPos b = model.selectionBegin();
        const TextPos e = model.selectionEnd();
        out << "selection " << b.line << ' ' << b.column << ' ' << e.line << ' ' << e.column << ' '
            << modeName(model.selectionMode()) << '\n';
    } else {
        out << "selection none\n";
    }
    out << "modified " << (model.modified() ? 1 : 0) << '\n';
    out << "style " << (model.lineBreakStyle() == TLineBreakStyle::CRLF ? "CRLF" : "LF") << '\n';
    out << "file: " << escapeBytes(model.saveToBytes()) << '\n';
}

// Types text as key presses would reach the editor: a line break is the Enter key, a backspace the
// Backspace key, a tab is nothing (Tab moves the focus away), and every other byte a typed character.
void typeAsKeys(EditorModel &model, std::string_view text)
{
    // A CR LF pair gives two Enter presses, because each byte is handled alone.
    for (char c : text) {
        if (c == '\n' || c == '\r') model.keyDown(shortcut(vk::Return));
        else if (c == '\b') model.keyDown(shortcut(vk::Back));
        else if (c != '\t') model.typeChar(c);
    }
}

// Names not handled here go first to the aids, then to the search. Each returns whether it took
// the command, and only when neither does is the command unknown.
void runCommand(EditorModel &model, EditAids &aids, EditSearch &search, std::string_view command, std::string_view rest, std::ostream &out)
{
    if (command == "load") {
        model.loadFromBytes(textArgument(rest));
    } else if (command == "type") {
        typeAsKeys(model, textArgument(rest));
    } else if (command == "key") {
        const int value = numberArguments(rest, 1)[0];
        // A shortcut value must fit in 16 bits, 0 to 0xFFFF, before the cast to TShortCut.
        if (value < 0 || value > 0xFFFF) throw ScriptError{"key " + std::to_string(value) + " is no shortcut value"};
        model.keyDown(static_cast<TShortCut>(value));
    } else if (command == "caret") {
        const auto n = numberArguments(rest, 2);
        // Arguments are line then column.
        model.setCaret({n[0], n[1]});
    } else if (command == "select") {
        const auto n = numberArguments(rest, 4);
        // The first pair is where the selection starts and the second where it ends.
        model.setSelection({n[0], n[1]}, {n[2], n[3]});
    } else if (command == "replace") {
        model.replaceSelection(textArgument(rest));
    } else if (command == "saved") {
        requireNoArgument(command, rest);
        model.setModified(false);
    } else if (command == "new") {
        requireNoArgument(command, rest);
        model.clear();
    } else if (command == "visible") {
        const int lines = numberArguments(rest, 1)[0];
        // Zero or negative visible lines are refused before they reach the model.
        if (lines < 1) throw ScriptError{"visible needs at least 1 line"};
        model.setVisibleLineCount(lines);
    } else if (command == "copy" || command == "cut" || command == "paste") {
        requireNoArgument(command, rest);
        // The model's own commands run against the in-memory clipboard set in runEdit.
        model.execute(command == "copy" ? TSynEditorCommand::ecCopy
                      : command == "cut" ? TSynEditorCommand::ecCut
                                         : TSynEditorCommand::ecPaste);
    } else if (command == "dump") {
        requireNoArgument(command, rest);
        dump(model, out);
    } else if (!aids.run(model, command, rest) && !search.run(model, command, rest, out)) {
        throw ScriptError{"unknown command '" + std::string(command) + "'"};
    }
}

} // namespace

// The script comes only from standard input, so any command-line argument is a usage error with
// exit code 2.
int runEdit(const Args &args)
{
    if (!args.empty()) {
        std::cerr << "usage: quillmere-probe edit < SCRIPT\n";
        printUsage(std::cerr);
        return 2;
    }
    // The highlighter and clipboard are declared before the model, so they outlive the model that
    // keeps pointers to them.
    auto highlighter = createJassHighlighter();
    MemoryClipboard clipboard;
    EditorModel model;
    model.setHighlighter(highlighter.get());
    model.setClipboard(&clipboard);
    EditAids aids;
    EditSearch search;

    const std::string script((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::string_view rest = script;
    int lineNumber = 0;
    // Splits at LF; a last line without a break still runs. A trailing CR is dropped so CR LF
    // scripts work. Blank lines are skipped but still counted, so error messages name the real
    // line.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view scriptLine = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++lineNumber;
        if (!scriptLine.empty() && scriptLine.back() == '\r') scriptLine.remove_suffix(1);
        if (scriptLine.empty()) continue;

        // The command runs up to the first space, and the argument is everything after that one
        // space. For "select 1 2 3 4" the argument is "1 2 3 4", while "type  x" keeps " x" as
        // text.
        const std::size_t space = scriptLine.find(' ');
        const std::string_view command = scriptLine.substr(0, space);
        const std::string_view argument = space == std::string_view::npos ? std::string_view() : scriptLine.substr(space + 1);
        try {
            runCommand(model, aids, search, command, argument, std::cout);
        } catch (const ScriptError &e) {
            // Flushing stdout first keeps earlier dump output ahead of the error when both streams
            // go to one place.
            std::cout.flush();
            std::cerr << "quillmere-probe edit: script line " << lineNumber << ": " << e.message << '\n';
            printUsage(std::cerr);
            return 2;
        }
    }
    std::cout.flush();
    // Exit code 1 means writing the output failed; 2 is kept for script errors.
    return std::cout.good() ? 0 : 1;
}

} // namespace qm::probe

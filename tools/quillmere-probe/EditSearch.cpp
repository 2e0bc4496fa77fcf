// Probe search commands: arguments with the load escapes and option words, results in one line each.
#include "EditSearch.h"

#include "EditScript.h"
#include "Escapes.h"

#include "editor/model/EditorModel.h"
#include "editor/search/GotoLine.h"
#include "editor/search/ReplaceAll.h"

#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace qm::probe {

namespace {

// The parsed form of a search command's arguments: the unescaped texts in order (pattern first,
// then any replacement), the option words gathered as SearchOptions, and whether "back" was given.
struct SearchArguments {
    std::vector<std::string> texts;
    SearchOptions options;
    bool backward = false;
};

// `textCount` escaped texts, then option words.
SearchArguments parseArguments(std::string_view command, std::string_view rest, std::size_t textCount, bool allowBack)
{
    SearchArguments args;
    // The words are split at whitespace, so a text that holds a space must write it as \x20. The
    // first textCount words are always texts, even one that reads like an option: "find case word"
    // searches for "case" with whole word on.
    std::istringstream words{std::string(rest)};
    for (std::string word; words >> word;) {
        if (args.texts.size() < textCount) {
            const auto text = unescapeText(word);
            if (!text) throw ScriptError{"malformed escape in '" + word + "'"};
            args.texts.push_back(*text);
        } else if (word == "case") {
            args.options.matchCase = true;
        } else if (word == "word") {
            args.options.wholeWord = true;
        } else if (word == "regex") {
            args.options.regex = true;
        } else if (word == "back" && allowBack) {
            args.backward = true;
        } else {
            throw ScriptError{"'" + word + "' is no option of " + std::string(command)};
        }
    }
    // Too few words, as in "replace-all foo", ends the script here.
    if (args.texts.size() < textCount) throw ScriptError{std::string(command) + " needs " + std::to_string(textCount) + " text(s)"};
    return args;
}

// The pattern, or nothing after printing why it cannot be used.
std::shared_ptr<const SearchPattern> compiled(const SearchArguments &args, const EditorModel &model, std::ostream &out)
{
    // The options are copied so the encoding can be set without touching the parsed arguments.
    SearchOptions options = args.options;
    options.encoding = model.encoding(); // the texts are taken as bytes of the document's encoding
    auto result = SearchPattern::compile(args.texts[0], options);
    // A compile failure is printed as output, not thrown as a ScriptError, so the script goes on;
    // callers see nullptr and return true.
    if (const auto *error = std::get_if<PatternError>(&result)) {
        out << "pattern error at " << error->offset << ": " << error->message << '\n';
        return nullptr;
    }
    // Shared, because findFromSelection takes the pattern as a shared pointer.
    return std::make_shared<const SearchPattern>(std::move(std::get<SearchPattern>(result)));
}

void printReplaced(const ReplaceAllResult &result, std::ostream &out)
{
    out << "replaced " << result.replaced;
    if (result.stoppedAtLine) out << ", stopped at line " << *result.stoppedAtLine;
    out << '\n';
}

} // namespace

// Every recognised command returns true, even when it only printed a pattern or goto error; only
// the parsing and replacement checks end the script by throwing ScriptError.
bool EditSearch::run(EditorModel &model, std::string_view command, std::string_view rest, std::ostream &out)
{
    if (command == "find") {
        const SearchArguments args = parseArguments(command, rest, 1, true);
        const auto pattern = compiled(args, model, out);
        if (!pattern) return true;
        session_.findFromSelection(pattern, model, args.backward ? FindDirection::Backward : FindDirection::Forward);
        while (session_.busy()) session_.step(model, std::nullopt);
        // There are three outcomes: a failed search prints the line it stopped at; a match prints
        // its begin line and column, then its end line and column; anything else prints "no
        // match".
        if (session_.phase() == FindSession::Phase::Failed) {
            out << "stopped at line " << session_.failedLine() << '\n';
        } else if (const auto &match = session_.current()) {
            // Selecting the match is what lets the next find step on from it.
            model.setSelection(match->begin, match->end);
            out << "match " << match->begin.line << ' ' << match->begin.column << ' ' << match->end.line << ' '
                << match->end.column << '\n';
        } else {
            out << "no match\n";
        }
    } else if (command == "count") {
        const SearchArguments args = parseArguments(command, rest, 1, false);
        const auto pattern = compiled(args, model, out);
        if (!pattern) return true;
        ForwardScan scan(*pattern, {1, 1}, documentEnd(model));
        TextMatch match;
        int count = 0;
        ScanStatus status;
        while ((status = scan.next(model, std::nullopt, match)) == ScanStatus::Found) ++count;
        if (status == ScanStatus::LimitHit) out << "stopped at line " << scan.stoppedAt().line << '\n';
        else out << count << '\n';
    } else if (command == "replace-all" || command == "replace-in-selection") {
        const SearchArguments args = parseArguments(command, rest, 2, false);
        // The replacement text is checked before the pattern is compiled, so a bad replacement
        // ends the script even when the pattern is bad too.
        if (const auto problem = replacementProblem(args.texts[1])) throw ScriptError{*problem};
        const auto pattern = compiled(args, model, out);
        if (!pattern) return true;
        std::optional<std::pair<TextPos, TextPos>> range;
        if (command == "replace-in-selection") {
            range = selectionReplaceRange(model);
            // With no selection range, "replaced 0" is printed and the document is left as it was.
            if (!range) {
                out << "replaced 0\n";
                return true;
            }
        }
        printReplaced(replaceAll(model, *pattern, args.texts[1], range), out);
    } else if (command == "goto") {
        // The whole rest is unescaped as a single text, with no option words.
        const auto text = unescapeText(rest);
        if (!text) throw ScriptError{"malformed escape in '" + std::string(rest) + "'"};
        const auto target = parseGotoText(*text);
        if (!target) {
            out << "not a line number\n";
            return true;
        }
        model.setCaret(gotoPosition(*target, model.lineCount()));
        // The caret printed is read back from the model after setCaret.
        out << "caret " << model.caret().line << ' ' << model.caret().column << '\n';
    } else {
        // This is not a search command, so the caller can try other command groups.
        return false;
    }
    return true;
}

} // namespace qm::probe

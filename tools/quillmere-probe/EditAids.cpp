// The coding aids' commands of the probe's edit scripts: browser insert, templates, completion list and auto-complete.
#include "EditScript.h"
#include "Escapes.h"

#include "aids/CompletionSetup.h"
#include "aids/EditorInsertions.h"
#include "aids/TidyCommand.h"
#include "editor/completion/CompletionKey.h"
#include "editor/model/EditorModel.h"

#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace qm::probe {

namespace {

// A bad escape becomes a ScriptError naming the argument.
std::string unescaped(std::string_view text)
{
    const auto bytes = unescapeText(text);
    if (!bytes) throw ScriptError{"malformed escape in '" + std::string(text) + "'"};
    return *bytes;
}

} // namespace

// Jass completion is wired into the list and auto-complete once, before any command can use them.
EditAids::EditAids() { setUpJassCompletion(list_, autoComplete_); }

// Returns false for a name it does not know, so the caller can offer the command to the search
// next.
bool EditAids::run(EditorModel &model, std::string_view command, std::string_view rest)
{
    if (command == "insert-call") {
        insertCall(model, unescaped(rest));
    } else if (command == "template") {
        insertTemplate(model, rest);
    } else if (command == "complete") {
        complete(model, rest);
    } else if (command == "autocomplete") {
        if (!rest.empty()) throw ScriptError{"'autocomplete' takes no argument"};
        autoComplete_.execute(model);
    } else if (command == "tidy") {
        if (!rest.empty()) throw ScriptError{"'tidy' takes no argument"};
        // A refused tidy stops the script instead of passing silently.
        if (tidyCode(model) == TidyOutcome::Refused) throw ScriptError{"tidy refused: the tidied text would not read the same"};
    } else {
        return false;
    }
    return true;
}

// The first word picks the template, and only manyifs takes an answer. Every other template
// refuses trailing text, even a lone space: "template loop " throws.
void EditAids::insertTemplate(EditorModel &model, std::string_view rest)
{
    const std::size_t space = rest.find(' ');
    const std::string_view which = rest.substr(0, space);
    if (which == "manyifs") {
        // Everything after "manyifs " is the answer, spaces included.
        const std::string_view answer = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        // "CANCEL" plays the dialog being cancelled and passes no answer.
        if (answer == "CANCEL") insertManyIfs(model, std::nullopt);
        else insertManyIfs(model, unescaped(answer));
        return;
    }
    if (space != std::string_view::npos) throw ScriptError{"'template " + std::string(which) + "' takes no answer"};
    // The qm:: qualifier reaches the free function, which this member of the same name would
    // otherwise hide.
    if (which == "function") qm::insertTemplate(model, CodeTemplate::Function);
    else if (which == "loop") qm::insertTemplate(model, CodeTemplate::Loop);
    else if (which == "if") qm::insertTemplate(model, CodeTemplate::If);
    else throw ScriptError{"unknown template '" + std::string(which) + "'"};
}

// Every key name is checked before the list opens, so an unknown name fails with the list and
// model untouched.
void EditAids::complete(EditorModel &model, std::string_view keyNames)
{
    std::vector<std::pair<std::string, CompletionKey>> keys;
    std::istringstream names{std::string(keyNames)};
    for (std::string name; names >> name;) {
        const std::optional<CompletionKey> key = completionKeyNamed(name);
        if (!key) throw ScriptError{"unknown key '" + name + "'"};
        keys.emplace_back(name, *key);
    }
    list_.open(model);
    for (const auto &[name, key] : keys) {
        // Keys after the list has closed would reach the editor, which this command does not play.
        if (!list_.isOpen()) throw ScriptError{"the list is already closed at key '" + name + "'"};
        list_.handleKey(model, key);
    }
    list_.cancel(); // the script's next command takes the focus from the list
}

} // namespace qm::probe

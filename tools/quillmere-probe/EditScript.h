// What the probe's edit-script commands share: the error that ends a script, and the coding aids' commands.
#pragma once

#include "editor/completion/AutoCompleteModel.h"
#include "editor/completion/CompletionProposalModel.h"

#include <string>
#include <string_view>

namespace qm {
class EditorModel;
}

namespace qm::probe {

// A script line that cannot be run; the run ends with its message.
struct ScriptError {
    std::string message;
};

// The coding aids as the main window configures them, over the script's document. The completion
// list lives as long as the script, so its highlight carries over from one "complete" to the next.
class EditAids {
public:
    static constexpr std::string_view kUsage =
        "  insert-call NAME | template function|loop|if | template manyifs ANSWER (CANCEL: cancelled)\n"
        "  complete KEY... (Ctrl+Space, then keys by name: Enter Escape Space Tab Backspace Up Down Left\n"
        "    Right Home End PageUp PageDown or one character, each after any of Ctrl+ Shift+ Alt+;\n"
        "    a list still open afterwards is closed without inserting) | autocomplete\n"
        "  tidy (Tools > Tidy Code on the selected lines, or all)\n";

    EditAids();

    // Runs the command if it is one of the aids'; false when it is not. Throws ScriptError.
    bool run(EditorModel &model, std::string_view command, std::string_view rest);

private:
    void complete(EditorModel &model, std::string_view keyNames);
    void insertTemplate(EditorModel &model, std::string_view rest);

    CompletionProposalModel list_;
    AutoCompleteModel autoComplete_;
};

} // namespace qm::probe

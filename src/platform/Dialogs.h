// The boxes and dialogs through which commands talk to the user; the program shows Qt's, tests answer them.
#pragma once

#include <optional>
#include <string>

namespace qm {

// Texts are bytes as the program holds them (file names as the file system spells them). Every
// call is modal: it returns once the user has answered, and timers keep ticking meanwhile.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The confirmation box "Confirm" with a question icon and the buttons "&Yes" (the default) and
    // "&No"; Esc and closing the box answer No. True for Yes.
    virtual bool askYesNo(const std::string &question) = 0;

    // The open-file dialog: an existing file, or a folder map (a folder holding a map's script),
    // chosen as a full path; nothing when cancelled. The dialog opens with the name last chosen in it.
    virtual std::optional<std::string> chooseFileToOpen() = 0;

    // The save-file dialog: a full path, existing or not (an existing file is replaced without a
    // question); nothing when cancelled. The dialog opens with the name last chosen in it.
    virtual std::optional<std::string> chooseFileToSave() = 0;

    // A one-line input dialog titled caption, with the prompt above a box that starts with value;
    // the text as entered on OK, nothing on Cancel.
    virtual std::optional<std::string> askLine(const std::string &caption, const std::string &prompt,
                                               const std::string &value) = 0;

    // The error box: title "Quillmere", error icon, OK, and the message with a full stop added when
    // its last character sorts after the full stop. Every error that a command, key, mouse event or
    // timer tick raises and does not handle itself ends here.
    virtual void showError(const std::string &message) = 0;

    // An information box: title "Quillmere", information icon, OK, and the message as it is.
    virtual void showMessage(const std::string &message) = 0;
};

} // namespace qm

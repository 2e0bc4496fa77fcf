// The entry every handler of the main window runs through, so its errors reach the error box.
#pragma once

#include "platform/Dialogs.h"

#include <exception>
#include <utility>

namespace qm {

// Runs the handler; an error it raises is shown in the error box and goes no further, so the event
// loop goes on. Handlers themselves catch nothing: this is the one place that shows their errors.
template <typename Handler>
void runGuarded(Dialogs &errorBox, Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        errorBox.showError(error.what());
    } catch (...) {
        errorBox.showError("Unknown error");
    }
}

// A slot that runs the handler through runGuarded.
template <typename Handler>
auto guarded(Dialogs &errorBox, Handler handler)
{
    return [&errorBox, handler = std::move(handler)] { runGuarded(errorBox, handler); };
}

} // namespace qm

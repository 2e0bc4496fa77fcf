// The text the error box shows for an error's message.
#pragma once

#include <string>

namespace qm {

// The message followed by a full stop when its last character sorts after the full stop (a letter
// or a digit, for example); a message that ends in a blank or a full stop, and the empty message,
// stay as they are.
std::string errorBoxText(std::string message);

} // namespace qm

// The error box's text rule.
#include "ErrorText.h"

namespace qm {

std::string errorBoxText(std::string message)
{
    // Compared as bytes: every byte of a multi-byte character sorts after the full stop too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

} // namespace qm

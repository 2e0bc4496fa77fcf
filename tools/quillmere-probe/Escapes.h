// C-style escaping of bytes for probe output, and unescaping of probe script arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::probe {

// \t \r \n \\ stay short; other bytes below 32 or above 126 become \xHH (two upper-case hex digits).
std::string escapeBytes(std::string_view bytes);

// Reads \n \r \t \\ \0 \xHH (one or two hex digits) escapes; no value for a malformed escape.
std::optional<std::string> unescapeText(std::string_view text);

} // namespace qm::probe

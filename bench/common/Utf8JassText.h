// A UTF-8 version of generated JASS text, as map makers writing Chinese and Russian strings produce it.
#pragma once

#include <string>
#include <string_view>

namespace qm::bench {

// The same lines with about every tenth string literal's text replaced by Chinese or Cyrillic text
// (UTF-8, wide characters included); the rest is unchanged.
std::string utf8Variant(std::string_view jassText);

} // namespace qm::bench

// Rewrites string literals of generated JASS text into Chinese and Cyrillic, one in ten.
#include "Utf8JassText.h"

#include <array>

namespace qm::bench {

namespace {

// The replacement texts taken in turn; changing their count or order changes which literal gets
// which text.
constexpr std::array<std::string_view, 6> kTranslations = {
    "\xE6\xB3\xA2\xE6\xAC\xA1\xE6\x9D\xA5\xE8\xA2\xAD\xEF\xBC\x81",                 // wave incoming!
    "\xD0\x92\xD0\xBE\xD0\xBB\xD0\xBD\xD0\xB0 \xD0\xB8\xD0\xB4\xD1\x91\xD1\x82!",     // wave incoming! (Russian)
    "\xE5\xA5\x96\xE5\x8A\xB1\xEF\xBC\x9A",                                         // bonus:
    "\xD0\x91\xD0\xBE\xD0\xBD\xD1\x83\xD1\x81: ",                                     // bonus: (Russian)
    "|cffff0000\xE9\xA6\x96\xE9\xA2\x86|r",                                         // boss
    "\xD0\x9F\xD0\xBE\xD0\xB1\xD0\xB5\xD0\xB4\xD0\xB0",                               // victory (Russian)
};

} // namespace

std::string utf8Variant(std::string_view jassText)
{
    std::string out;
    // Room for the replacements, which can be longer in bytes than the text they replace; the
    // string still grows if they need more.
    out.reserve(jassText.size() + jassText.size() / 16);
    std::size_t literal = 0;
    std::size_t at = 0;
    while (at < jassText.size()) {
        const std::size_t open = jassText.find('"', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = jassText.find('"', open + 1);
        if (close == std::string_view::npos) break;
        // Copies the text before the literal together with its opening quote.
        out.append(jassText.substr(at, open + 1 - at));
        // Each match of the test takes the next translation: literal 0 increments to 1 and picks
        // index 1/10 % 6 = 0, literal 10 picks index 1, literal 20 picks 2, and the seventh pick
        // wraps back to 0.
        if (literal++ % 10 == 0) out.append(kTranslations[(literal / 10) % kTranslations.size()]);
        else out.append(jassText.substr(open + 1, close - open - 1));
        out += '"';
        at = close + 1;
    }
    out.append(jassText.substr(at));
    return out;
}

} // namespace qm::bench

// Reading +NAME / -NAME flags.
#include "jass/CheckOptions.h"

namespace jass {

bool applyFlag(std::string_view flag, CheckOptions& options)
{
    // A lone sign, an empty flag or a word without a leading + or - is no flag, so the options
    // stay as they were and false tells the caller.
    if (flag.size() < 2 || (flag[0] != '+' && flag[0] != '-'))
        return false;
    const bool on = flag[0] == '+';
    const std::string_view name = flag.substr(1);
    // Names match exactly and with case, so "+RB" or "+rbx" is refused without changing anything.
    if (name == "rb")
        options.returnBug = on;
    else if (name == "shadow")
        options.shadow = on;
    else if (name == "filter")
        options.filter = on;
    else
        return false;
    return true;
}

void applyAnnotation(std::string_view text, CheckOptions& options)
{
    for (std::string_view word : annotationWords(text))
        applyFlag(word, options);
}

std::vector<std::string_view> annotationWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    // Runs of blanks and tabs separate words and no empty word is produced, so "  +rb\t-shadow "
    // gives two words; the views point into text, which must outlive them.
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t')
            ++end;
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

} // namespace jass

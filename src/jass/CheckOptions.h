// The optional checks that +NAME / -NAME flags switch on and off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jass {

struct CheckOptions {
    bool returnBug = false; // +rb: only a body's last return is type-checked, as old game versions did
    bool shadow = false;    // +shadow: a local or parameter may not share a global's name
    bool filter = false;    // +filter: Condition and Filter need a function that returns boolean
    std::string targetPatch; // --patch: the game patch the script must run on ("" for any)

    friend bool operator==(const CheckOptions&, const CheckOptions&) = default;
};

// Applies one flag such as "+rb" or "-shadow"; false when it names no known check.
bool applyFlag(std::string_view flag, CheckOptions& options);

// Applies the flags of a "//#" annotation line ("//# +rb -shadow"); unknown words are ignored,
// since the annotation is still a comment.
void applyAnnotation(std::string_view text, CheckOptions& options);

// The words of an annotation's text, split at blanks and tabs.
std::vector<std::string_view> annotationWords(std::string_view text);

} // namespace jass

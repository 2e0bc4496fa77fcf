// The script's own names, from the document's index, for tooltips and signature help.
#pragma once

#include "aids/DeclarationLookup.h"

#include <functional>
#include <memory>

namespace jass {
class ScriptIndex;
struct Declaration;
}

namespace qm {

// Names the script declares, resolved with JASS scoping at the position asked about (a local or
// parameter hides a global of the same name). Library names are left to the library's source, which
// knows their game patch.
class ScriptDeclarations : public DeclarationLookup {
public:
    // `currentIndex` gives the latest index of the document (may be null: then nothing is known).
    explicit ScriptDeclarations(std::function<std::shared_ptr<const jass::ScriptIndex>()> currentIndex)
        : currentIndex_(std::move(currentIndex))
    {
    }
    std::optional<DeclarationInfo> find(std::string_view name, TextPos at) const override;

private:
    std::function<std::shared_ptr<const jass::ScriptIndex>()> currentIndex_;
};

// A declaration of a script's index as JASS: "function Spawn takes integer count returns nothing",
// "constant integer MAX", "local unit u", "unit array heroes", "type mytype extends handle".
std::string scriptDeclarationText(const jass::ScriptIndex &index, const jass::Declaration &declaration);

} // namespace qm

// Builds the JASS highlighter: the general highlighter with the main window's stored settings and the JASS vocabulary.
#pragma once

#include "SynHighlighterGoodGeneral.h"

#include <memory>

namespace qm {

// A TSynGoodGeneralSyn configured as SynGoodGeneralSyn1: the attribute colours and styles, C-style
// comments, the double quote as string delimiter, identifier characters "!" to 255, and both JASS
// word lists loaded straight into the component's own lists.
std::unique_ptr<TSynGoodGeneralSyn> createJassHighlighter();

} // namespace qm

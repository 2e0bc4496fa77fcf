// Tooltip and signature texts as rich text: JASS coloured like the editor, keywords and the active parameter bold.
#pragma once

#include "aids/NameHelp.h"

#include <QString>

#include <string_view>

namespace qm {

class TSynCustomHighlighter;

// One line of JASS in the highlighter's colours and styles, JASS keywords always bold.
QString jassLineHtml(std::string_view line, TSynCustomHighlighter *highlighter);

// The declaration coloured, then its detail line ("Game patch 1.00 and later") in plain text.
QString hoverHtml(const DeclarationInfo &info, TSynCustomHighlighter *highlighter);

// The signature with the parameter being typed in bold.
QString signatureHtml(const Signature &signature);

} // namespace qm

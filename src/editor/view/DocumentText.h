// Text between Qt strings and a document's bytes, in the document's encoding (Windows-1252 or UTF-8).
#pragma once

#include "editor/model/TextEncoding.h"

#include <QString>

#include <string>
#include <string_view>

namespace qm {

QString decodeDocumentText(std::string_view bytes, TextEncoding encoding);
// Windows-1252 writes "?" for a character the code page has no byte for (as Windows1252::encode): for
// fields such as a search text, where such a character can never match the document anyway.
std::string encodeDocumentText(QStringView text, TextEncoding encoding);

} // namespace qm

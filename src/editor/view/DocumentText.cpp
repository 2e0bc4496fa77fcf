// Decoding and encoding through Qt's UTF-8 or the Windows-1252 table.
#include "DocumentText.h"

#include "Windows1252.h"

namespace qm {

QString decodeDocumentText(std::string_view bytes, TextEncoding encoding)
{
    // The view's size is passed along, so NUL bytes inside the document are decoded like any other
    // byte instead of ending the text.
    if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return Windows1252::codec().decode(bytes);
}

std::string encodeDocumentText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252) return Windows1252::codec().encode(text);
    // Any encoding other than Windows-1252 is written as UTF-8, copied into the std::string with
    // its explicit size so NUL characters are kept.
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

} // namespace qm

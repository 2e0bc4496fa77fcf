// Rich text for tooltips and the signature window.
#include "DeclarationHtml.h"

#include "controls/QtColors.h"
#include "editor/highlighter/SynCustomHighlighter.h"
#include "editor/view/LineTokens.h"
#include "editor/view/Windows1252.h"
#include "jass/Token.h"

#include <algorithm>
#include <vector>

namespace qm {
namespace {

// The bytes are always decoded as Windows-1252, whatever the document's encoding, and then
// HTML-escaped so that characters such as <, > and & in the code show as themselves.
QString escaped(std::string_view bytes)
{
    return Windows1252::codec().decode(bytes).toHtmlEscaped();
}

// Compares the whole token, byte for byte, with each entry of jass::kKeywords, so the match is
// case-sensitive: "local" is bold, but "Local" or "locals" is not.
bool isKeyword(std::string_view word)
{
    return std::any_of(std::begin(jass::kKeywords), std::end(jass::kKeywords),
                       [&](const jass::KeywordEntry &keyword) { return keyword.text == word; });
}

} // namespace

// Each line is scanned from a cleared scan state, so it is coloured as if it began the document,
// never as the continuation of an earlier comment. Each token becomes a span carrying its colour,
// weight and slant, or plain escaped text when it has no style. With a null highlighter the start
// state stays 0, and keywords are still bold because isKeyword looks only at the text.
QString jassLineHtml(std::string_view line, TSynCustomHighlighter *highlighter)
{
    std::vector<LineToken> tokens;
    int startState = 0;
    if (highlighter) {
        highlighter->ClearScanState();
        startState = highlighter->ReadScanState();
    }
    collectLineTokens(highlighter, startState, line, 0, tokens);
    QString html;
    for (const LineToken &token : tokens) {
        // The token's start and length are byte offsets into the line.
        const std::string_view text = line.substr(static_cast<std::size_t>(token.start), static_cast<std::size_t>(token.length));
        QString style;
        // A foreground of clNone adds no colour, so the token takes the tooltip's own text colour.
        if (token.attribute && token.attribute->Foreground() != clNone)
            style += QStringLiteral("color:%1;").arg(toQColor(token.attribute->Foreground()).name());
        const bool bold = isKeyword(text) || (token.attribute && token.attribute->Style().contains(TFontStyle::fsBold));
        if (bold) style += QStringLiteral("font-weight:bold;");
        if (token.attribute && token.attribute->Style().contains(TFontStyle::fsItalic)) style += QStringLiteral("font-style:italic;");
        // For example, the keyword "local" with no attribute becomes <span
        // style="font-weight:bold;">local</span>.
        html += style.isEmpty() ? escaped(text) : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, escaped(text));
    }
    return html;
}

QString hoverHtml(const DeclarationInfo &info, TSynCustomHighlighter *highlighter)
{
    // white-space:pre keeps the declaration's spacing. The detail is escaped, but never coloured.
    QString html = QStringLiteral("<p style=\"white-space:pre\"><code>%1</code>").arg(jassLineHtml(info.declaration, highlighter));
    if (!info.detail.empty()) html += QStringLiteral("<br>") + escaped(info.detail);
    return html + QStringLiteral("</p>");
}

QString signatureHtml(const Signature &signature)
{
    const std::string &text = signature.text.text;
    const auto &parameters = signature.text.parameters;
    // An active parameter out of range, such as -1, or 2 when there are two parameters, shows the
    // whole signature with nothing bold.
    if (signature.activeParameter < 0 || signature.activeParameter >= static_cast<int>(parameters.size()))
        return QStringLiteral("<code style=\"white-space:pre\">%1</code>").arg(escaped(text));
    // start and end are byte offsets into the text, with end exclusive. The text is cut into
    // before, bold and after pieces, and each piece is escaped on its own.
    const auto [start, end] = parameters[static_cast<std::size_t>(signature.activeParameter)];
    const std::string_view view(text);
    return QStringLiteral("<code style=\"white-space:pre\">%1<b>%2</b>%3</code>")
        .arg(escaped(view.substr(0, static_cast<std::size_t>(start))),
             escaped(view.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))),
             escaped(view.substr(static_cast<std::size_t>(end))));
}

} // namespace qm

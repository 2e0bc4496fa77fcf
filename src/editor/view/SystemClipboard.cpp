// System clipboard access; text crosses it as characters of the document's encoding, the private block as raw bytes.
#include "SystemClipboard.h"

#include "DocumentText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qm {

QMimeData *mimeDataOf(const ClipboardEntries &entries)
{
    auto *data = new QMimeData;
    QString text = decodeDocumentText(entries.plainText, entries.encoding);
#ifndef Q_OS_WIN
    // Other programs here expect LF line breaks in plain text; the private block keeps the bytes as they are.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    data->setText(text);
    const std::string &block = entries.privateBlock;
    data->setData(kEditorBlockMimeType, QByteArray(block.data(), static_cast<qsizetype>(block.size())));
    const std::string_view encoding = encodingName(entries.encoding);
    data->setData(kEditorEncodingMimeType, QByteArray(encoding.data(), static_cast<qsizetype>(encoding.size())));
    return data;
}

std::optional<ClipboardText> clipboardTextOf(const QMimeData &data)
{
    if (data.hasFormat(kEditorBlockMimeType)) {
        const QByteArray block = data.data(kEditorBlockMimeType);
        if (auto text = readPrivateBlock(std::string_view(block.constData(), static_cast<std::size_t>(block.size())))) {
            const bool utf8 = data.data(kEditorEncodingMimeType) == encodingName(TextEncoding::Utf8).data();
            text->encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
            return text;
        }
    }
    if (!data.hasText()) return std::nullopt;
    return ClipboardText{encodeDocumentText(data.text(), TextEncoding::Utf8), TSynSelectionMode::smNormal,
                         TextEncoding::Utf8};
}

void SystemClipboard::put(const ClipboardEntries &entries)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw EClipboardError("Clipboard copy operation failed");
    clipboard->setMimeData(mimeDataOf(entries));
    // The platform takes the data without a word when it cannot own the clipboard; look whether it did.
    const QMimeData *now = clipboard->mimeData();
    if (!now || !now->hasFormat(kEditorBlockMimeType)) throw EClipboardError("Clipboard copy operation failed");
}

std::optional<ClipboardText> SystemClipboard::take()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw EClipboardError("Clipboard paste operation failed.");
    const QMimeData *data = clipboard->mimeData();
    if (!data) return std::nullopt;
    return clipboardTextOf(*data);
}

void PrimarySelection::put(const ClipboardEntries &entries)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard && clipboard->supportsSelection()) clipboard->setMimeData(mimeDataOf(entries), QClipboard::Selection);
}

std::optional<ClipboardText> PrimarySelection::take()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection()) return std::nullopt;
    const QMimeData *data = clipboard->mimeData(QClipboard::Selection);
    if (!data) return std::nullopt;
    return clipboardTextOf(*data);
}

} // namespace qm

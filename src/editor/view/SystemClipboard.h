// The editor's clipboard on the system clipboard: the text as text/plain and the private block under our own MIME type.
#pragma once

#include "editor/model/ClipboardEntries.h"

#include <stdexcept>

class QMimeData;

namespace qm {

// The MIME type of the private block (one mode byte, the text, a zero byte).
inline constexpr const char *kEditorBlockMimeType = "application/x-quillmere-editor-block";
// The encoding of the block's bytes ("utf-8" or "windows-1252"); a block without it is Windows-1252.
inline constexpr const char *kEditorEncodingMimeType = "application/x-quillmere-editor-encoding";

class EClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both entries as mime data, for the clipboard and for dragging a selection.
QMimeData *mimeDataOf(const ClipboardEntries &entries);
// The private block when the data holds a valid one, in its own encoding, else the plain text as
// UTF-8 (the model stores it in the document's encoding); none without text.
std::optional<ClipboardText> clipboardTextOf(const QMimeData &data);

class SystemClipboard final : public EditorClipboard {
public:
    // Throws EClipboardError "Clipboard copy operation failed" when the clipboard does not take it.
    void put(const ClipboardEntries &entries) override;
    // Throws EClipboardError "Clipboard paste operation failed." when there is no clipboard to read.
    std::optional<ClipboardText> take() override;
};

// The X11 primary selection: what is selected is there, and the middle button pastes it. Where the
// platform has none, put does nothing and take gives nothing.
class PrimarySelection final : public EditorClipboard {
public:
    void put(const ClipboardEntries &entries) override;
    std::optional<ClipboardText> take() override;
};

} // namespace qm

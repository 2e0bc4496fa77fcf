// The two clipboard entries the editor writes and reads: the plain text and the private block that keeps the selection mode.
#pragma once

#include "TextEncoding.h"
#include "TextPos.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Registered clipboard format name of the private block.
inline constexpr std::string_view kSynEditBlockFormat = "SynEdit Control Block Type";

struct ClipboardEntries {
    std::string plainText;     // the selected text, lines joined with CR LF
    std::string privateBlock;  // one mode byte, the text, a zero byte
    TextEncoding encoding = TextEncoding::Windows1252; // of both texts' bytes
};

// What paste takes from the clipboard: the text and the mode to paste it in.
struct ClipboardText {
    std::string text;
    TSynSelectionMode mode = TSynSelectionMode::smNormal;
    TextEncoding encoding = TextEncoding::Windows1252; // of the text's bytes; paste converts
};

ClipboardEntries makeClipboardEntries(std::string text, TSynSelectionMode mode);

// Decodes a private block; none when it is not one (too short, no final zero, unknown mode).
std::optional<ClipboardText> readPrivateBlock(std::string_view block);

// The view's bridge to the system clipboard; execute(ecCopy / ecCut / ecPaste) goes through it.
// Implementations throw "Clipboard copy operation failed" or "Clipboard paste operation failed."
// when the system clipboard refuses.
class EditorClipboard {
public:
    virtual void put(const ClipboardEntries &entries) = 0;
    // The private block when there is one, else the plain text; none when the clipboard has no text.
    virtual std::optional<ClipboardText> take() = 0;

protected:
    ~EditorClipboard() = default;
};

// A clipboard held in memory (for tests and the probe); prefers the private block as the system one does.
class MemoryClipboard final : public EditorClipboard {
public:
    void put(const ClipboardEntries &entries) override { entries_ = entries; }
    std::optional<ClipboardText> take() override;
    const std::optional<ClipboardEntries> &entries() const { return entries_; }
    void set(ClipboardEntries entries) { entries_ = std::move(entries); }

private:
    std::optional<ClipboardEntries> entries_;
};

} // namespace qm

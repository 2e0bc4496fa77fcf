// Encoding and decoding the editor's private clipboard block.
#include "ClipboardEntries.h"

namespace qm {

ClipboardEntries makeClipboardEntries(std::string text, TSynSelectionMode mode)
{
    ClipboardEntries entries;
    entries.privateBlock.reserve(text.size() + 2);
    entries.privateBlock += static_cast<char>(mode);
    entries.privateBlock += text;
    entries.privateBlock += '\0';
    entries.plainText = std::move(text);
    return entries;
}

std::optional<ClipboardText> readPrivateBlock(std::string_view block)
{
    if (block.size() < 2 || block.back() != '\0') return std::nullopt;
    const auto mode = static_cast<unsigned char>(block.front());
    if (mode > static_cast<unsigned char>(TSynSelectionMode::smLine)) return std::nullopt;
    // The text is everything between the mode byte and the final zero, zero bytes of a line included.
    return ClipboardText{std::string(block.substr(1, block.size() - 2)), static_cast<TSynSelectionMode>(mode)};
}

std::optional<ClipboardText> MemoryClipboard::take()
{
    if (!entries_) return std::nullopt;
    if (auto block = readPrivateBlock(entries_->privateBlock)) {
        block->encoding = entries_->encoding;
        return block;
    }
    return ClipboardText{entries_->plainText, TSynSelectionMode::smNormal, entries_->encoding};
}

} // namespace qm

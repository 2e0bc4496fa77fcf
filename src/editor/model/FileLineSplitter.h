// Splitting a file's bytes into lines as they arrive, piece by piece, straight into a line store.
#pragma once

#include "LineBatch.h"
#include "LineStore.h"

#include <string>
#include <string_view>

namespace qm {

// LF, CR LF and a CR alone each end a line (a CR LF split between two pieces too); a final break
// adds no line; a zero byte is an ordinary byte of its line. Lines are gathered into batches of a
// store block's size and appended to the store, so no more than a block's bytes are held twice.
class FileLineSplitter {
public:
    // Fills `store`, which is emptied first and must outlive the splitter.
    explicit FileLineSplitter(LineStore &store);

    // The next piece of the file, in order; pieces of any size, empty ones too.
    void feed(std::string_view piece);
    // Ends the file: an unterminated last line becomes a line. Returns whether any CR occurred.
    bool finish();

private:
    void splitLfOnly(std::string_view piece);
    void splitAnyBreak(std::string_view piece);
    // A line ends with `tail` as its last bytes (after any held from earlier pieces).
    void endLine(std::string_view tail);

    LineStore &store_;
    LineBatch batch_;         // complete lines not yet handed to the store
    std::string openLine_;    // the start of a line that the next piece continues
    bool afterCR_ = false;    // the last piece ended with a CR: an LF opening the next one joins it
    bool sawCR_ = false;
};

} // namespace qm

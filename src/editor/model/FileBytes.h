// Reading a script file (whole or piece by piece) and writing one atomically, with the editor's error messages.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qm {

// The file's bytes; throws EFileError "Cannot open file <path>" when it cannot be opened or read,
// or is not a plain file (a folder, pipe or device).
std::string readScriptFile(const std::string &path);

// Reads the same file in pieces of at most `chunkBytes` and hands each to `take` in order, so the
// whole file never sits in memory at once; fails as readScriptFile does, possibly after some pieces
// were taken.
void readScriptFileInChunks(const std::string &path, std::size_t chunkBytes,
                            const std::function<void(std::string_view)> &take);

// Writes the bytes so that the target is either left as it was or holds all of them: the bytes go to
// a temporary file in the target's folder, which is flushed to disk and renamed over the target.
// A symbolic link is followed and its target written; an existing target keeps its permission
// bits, its extended attributes (ACLs with them) and its owner where allowed; a new file gets the
// usual permissions of a created file. Temporary files that an earlier, interrupted write of the
// same target left behind are removed once they are old enough (kLeftoverTempAge).
// A target with more than one hard link is rewritten in place instead, so that every link keeps
// seeing it; room for the new bytes is made before the first byte is written.
// Throws EFileError "Cannot create file <path>." followed by a line with the system's reason (the
// path as given; the empty path gives just "Cannot create file ") when the target exists and is not
// writable or not a plain file (a folder, pipe or device), or the folder cannot take the file; the
// target is then unchanged.
void writeFileAtomically(const std::string &path, std::string_view bytes);

} // namespace qm

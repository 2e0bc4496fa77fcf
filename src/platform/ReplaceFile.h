// Writing a file beside its target and renaming it into place: the temporary names, the sweep of old leftovers, the reason texts.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace qm {

// How old a temporary file left by an earlier write must be before a later write of the same file
// removes it: old enough that no other running copy of the editor can still be writing it.
constexpr std::chrono::minutes kLeftoverTempAge{10};

// The mkstemp pattern of a temporary file for `name` in `folder`: hidden, beside the target.
std::string tempFilePattern(const std::string &folder, const std::string &name);

// Removes the temporary files that earlier writes of `name` in `folder` left behind (a crash, a
// kill): plain files of this user named like tempFilePattern makes them and not changed for at
// least `minAge`. Anything else, younger files included, stays.
void removeLeftoverTempFiles(const std::string &folder, const std::string &name,
                             std::chrono::seconds minAge = kLeftoverTempAge);

// Copies every extended attribute (ACLs among them) the file at `from` has to the open file `toFd`,
// so a replacement keeps them; whatever cannot be copied is left out.
void copyExtendedAttributes(const std::string &from, int toFd);

// The permission bits a newly created file gets under the process's umask.
mode_t creationMode();

// The folder part of a path (up to its last "/", "." without one) and the name part, as bytes.
std::string folderOf(const std::string &path);
std::string nameOf(const std::string &path);

// The system's reason for an error number, as the system words it ("No space left on device").
std::string systemReason(int error);

} // namespace qm

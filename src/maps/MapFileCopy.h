// A temporary copy of a map file beside its target, streamed, removed again unless it is renamed into place.
#pragma once

#include <string>
#include <sys/types.h>

namespace qm::maps {

class MapFileCopy {
public:
    // Copies `source` into a new hidden file in the folder of `target`, piece by piece, with the
    // permission bits `mode`, the owner and the extended attributes of `source`; copies that killed
    // saves of the same target left long ago are removed first. Throws std::system_error with the
    // errno of the failing call.
    MapFileCopy(const std::string &source, const std::string &target, mode_t mode);
    ~MapFileCopy();
    MapFileCopy(const MapFileCopy &) = delete;
    MapFileCopy &operator=(const MapFileCopy &) = delete;

    const std::string &path() const { return path_; }
    // Flushes the copy to disk.
    void sync() const;
    // Renames the copy over the target and makes the rename durable; the copy is then the target.
    void renameOverTarget();

private:
    std::string target_;
    std::string path_;
    bool placed_ = false;
};

} // namespace qm::maps

// One MPQ archive opened through StormLib: look entries up, read them, replace one, flush the tables.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm::maps {

// A StormLib call that failed, with the library's error code (an errno value or one of its own).
class MpqFailure : public std::runtime_error {
public:
    MpqFailure(const std::string &what, unsigned code) : std::runtime_error(what), code(code) {}
    unsigned code;
};

class MpqArchive {
public:
    enum class Mode { Read, Write };
    // Throws MpqFailure when StormLib cannot open the archive (its tables unreadable, for example).
    MpqArchive(const std::string &path, Mode mode);
    ~MpqArchive();
    MpqArchive(const MpqArchive &) = delete;
    MpqArchive &operator=(const MpqArchive &) = delete;

    bool has(const std::string &name) const;

    // How an entry is stored, so that a replacement is stored the same way.
    struct Entry {
        std::uint32_t flags = 0;       // MPQ_FILE_* storage flags (compression, encryption, ...)
        std::uint32_t compression = 0; // the compression method mask of its sectors
        std::uint32_t locale = 0;
        std::uint64_t fileTime = 0;
        std::uint64_t size = 0;
    };
    Entry entry(const std::string &name) const;

    std::string read(const std::string &name) const;
    // Reads the entry in pieces; `take` returns false to stop early.
    void readInChunks(const std::string &name, const std::function<bool(std::string_view)> &take) const;

    // What the archive's tables say of one entry; an entry whose name the archive does not list is
    // named after its table position, as StormLib names it.
    struct Listed {
        std::string name;
        std::uint32_t size = 0, packedSize = 0, flags = 0, locale = 0;
        auto operator<=>(const Listed &) const = default;
    };
    // Every entry but `except` and the archive's own (listfile), (attributes) and (signature), in name order.
    std::vector<Listed> listAllBut(const std::string &except) const;

    // Whether the entry's checksums in the attributes (where the archive keeps them) match its bytes.
    bool checksumsMatch(const std::string &name) const;

    // Stores the bytes under the name as `like` was stored, replacing what was there.
    void replace(const std::string &name, std::string_view bytes, const Entry &like);

    // Writes the tables, the list of names and the attributes, and closes; throws MpqFailure.
    void close();

private:
    std::string path_;
    void *handle_ = nullptr;
};

} // namespace qm::maps

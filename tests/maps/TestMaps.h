// Maps for tests, built with StormLib: archives with a script and binary entries, folder maps, damaged copies.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qm::test {

struct MapEntry {
    std::string name;
    std::string bytes;
    std::uint32_t flags;       // MPQ_FILE_* storage flags
    std::uint32_t compression; // MPQ_COMPRESSION_* mask
};

// Flag sets the tests use, so they need not include StormLib.
std::uint32_t compressedFlags();   // zlib-style sector compression
std::uint32_t storedFlags();       // stored as is
std::uint32_t encryptedFlags();    // compressed and encrypted with a fixed key
std::uint32_t singleUnitFlags();   // compressed as one piece
std::uint32_t zlib();
std::uint32_t bzip2();

// Pseudo-random bytes of the given size (every byte value occurs).
std::string binaryBytes(std::size_t size, unsigned seed);

// A map's usual entries around a script: description, terrain, a model and a sound stored raw.
std::vector<MapEntry> typicalEntries(const std::string &script, const std::string &scriptName = "war3map.j");

// Writes an MPQ archive with a list of names and attributes at `path`; with `mapHeader`, the 512-byte
// "HM3W" map header goes in front of it, as the map editor writes it.
// Without `listed`, the archive keeps no list of names (as protected maps do).
void buildArchive(const std::string &path, const std::vector<MapEntry> &entries, bool mapHeader, bool listed = true);

// Every entry the archive's list of names holds, with its bytes, read through StormLib.
std::map<std::string, std::string> readAllEntries(const std::string &path);

// How one entry is stored: its storage flags and the compression method of its sectors.
struct EntryStorage {
    std::uint32_t flags;
    std::uint32_t compression;
    bool operator==(const EntryStorage &) const = default;
};
EntryStorage entryStorage(const std::string &path, const std::string &name);

} // namespace qm::test

// A fresh folder for one map test, removed afterwards, with byte-exact file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <stdlib.h>

namespace qm::test {

// Each instance makes its own folder under the system temp directory and deletes it, contents
// included, when destroyed. Copying is deleted, so two objects never remove the same folder.
class MapFolder {
public:
    MapFolder()
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer
        // that ends in exactly those six characters; pattern.data() gives that buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-maps-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~MapFolder()
    {
        std::error_code ignored;
        // Gives the owner full rights back before removal, so files or folders that a test made
        // read-only (chmod 0444) can still be deleted. Errors go into `ignored`, so the destructor
        // never throws.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    MapFolder(const MapFolder &) = delete;
    MapFolder &operator=(const MapFolder &) = delete;

    std::string path() const { return path_.string(); }
    std::string file(std::string_view name) const { return (path_ / name).string(); }
    std::string write(std::string_view name, std::string_view bytes) const
    {
        const std::filesystem::path target = path_ / name;
        // Missing parent folders are created first, so a name such as
        // "Folder.w3x/scripts/war3map.j" works in one call.
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << bytes;
        return target.string();
    }
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names in the folder, hidden ones included (temporary copies start with a dot).
    std::size_t entryCount() const
    {
        // directory_iterator does not recurse, so only the folder's top-level names are counted.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_), {}));
    }

private:
    std::filesystem::path path_;
};

} // namespace qm::test

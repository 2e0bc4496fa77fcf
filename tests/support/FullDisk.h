// A tiny tmpfs mounted for one test, to be filled up: a real full disk for the code that must survive one.
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <fcntl.h>
#include <unistd.h>

namespace qm::test {

// Mounting needs the right to mount (the superuser, outside a locked-down container); where it is
// refused, mounted() is false and whyNot() says why, so the test can skip with that reason.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path &mountPoint) : mountPoint_(mountPoint)
    {
        std::filesystem::create_directories(mountPoint_);
        if (::mount("tmpfs", mountPoint_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") == 0)
            mounted_ = true;
        else
            whyNot_ = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
    }
    ~FullDisk()
    {
        if (mounted_) ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool mounted() const { return mounted_; }
    const std::string &whyNot() const { return whyNot_; }
    std::string file(const std::string &name) const { return (mountPoint_ / name).string(); }

    // Takes every free block, so the next write of any size fails with "No space left on device".
    void fill() const
    {
        const int fd = ::open(file("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

private:
    std::filesystem::path mountPoint_;
    bool mounted_ = false;
    std::string whyNot_;
};

} // namespace qm::test

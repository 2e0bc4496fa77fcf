// RunFile: starts the checker driver as a detached background process with no terminal and no standard streams.
#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/types.h>

namespace qm {

// The driver could not be started: it is missing, is no regular file, or the system refuses to run it.
class EDriverStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A started driver. Nobody waits for it: a waiter thread reaps it the moment it ends, so it never
// stays behind as a zombie, and hasEnded() just reads what that thread saw.
class DriverProcess {
public:
    DriverProcess(pid_t pid, std::shared_ptr<const std::atomic<bool>> ended) : pid_(pid), ended_(std::move(ended)) {}

    pid_t pid() const { return pid_; }
    bool hasEnded() const { return ended_->load(); }
    // Kills the driver and every process it started that stayed in its process group.
    void terminate() const;

private:
    pid_t pid_;
    std::shared_ptr<const std::atomic<bool>> ended_;
};

// Starts the file at filePath in workingDirectory, with no parameters, standard input, output and error
// on the null device and in a session of its own (no controlling terminal), which makes it the leader
// of a process group of its own that can be ended as a whole. A file without execute
// permission, or an executable one the system cannot run directly (a script without "#!"), is run by
// /bin/sh. Throws EDriverStartError when it cannot be started.
DriverProcess RunFile(const std::string &filePath, const std::string &workingDirectory);

} // namespace qm

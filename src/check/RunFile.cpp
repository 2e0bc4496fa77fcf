// RunFile on POSIX: posix_spawn with the standard streams, session and working directory set for a hidden background run.
#include "RunFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace qm {

namespace {

constexpr const char *kShell = "/bin/sh";
constexpr const char *kNullDevice = "/dev/null";

[[noreturn]] void refuse(const std::string &filePath, const std::string &why)
{
    throw EDriverStartError("Cannot run " + filePath + ": " + why);
}

// The spawn settings: null-device streams, the working directory, no inherited descriptors, a new
// session, and signal handling back to the defaults the driver would get from a fresh shell.
class SpawnSettings {
public:
    explicit SpawnSettings(const std::string &workingDirectory)
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
        sigset_t noSignals;
        sigemptyset(&noSignals);
        sigset_t allSignals;
        sigfillset(&allSignals);
        // Each call fails only when memory runs out; a start without every setting would not be hidden.
        const int results[] = {
            posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, kNullDevice, O_RDONLY, 0),
            posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, kNullDevice, O_WRONLY, 0),
            posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO),
            posix_spawn_file_actions_addchdir_np(&actions_, workingDirectory.c_str()),
            posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1),
            posix_spawnattr_setsigmask(&attributes_, &noSignals),
            posix_spawnattr_setsigdefault(&attributes_, &allSignals),
            posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF),
        };
        for (int result : results)
            if (result != 0 && error_ == 0) error_ = result;
    }
    SpawnSettings(const SpawnSettings &) = delete;
    SpawnSettings &operator=(const SpawnSettings &) = delete;
    ~SpawnSettings()
    {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }

    // Returns 0 and the pid, or the error number of the failed start.
    int spawn(const char *program, char *const argv[], pid_t &pid) const
    {
        if (error_ != 0) return error_;
        return posix_spawn(&pid, program, &actions_, &attributes_, argv, environ);
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    int error_ = 0;
};

// Reaps the driver as soon as it ends and records that it has.
void watchUntilEnded(pid_t pid, const std::shared_ptr<std::atomic<bool>> &ended)
{
    std::thread([pid, ended] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ended->store(true);
    }).detach();
}

} // namespace

void DriverProcess::terminate() const
{
    // The group keeps the leader's number while any member lives, even after the leader was reaped.
    ::kill(-pid_, SIGKILL);
}

DriverProcess RunFile(const std::string &filePath, const std::string &workingDirectory)
{
    struct stat st {};
    if (::stat(filePath.c_str(), &st) != 0) refuse(filePath, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) refuse(filePath, "not a regular file");

    const bool executable = ::access(filePath.c_str(), X_OK) == 0;
    if (!executable && ::access(filePath.c_str(), R_OK) != 0) refuse(filePath, std::strerror(errno));

    std::string pathText = filePath;
    std::string shellText = kShell;
    char *const directArgv[] = {pathText.data(), nullptr};
    char *const shellArgv[] = {shellText.data(), pathText.data(), nullptr};

    const SpawnSettings settings(workingDirectory);
    pid_t pid = 0;
    int error = executable ? settings.spawn(pathText.c_str(), directArgv, pid) : ENOEXEC;
    // A script without "#!" is what a shell runs; the system's own loader refuses it.
    if (error == ENOEXEC) error = settings.spawn(kShell, shellArgv, pid);
    if (error != 0) refuse(filePath, std::strerror(error));

    auto ended = std::make_shared<std::atomic<bool>>(false);
    watchUntilEnded(pid, ended);
    return DriverProcess(pid, ended);
}

} // namespace qm
